#pragma once
// The zero-light filter: light 0 of each chosen colour points at the entry of
// 32..255 nearest to the colour's own entry multiplied by a filter colour.

#include "tools/ColorTables.h"
#include "tools/search/NearestColorSearch.h"

#include <array>

namespace tintory {

// The filter dialog's values; the defaults are its initial ones.
struct FilterParameters {
    int firstColor = 0; // the colours first..last; those outside 0..255 are skipped
    int lastColor = 255;
    std::array<int, kChannelCount> filterColor{}; // 0..252 (four times the panel's sliders)
    bool absolute = false;       // every channel of the entry taken as its brightest
    bool ignoreLowColors = true; // colours 0..31 keep their light-0 cell
};

// Rewrites cells (0, i) for the chosen colours, ascending: the target is
// filter(k) * entry(k) / 256 per channel. Lights 1..31 are never touched.
void ApplyZeroLightFilter(const Palette& palette, ColorMap& colorMap,
                          const FilterParameters& parameters,
                          SearchMethod method = SearchMethod::Indexed);

} // namespace tintory
