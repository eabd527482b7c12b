#pragma once
// The health check of a palette and its colour map: what Palette > "Check..."
// lists and what `tintory-cli check` prints. Each finding points at a palette
// entry or at a colour map cell and carries the values its line shows.
//
// Brightness, where the check compares it, is the sum R + G + B of an entry's
// stored channels: the measure the inspector's text contrast uses too.

#include "tools/ColorTables.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tintory {

// The kinds of finding, in the order the check lists them.
enum class PairFindingKind {
    SameColor,            // an entry of 32..255 repeats an earlier one of 32..255
    Unreachable,          // an entry of 32..255 that no cell of the colour map points at
    DiffersFromReference, // an entry of 0..31 that is not the reference palette's
    ByteAbove63,          // an entry holding a palette file byte above 63
    ColumnNotIdentity,    // a cell (c, light) of columns 0..31 that is not c
    DarkerAtHigherLight,  // a colour that is darker at a light than one light lower
    // The findings of the textures and sprites checked with the pair
    // (TextureEntryCheck.h), warnings both:
    TextureGlows,   // a texture uses entries that stay bright in the dark
    TextureDiffers, // a texture uses entries that differ among the levels' palettes
};

// Errors are what the game cannot show as meant or what the user asked to
// have checked: a file byte above 63, an entry of 0..31 that is not the
// reference's. Every other kind is a warning: often a mistake, but found in
// the game's own files too.
enum class FindingSeverity { Error, Warning };
FindingSeverity SeverityOf(PairFindingKind kind);

// The names scripts choose kinds by, shown with each finding: repeated,
// unreachable, reference, above-63, column, darker, glow, differs.
const char* PairFindingKindName(PairFindingKind kind);
std::optional<PairFindingKind> PairFindingKindOfName(const std::string& name);
constexpr int kPairFindingKindCount = 8;

// How much darker, in R+G+B on the palette file's scale 0..63, a colour must
// get at a higher light to be found: the engine rule's nearest colour is
// often one unit darker than the one a light below, which no eye sees; a step
// of one unit in each channel is the smallest that shows.
constexpr int kDefaultDarkerBy = 3;

// A palette entry a finding names, with its stored channels.
struct FindingEntry {
    int index = 0;
    std::array<int16_t, kChannelCount> channels{};
};

struct PairFinding {
    PairFindingKind kind = PairFindingKind::SameColor;
    // What it points at: the entry `index` (light -1), or the colour map cell
    // of colour (column) `index` at `light`.
    int index = 0;
    int light = -1;
    // The entry pointed at, or the cell's value.
    FindingEntry entry;
    // SameColor: the first entry of that colour. DiffersFromReference: the
    // reference's entry. DarkerAtHigherLight: the cell's value one light lower.
    // Otherwise unused.
    FindingEntry other;

    bool pointsAtCell() const { return light >= 0; }
};

// R + G + B of an entry's stored channels.
int EntryBrightness(const std::array<int16_t, kChannelCount>& channels);

// Every finding of `palette` and `colorMap`, by kind in the order of
// PairFindingKind, then by entry or colour: one per later repeat of a colour,
// per unreachable entry, per entry of 0..31 that differs from `reference`
// (only when one is given), per entry with a file byte above 63, per column
// of 0..31 (naming its first light that is not the identity) and per colour
// (naming the first light at which it is at least `darkerBy` units of R+G+B,
// on the file's scale, darker than one light lower).
std::vector<PairFinding> CheckPalettePair(const Palette& palette, const ColorMap& colorMap,
                                          const Palette* reference = nullptr,
                                          int darkerBy = kDefaultDarkerBy);

// The errors first, then the warnings, each in the order they were found.
void OrderBySeverity(std::vector<PairFinding>& findings);

// The line of a finding, channels on the palette file's scale (stored / 4):
//   entry 140 is the same colour as entry 97 (R:12 G:20 B:31)
//   entry 200 (R:1 G:2 B:3) is not used by any cell of the colour map
//   entry 5 (R:1 G:2 B:3) differs from the reference's (R:4 G:5 B:6)
//   entry 17 (R:64 G:10 B:70) holds file bytes above 63
//   colour 12 at light 5 becomes entry 40, not itself
//   colour 100 at light 8 is darker than at light 7 (entry 44, R+G+B 24, after entry 45,
//   R+G+B 30)
std::string PairFindingText(const PairFinding& finding);

} // namespace tintory
