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
// refused.

#include "document/GlobalModule.h"

namespace tintory {

class Main;

void AcceptDocumentDrops(Main& main, GlobalModule& state);

} // namespace tintory
