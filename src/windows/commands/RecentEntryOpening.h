#pragma once
// Opening a recent entry of the File menu.

namespace tintory {

class EditorContext;

// Recent entry `entry` (1 to 4): after the question about unsaved changes
// (ProceedPastUnsavedChanges), the pair the entry showed when chosen becomes
// the document (step "Open recent"). When a file of it is gone, the load's
// error says so and the pair then leaves the list.
void OpenRecentEntry(EditorContext& editor, int entry);

} // namespace tintory
