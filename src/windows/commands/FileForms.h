#pragma once
// The file commands that ask through a form: the form hands back the names
// chosen, and these load, save and rename the document, and put the pair
// first among the recent entries. Each opens its form unless a dialog is open.

#include <QString>
#include <functional>

namespace tintory {

class EditorContext;

// File > Open: the pair chosen in the open dialog opens by OpenDocumentPair,
// its questions standing over the dialog, which closes once the document is
// loaded and stays open otherwise.
void OpenFileOpenForm(EditorContext& editor);

// Reads the archive at `archivePath` and opens the dialog of its entries, whose
// pair opens as the open dialog's does; an archive that cannot be read is
// reported under "Error" over the main window and opens nothing.
void OpenArchiveForm(EditorContext& editor, const QString& archivePath);

// Save as: both files are written under the names typed; only when both
// writes succeed do the document's names change (no step of the history, and
// no undo or redo brings the old names back: Document::rename), the saved pair
// comes first among the recent entries (RememberDocumentPair), the dialog
// closes and `afterSaved` runs. A failed write is shown under "Error" over
// the dialog, which stays open. A name ARCHIVE:NAME whose archive (a name
// ending in .GOB) does not exist asks "ARCHIVE does not exist. Create it?": Yes
// makes the archive with the file in it, No writes nothing and leaves the
// dialog open.
void OpenSaveAsForm(EditorContext& editor, std::function<void()> afterSaved = {});

} // namespace tintory
