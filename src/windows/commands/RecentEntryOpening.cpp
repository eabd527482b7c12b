#include "windows/commands/RecentEntryOpening.h"

#include "document/RecentPairs.h"
#include "document/formats/DocumentFiles.h"
#include "windows/commands/DocumentLoading.h"
#include "windows/commands/DocumentSaving.h"
#include "windows/commands/RecentEntries.h"
#include "windows/context/EditorContext.h"

namespace tintory {

namespace {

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
    if (RecentPairIsGone(pair))
        ForgetRecentPair(editor, pair);
}

} // namespace

void OpenRecentEntry(EditorContext& editor, int entry) {
    const GlobalModule& settings = editor.settings();
    // Taken now: saving the document first, when the question asks to, puts
    // the saved pair on top and moves this one down the list.
    const RecentPair pair{settings.RecentPalettes[entry], settings.RecentColorMaps[entry]};
    ProceedPastUnsavedChanges(editor, [&editor, pair] { OpenRecentPair(editor, pair); });
}

} // namespace tintory
