#pragma once
// The File menu of the main window and its "Save and &Quit" button:
//
//   New        an empty document (undoable, "New"); no entry stays selected
//   Open       the open dialog (FileOpen)
//   Open from archive  a GOB archive chosen, then the dialog of its entries
//              (ArchiveOpen)
//   Save       both files under the document's names; while both names still
//              begin with "Untitled", the save-as dialog instead
//   Save as    the save-as dialog (SaveAs)
//   Revert     both files read again under the current names ("Revert")
//   1 to 4     the recent pairs ("Open recent"; RecentEntries.h)
//   Exit       ends the program
//   Save and Quit  Save, then ends the program once both files are written;
//              for an untitled document once the save-as dialog has saved
//              (its Cancel cancels the quit); a failed write cancels it too
//
// New, Open, Open from archive, the recent entries and Exit ask first when the document has
// unsaved changes, whether to save them, discard them or cancel the command
// (ProceedPastUnsavedChanges); Save and Quit asks nothing. Every read or write
// that fails is shown under "Error" with the file and the reason, and a failed
// read leaves the document as it was. The palette interchange and picture
// entries (InterchangeCommands.h) and dropping files onto the window
// (DocumentDrop.h) are connected here as well.

#include "document/model/GlobalModule.h"

namespace tintory {

class EditorContext;

void ConnectFileCommands(EditorContext& editor);

} // namespace tintory
