#include "windows/commands/RecentEntries.h"

#include "document/RecentPairs.h"
#include "document/formats/DocumentFiles.h"
#include "document/formats/SettingsFile.h"
#include "windows/commands/DocumentLoading.h"
#include "windows/commands/DocumentSaving.h"
#include "windows/context/EditorContext.h"

namespace tintory {

namespace {

// The list changed: the menu shows it, and the settings file keeps it.
void RecentListChanged(EditorContext& editor, GlobalModule& state) {
    editor.setRecentEntries();
    if (const FileError error = WriteSettingsFile(state))
        editor.tellSettingsNotWritten(*error);
}

void OpenRecentPair(EditorContext& editor, const RecentPair& pair) {
    const SplitResult palette = SplitPath(pair.palette);
    const SplitResult colorMap = SplitPath(pair.colorMap);
    if (LoadDocumentStep(editor, &editor.window(), "Open recent", palette.folder, palette.fileName,
                         colorMap.folder, colorMap.fileName)) {
        RememberDocumentPair(editor);
        return;
    }
    // The user has been told why the load failed; a pair whose file is gone
    // would fail the same way every time.
    if (RecentPairIsGone(pair) && RemoveRecentPair(editor.settings(), pair))
        RecentListChanged(editor, editor.settings());
}

} // namespace

void RememberDocumentPair(EditorContext& editor) {
    GlobalModule& state = editor.settings();
    if (PutRecentPairFirst(state, DocumentPair(state)))
        RecentListChanged(editor, state);
}

void OpenRecentEntry(EditorContext& editor, int entry) {
    const GlobalModule& settings = editor.settings();
    // Taken now: saving the document first, when the question asks to, puts
    // the saved pair on top and moves this one down the list.
    const RecentPair pair{settings.RecentPalettes[entry], settings.RecentColorMaps[entry]};
    ProceedPastUnsavedChanges(editor, [&editor, pair] { OpenRecentPair(editor, pair); });
}

} // namespace tintory
