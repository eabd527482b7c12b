/*
 * Keeps the recent list in the shared state by copying it into a vector, changing the copy and
 * storing it back. Putting a pair first and removing one both go through StoreRecentPairs, which
 * drops repeats and empty entries, cuts the list to the menu's length and rewrites the state's
 * slots. Two pairs count as the same when their paths match after being split and joined again, so
 * different spellings of one stored path fall together while the entry keeps its own text.
 */
#include "document/RecentPairs.h"

#include "document/archive/ArchivePaths.h"
#include "document/archive/GobDirectory.h"
#include "document/formats/DocumentFiles.h"

#include <QFileInfo>
#include <algorithm>

namespace tintory {

namespace {

// The path as the document would store it: its folder and name joined again.
QString StoredPath(const QString& path) {
    const SplitResult split = SplitPath(path);
    return JoinPath(split.folder, split.fileName);
}

bool SamePair(const RecentPair& a, const RecentPair& b) {
    return StoredPath(a.palette) == StoredPath(b.palette) &&
           StoredPath(a.colorMap) == StoredPath(b.colorMap);
}

bool IsEmpty(const RecentPair& pair) {
    return pair.palette.isEmpty() && pair.colorMap.isEmpty();
}

// The settings reader takes one path per line, so a line break inside a path would shift the paths
// after it.
bool HoldsLineEnd(const QString& path) {
    return path.contains('\r') || path.contains('\n');
}

bool FileIsGone(const QString& path) {
    if (const auto entry = SplitArchiveEntryPath(path)) {
        QString error;
        const auto archive = OpenGobArchive::Open(entry->archive, error);
        return archive && archive->directory().find(entry->entry) < 0;
    }
    return !QFileInfo::exists(path);
}

// Stores the candidates as the list: each pair once (its first entry), none
// with neither path, at most the menu's four. True when that changed what the
// state held.
bool StoreRecentPairs(GlobalModule& state, const std::vector<RecentPair>& candidates) {
    std::vector<RecentPair> pairs;
    for (const RecentPair& pair : candidates) {
        const auto same = [&](const RecentPair& kept) { return SamePair(kept, pair); };
        if (!IsEmpty(pair) && std::none_of(pairs.begin(), pairs.end(), same))
            pairs.push_back(pair);
    }
    // Cut after the repeats are gone, so that they use up no place: A, B, A, C, D, E becomes A, B,
    // C, D.
    if (pairs.size() > size_t(kRecentMenuCount))
        pairs.resize(kRecentMenuCount);
    // The count is compared too: a negative RecentCount reads as an empty list, which would equal
    // an empty result and leave the bad count standing.
    if (pairs == RecentPairsOf(state) && state.RecentCount == int(pairs.size()))
        return false;
    state.RecentCount = int16_t(pairs.size());
    // Runs over all the slots, which count from 1, so that those past the new end are cleared.
    for (int i = 1; i <= kRecentPairCount; ++i) {
        const bool stored = i <= int(pairs.size());
        state.RecentPalettes[i] = stored ? pairs[i - 1].palette : QString();
        state.RecentColorMaps[i] = stored ? pairs[i - 1].colorMap : QString();
    }
    return true;
}

} // namespace

std::vector<RecentPair> RecentPairsOf(const GlobalModule& state) {
    std::vector<RecentPair> pairs;
    for (int i = 1; i <= std::min<int>(state.RecentCount, kRecentPairCount); ++i)
        pairs.push_back({state.RecentPalettes[i], state.RecentColorMaps[i]});
    return pairs;
}

RecentPair DocumentPair(const GlobalModule& state) {
    return {JoinPath(state.PaletteFolder, state.PaletteFileName),
            JoinPath(state.ColorMapFolder, state.ColorMapFileName)};
}

bool PutRecentPairFirst(GlobalModule& state, const RecentPair& pair) {
    if (HoldsLineEnd(pair.palette) || HoldsLineEnd(pair.colorMap))
        return false;
    std::vector<RecentPair> pairs = RecentPairsOf(state);
    const auto found = std::find_if(pairs.begin(), pairs.end(),
                                    [&](const RecentPair& entry) { return SamePair(entry, pair); });
    // The entry found keeps its place in front of the others' copies of it.
    pairs.insert(pairs.begin(), found != pairs.end() ? *found : pair);
    return StoreRecentPairs(state, pairs);
}

bool RemoveRecentPair(GlobalModule& state, const RecentPair& pair) {
    std::vector<RecentPair> pairs = RecentPairsOf(state);
    const auto kept = std::remove_if(
        pairs.begin(), pairs.end(), [&](const RecentPair& entry) { return SamePair(entry, pair); });
    if (kept == pairs.end())
        return false;
    pairs.erase(kept, pairs.end());
    StoreRecentPairs(state, pairs);
    return true;
}

bool RecentPairIsGone(const RecentPair& pair) {
    return FileIsGone(pair.palette) || FileIsGone(pair.colorMap);
}

} // namespace tintory
