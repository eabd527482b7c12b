#pragma once
// Distance haze: blends what the colour map shows toward a haze colour, the
// full amount at light 0 and nothing at light 31, and points each cell at the
// entry of 32..255 nearest to the blend.

#include "tools/ColorTables.h"
#include "tools/search/NearestColorSearch.h"

#include <array>

namespace tintory {

// The haze dialog's values; the defaults are its initial ones.
struct HazeParameters {
    int firstColor = 0; // the columns first..last; those outside 0..255 are skipped
    int lastColor = 255;
    int amount = 25;                            // per cent of haze at light 0
    std::array<int, kChannelCount> hazeColor{}; // 0..252 (four times the panel's sliders)
    bool ignoreLowColors = true;                // columns 0..31 keep their cells
    bool skipZeroLight = false;                 // light 0 keeps its cells
};

// For each colour (the outer loop) and each light 0..31, ascending, re-points
// the cell at the entry of 32..255 nearest to (1 - q) * its colour + q * haze,
// q = amount * (31 - l) / 3100. After each colour, `progress` gets
// floor(100 * (i - first) / (last - first)); a single colour reports nothing,
// and colours of the range outside 0..255 are passed over without a report.
void AddDistanceHaze(const Palette& palette, ColorMap& colorMap, const HazeParameters& parameters,
                     const ProgressCallback& progress = {},
                     SearchMethod method = SearchMethod::Indexed);

} // namespace tintory
