#pragma once
// Saving the document from the main window, and asking before a command would
// lose changes not yet saved.
//
// A document has unsaved changes when its history stands away from the point
// of the last Open (or any load), New, Revert, Save or Save as: the history's
// clean state (Document::markSaved).

#include "document/model/GlobalModule.h"

#include <functional>

namespace tintory {

class EditorContext;

// Save: both files under the document's names; while both names still begin
// with "Untitled", the save-as dialog instead. `afterSaved` runs once both
// files are written (for an untitled document once the dialog has saved; its
// Cancel runs nothing). A failed write is shown under "Error" and runs nothing.
// The saved pair comes first among the recent entries (RememberDocumentPair).
void SaveDocumentThen(EditorContext& editor, const std::function<void()>& afterSaved);

// Runs `proceed` (a command that replaces the document or ends the program)
// at once when nothing is unsaved; otherwise asks "Save changes to NAME.PAL &
// NAME.CMP?" under "Tintory" with Save, Discard and Cancel. Save runs
// `proceed` once saved (SaveDocumentThen), Discard runs it at once, Cancel
// (and closing the box) does not run it.
void ProceedPastUnsavedChanges(EditorContext& editor, const std::function<void()>& proceed);

} // namespace tintory
