#pragma once
// The recent pairs of the File menu, as RecentCount, RecentPalettes and
// RecentColorMaps hold them: the pair opened or saved last comes first, each
// pair once, at most four. Two entries are the same pair when their paths
// name the same folders and files as the document stores them (a bare name
// is a file of the current directory). Nothing here writes the settings file
// (formats/SettingsFile.h) or touches a menu.

#include "document/model/GlobalModule.h"

#include <QString>
#include <vector>

namespace tintory {

struct RecentPair {
    QString palette;
    QString colorMap;
    bool operator==(const RecentPair& other) const {
        return palette == other.palette && colorMap == other.colorMap;
    }
};

// Entries 1 to RecentCount (at most the six stored), as stored.
std::vector<RecentPair> RecentPairsOf(const GlobalModule& state);

// The document's own pair: its folders joined with its names.
RecentPair DocumentPair(const GlobalModule& state);

// Puts `pair` first. When the same pair is in the list already, that entry
// moves to the top as it is stored; otherwise `pair` is put first and the
// fourth entry, the oldest, drops out. Entries without either path are
// dropped. A path holding a line end cannot stand in the settings file's
// lines and is not put in. True when the list changed.
bool PutRecentPairFirst(GlobalModule& state, const RecentPair& pair);

// Removes the entry of `pair` (compared as the document stores it); true
// when there was one.
bool RemoveRecentPair(GlobalModule& state, const RecentPair& pair);

// Whether a file of the pair is no longer there (for an archive entry
// "ARCHIVE:NAME": the archive, or the entry in it).
bool RecentPairIsGone(const RecentPair& pair);

} // namespace tintory
