/*
 * Rewrites the light 0 row of the colour map for a range of colours: each colour's channels are
 * scaled by the filter, and the cell gets the entry the nearest-colour search returns. The other
 * lights are left alone.
 */
#include "tools/color/ZeroLightFilter.h"

#include "tools/ReservedColors.h"
#include "tools/color/ColorRange.h"

#include <algorithm>

namespace tintory {

void ApplyZeroLightFilter(const Palette& palette, ColorMap& colorMap,
                          const FilterParameters& parameters, SearchMethod method) {
    const ColorRange range{parameters.firstColor, parameters.lastColor};
    if (range.empty())
        return;
    const auto& filter = parameters.filterColor;
    NearestColorSearch nearest(palette, kFirstOrdinaryColor, 0, method);

    for (int i = range.begin(); i <= range.end(); ++i) {
        if (parameters.ignoreLowColors && i <= kLastEngineFixedColor)
            continue;
        std::array<int, kChannelCount> entry{palette(i, Red), palette(i, Green), palette(i, Blue)};
        // Uses the brightest channel for all three, so (40, 200, 80) counts as (200, 200, 200) and
        // the hue comes from the filter alone.
        if (parameters.absolute)
            entry.fill(std::max({entry[Red], entry[Green], entry[Blue]}));
        // The product is whole; the division and the search run in double precision.
        colorMap(0, i) = int16_t(nearest.Find(filter[Red] * entry[Red] / 256.0,
                                              filter[Green] * entry[Green] / 256.0,
                                              filter[Blue] * entry[Blue] / 256.0));
    }
}

} // namespace tintory
