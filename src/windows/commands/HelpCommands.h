#pragma once
// The Help menu: "&Manual" opens the manual in the desktop's viewer (or in a
// window of the editor's own where the desktop has none), "&About
// Tintory" says which Tintory this is, under which licence, on which Qt.

#include <QString>
#include <QStringList>

namespace tintory {

class EditorContext;

// Where the manual may be, in the order looked at, for the program in
// `programFolder`: the README and then the manual page that the package
// installs beside the program's prefix (share/doc/tintory, share/man/man1),
// then `sourceReadme`, the README of the sources the program was built from
// (for a program run from its build folder).
QStringList ManualPlaces(const QString& programFolder, const QString& sourceReadme);

// Opens the first of `places` that is a file, through the desktop (OpenUrl);
// where the desktop has no program for it, shows the first README among them
// in the editor's own window (ManualWindow); says in an "Error" box when none
// is there, or when the desktop could not open it and no README can be read.
void OpenManual(EditorContext& editor, const QStringList& places);

// The text of "About Tintory": `versionText`, the licence and the Qt version
// the program runs on.
QString AboutText(const QString& versionText);

// Connects "&Manual" (OpenManual over the places of this program) and "&About
// Tintory" (a box titled "About Tintory" with AboutText).
void ConnectHelpCommands(EditorContext& editor);

} // namespace tintory
