#pragma once
// Loading the document from files, as every File command that reads does it
// (Open, dropped files, Revert, the recent entries): both files are read, and
// only when both reads succeed do the tables and the four names change, as one
// undoable step, and the document counts as saved (Document::markSaved); a
// failure is shown under the title "Error" with the file's name and the
// reason, and leaves the document and its history as they were.

#include "document/model/GlobalModule.h"

#include <QString>

class QWidget;

namespace tintory {

class EditorContext;

// Shows, in one box titled "Tintory" over `over`, the lines that say how a
// pair's save that a kill cut short was settled when its files were read or
// written (TakeCommitNotices); nothing when there are none.
void ReportCommitNotices(QWidget* over);

// LoadDocument with the four names as the step `stepName`; true when loaded.
// A pair under other names than the document had ends the palette selection.
bool LoadDocumentStep(EditorContext& editor, QWidget* over, const QString& stepName,
                      const QString& paletteFolder, const QString& paletteFileName,
                      const QString& colorMapFolder, const QString& colorMapFileName);

// The open dialog's Open, shared with dropped files: the palette at
// `palettePath` and the colour map at `colorMapPath` become the document. A
// file that is not present is asked about first, palette first ("Missing
// file!"): Yes takes "DEFAULT.PAL" or "DEFAULT.CMP" of the current directory
// in its place, No stops with nothing loaded. A path "ARCHIVE:NAME" names an
// entry of a GOB archive, missing when the archive has no such entry. The questions and any error
// stand over `over`. True when the document was opened; the pair then comes first among the recent
// entries (RememberDocumentPair).
bool OpenDocumentPair(EditorContext& editor, QWidget* over, const QString& palettePath,
                      const QString& colorMapPath);

} // namespace tintory
