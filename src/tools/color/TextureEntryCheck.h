#pragma once
// What a texture or sprite uses of the palette, for the check of a pair: the
// entries it uses that keep most of their brightness at light 0 (so they glow
// in a dark sector), and the entries it uses whose colour differs among the
// palettes of the levels that share it.

#include "tools/ColorTables.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tintory {

// Pixels per palette index that a texture or sprite shows (see-through ones not counted).
using EntryCounts = std::array<int64_t, kPaletteSize>;
using EntryFlags = std::array<bool, kPaletteSize>;

// An entry of R+G+B at most this (channels 0..255; 24 on the palette file's
// scale 0..63, 8 a channel on average) is dark itself: it cannot glow.
constexpr int kDarkEntryBrightness = 96;
// The entries that stay bright in the dark: the colour the colour map gives
// entry i at light 0 keeps more than half of the entry's brightness (R+G+B),
// and the entry is not dark itself (above kDarkEntryBrightness).
EntryFlags EntriesBrightInTheDark(const Palette& palette, const ColorMap& colorMap);
// The entries whose stored colour is not the same in all of `palettes`.
EntryFlags EntriesDifferingAmong(const std::vector<Palette>& palettes);

struct UsedEntries {
    std::vector<int> entries; // in increasing order
    int64_t pixels = 0;       // the pixels that show them
};
// The flagged entries that `counts` shows; nothing when it shows none.
std::optional<UsedEntries> FlaggedEntriesUsed(const EntryCounts& counts, const EntryFlags& flags);

// "WALL.BM uses entries 24, 25 that stay bright in the dark (37 pixels)"
std::string BrightEntriesText(const std::string& name, const UsedEntries& used);
// "WALL.BM uses entries 40, 41 that differ among the palettes (12 pixels)"
std::string DifferingEntriesText(const std::string& name, const UsedEntries& used);

} // namespace tintory
