#pragma once
// The File menu's recent entries as the editor keeps them: every pair opened
// (the open dialog, a drop, an archive, a recent entry) or saved (Save, Save
// as) comes first in the list (PutRecentPairFirst), the menu shows the new
// list at once, and the settings file is written, so that the next start
// shows it too. A settings file that cannot be written is told once a run in
// the main window's status bar; the document is not touched by it.

#include "document/RecentPairs.h"
#include "document/model/GlobalModule.h"

namespace tintory {

class EditorContext;

// After the document of `main` was opened from or saved to its pair of files.
void RememberDocumentPair(EditorContext& editor);

// Takes `pair` out of the list, when it is there, and says so as every
// change of the list is said.
void ForgetRecentPair(EditorContext& editor, const RecentPair& pair);

} // namespace tintory
