/*
 * Finds and shows the manual, and puts together the text of the About box. ManualPlaces lists the
 * candidate files in order and OpenManual takes the first that exists, trying the desktop's viewer
 * before the editor's own window. Errors are told in a box only after both ways have failed or no
 * candidate exists.
 */
#include "windows/commands/HelpCommands.h"

#include "document/storage/FileBytes.h"
#include "toolkit/MessageBox.h"
#include "toolkit/UrlOpener.h"
#include "windows/context/EditorContext.h"
#include "windows/secondary/ManualWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QtGlobal>

namespace tintory {

namespace {

// 4,194,304 bytes, the limit given to the read that fills the editor's own manual window.
constexpr qint64 kLongestManual = 4 * 1024 * 1024;

void TellManualError(EditorContext& editor, const QString& text) {
    ShowMessage(&editor.window(), {text, "Error", MessageButtons::Ok, MessageIcon::Error});
}

// Shows the first README among `places` in the editor's own window; false
// when there is none that can be read (the manual page is compressed).
bool ShowReadmeInWindow(EditorContext& editor, const QStringList& places) {
    for (const QString& place : places) {
        if (!place.endsWith(".md", Qt::CaseInsensitive) || !QFileInfo(place).isFile())
            continue;
        QString error;
        const std::optional<QByteArray> text =
            ReadOrdinaryFilePrefix(place, 0, kLongestManual, error);
        // The reason is dropped and the next place tried; if none can be read, false makes
        // OpenManual report the failure.
        if (!text)
            continue;
        ManualWindow::show(editor.window(), QString::fromUtf8(*text), place);
        return true;
    }
    return false;
}

} // namespace

QStringList ManualPlaces(const QString& programFolder, const QString& sourceReadme) {
    // The prefix is the parent of the program's folder. With the program in /usr/bin, the path
    // /usr/bin/../share/doc/tintory/README.md is cleaned to /usr/share/doc/tintory/README.md,
    // which also reads better in the error message.
    const QDir prefix(programFolder + "/..");
    QStringList places{QDir::cleanPath(prefix.filePath("share/doc/tintory/README.md")),
                       QDir::cleanPath(prefix.filePath("share/man/man1/tintory.1.gz"))};
    if (!sourceReadme.isEmpty())
        places << sourceReadme;
    return places;
}

void OpenManual(EditorContext& editor, const QStringList& places) {
    for (const QString& place : places) {
        if (!QFileInfo(place).isFile())
            continue;
        // The fallback searches all the places again, not just this one: when the compressed
        // manual page was found but has no viewer, a README later in the list can still be shown.
        if (!OpenUrl(QUrl::fromLocalFile(place)) && !ShowReadmeInWindow(editor, places))
            TellManualError(editor, "The manual " + QDir::toNativeSeparators(place) +
                                        " could not be opened: no program to show it.");
        // The search ends at the first existing file even if showing it failed, so the message
        // below appears only when no place holds a file.
        return;
    }
    QStringList shown;
    for (const QString& place : places)
        shown << QDir::toNativeSeparators(place);
    TellManualError(editor, "No manual was found. Looked for:\n" + shown.join('\n'));
}

QString AboutText(const QString& versionText) {
    // qVersion() gives the Qt library loaded at run time, which can differ from the one compiled
    // against.
    return versionText + "\n\nA palette and colour map editor for Dark Forces.\n\n" +
           "Licence: MIT (see the file LICENSE).\nQt version: " + QString::fromLatin1(qVersion()) +
           ".";
}

void ConnectHelpCommands(EditorContext& editor) {
    OnMenuEntry(editor, editor.actions().helpManual, [&editor] {
        // The places are worked out at each click, and the files are looked for only then.
        OpenManual(editor, ManualPlaces(QCoreApplication::applicationDirPath(),
                                        QStringLiteral(TINTORY_SOURCE_README)));
    });
    OnMenuEntry(editor, editor.actions().helpAbout, [&editor] {
        ShowMessage(&editor.window(), {AboutText(editor.settings().VersionText), "About Tintory",
                                       MessageButtons::Ok});
    });
}

} // namespace tintory
