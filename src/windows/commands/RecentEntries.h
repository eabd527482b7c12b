#pragma once
// The File menu's recent entries as the editor keeps them: every pair opened
// (the open dialog, a drop, an archive, a recent entry) or saved (Save, Save
// as) comes first in the list (PutRecentPairFirst), the menu shows the new
// list at once, and the settings file is written, so that the next start
// shows it too. A settings file that cannot be written is told once a run in
// the main window's status bar; the document is not touched by it.

#include "document/model/GlobalModule.h"

namespace tintory {

class EditorContext;

// After the document of `main` was opened from or saved to its pair of files.
void RememberDocumentPair(EditorContext& editor);

// Recent entry `entry` (1 to 4): after the question about unsaved changes
// (ProceedPastUnsavedChanges), the pair the entry showed when chosen becomes
// the document (step "Open recent"). When a file of it is gone, the load's
// error says so and the pair then leaves the list.
void OpenRecentEntry(EditorContext& editor, int entry);

} // namespace tintory
