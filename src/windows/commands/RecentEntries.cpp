#include "windows/commands/RecentEntries.h"

#include "document/RecentPairs.h"
#include "document/formats/DocumentFiles.h"
#include "document/formats/SettingsFile.h"
#include "windows/Main.h"
#include "windows/commands/DocumentLoading.h"
#include "windows/commands/DocumentSaving.h"

namespace tintory {

namespace {

// The list changed: the menu shows it, and the settings file keeps it.
void RecentListChanged(Main& main, GlobalModule& state) {
    main.setRecentEntries();
    if (const FileError error = WriteSettingsFile(state))
        main.tellSettingsNotWritten(*error);
}

void OpenRecentPair(Main& main, GlobalModule& state, const RecentPair& pair) {
    const SplitResult palette = SplitPath(pair.palette);
    const SplitResult colorMap = SplitPath(pair.colorMap);
    if (LoadDocumentStep(main, &main, "Open recent", palette.folder, palette.fileName,
                         colorMap.folder, colorMap.fileName)) {
        RememberDocumentPair(main);
        return;
    }
    // The user has been told why the load failed; a pair whose file is gone
    // would fail the same way every time.
    if (RecentPairIsGone(pair) && RemoveRecentPair(state, pair))
        RecentListChanged(main, state);
}

} // namespace

void RememberDocumentPair(Main& main) {
    GlobalModule& state = main.sharedState();
    if (PutRecentPairFirst(state, DocumentPair(state)))
        RecentListChanged(main, state);
}

void OpenRecentEntry(Main& main, GlobalModule& state, int entry) {
    // Taken now: saving the document first, when the question asks to, puts
    // the saved pair on top and moves this one down the list.
    const RecentPair pair{state.RecentPalettes[entry], state.RecentColorMaps[entry]};
    ProceedPastUnsavedChanges(main, state,
                              [&main, &state, pair] { OpenRecentPair(main, state, pair); });
}

} // namespace tintory
