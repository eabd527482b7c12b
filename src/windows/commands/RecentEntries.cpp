/*
 * Passes a pair to the recent list in the editor's settings, and only when that call reports a
 * change refreshes the menu and writes the settings file.
 */
#include "windows/commands/RecentEntries.h"

#include "document/RecentPairs.h"
#include "document/formats/DocumentFiles.h"
#include "document/formats/SettingsFile.h"
#include "windows/context/EditorContext.h"

namespace tintory {

namespace {

// The list changed: the menu shows it, and the settings file keeps it.
void RecentListChanged(EditorContext& editor, GlobalModule& state) {
    editor.setRecentEntries();
    // A result here is an error; the changed list then still stands in memory and in the menu.
    if (const FileError error = WriteSettingsFile(state))
        editor.tellSettingsNotWritten(*error);
}

} // namespace

void RememberDocumentPair(EditorContext& editor) {
    GlobalModule& state = editor.settings();
    if (PutRecentPairFirst(state, DocumentPair(state)))
        RecentListChanged(editor, state);
}

void ForgetRecentPair(EditorContext& editor, const RecentPair& pair) {
    if (RemoveRecentPair(editor.settings(), pair))
        RecentListChanged(editor, editor.settings());
}

} // namespace tintory
