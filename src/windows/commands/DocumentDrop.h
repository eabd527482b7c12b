#pragma once
// Dropping files onto the main window: a palette (".PAL"), a colour map
// (".CMP"), or both, open as a pair, the missing one of the two taken by the
// open dialog's linking rule (PairOfFiles), with the same "Missing file!"
// questions and failure messages as the open dialog's Open (OpenDocumentPair),
// after the question about unsaved changes that File > Open asks
// (ProceedPastUnsavedChanges). A GOB archive among the files (known by the
// archive's magic, whatever its name) opens the dialog of its entries
// (ArchiveOpen) instead, after the same question.
// Drags that carry neither kind of file, and drags while a dialog is open, are
// refused. The files named on the editor's command line open the same way
// (OpenDocumentFiles).

#include "document/model/GlobalModule.h"

#include <QStringList>

namespace tintory {

class EditorContext;

void AcceptDocumentDrops(EditorContext& editor);

// Opens the files `paths` as a drop of them does: the first GOB archive among
// them opens the archive's dialog, else the first palette and the first colour
// map open as a pair, each partner found by linking; files of other kinds are
// passed over. A named file that cannot be read (missing, a folder, a FIFO,
// unreadable), or a set without a palette, a colour map or an archive, is
// reported under "Error" over the main window and opens nothing. Runs the
// questions and the dialog at once: call it from the event loop.
void OpenDocumentFiles(EditorContext& editor, const QStringList& paths);

} // namespace tintory
