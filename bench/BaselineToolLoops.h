/*
 * Gives each tool's loop as a template over the search. Each function builds one Search from the
 * palette and the lowest entry it may answer with, then calls Find with three channel targets in
 * double and writes the returned index into the caller's colour map. The calculation derives its
 * targets from the palette alone, the haze from the entries already in the map, and the filter
 * from the palette for the light 0 row only.
 */
#pragma once
// The loops of CalculateColorMap, AddDistanceHaze and ApplyZeroLightFilter
// (without progress reports) with the nearest-colour search as a parameter,
// so that a baseline search is timed on exactly the targets the tool
// searches, in the same order. The benchmark checks, before it times
// anything, that each loop with each baseline gives the tool's own colour map
// cell for cell; a tool that changes its targets fails that check.

#include "tools/ReservedColors.h"
#include "tools/color/ColorMapCalculation.h"
#include "tools/color/ColorRange.h"
#include "tools/color/DistanceHaze.h"
#include "tools/color/ZeroLightFilter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tintory::bench {

template <typename Search>
void CalculateColorMapWith(const Palette& palette, ColorMap& colorMap,
                           const CalculationParameters& parameters) {
    const int firstColor = std::clamp(parameters.firstColor, 0, kPaletteSize - 1);
    const int lastColor = std::clamp(parameters.lastColor, 0, kPaletteSize - 1);
    const int firstLight = std::clamp(parameters.firstLight, 0, kLightCount - 1);
    const int lastLight = std::clamp(parameters.lastLight, 0, kLightCount - 1);
    const double exponent = GammaExponent(parameters.gamma);
    // The first candidate limits the answers, not the targets: excluded low colours still get
    // cells of their own.
    const Search nearest(palette, parameters.excludeLowColors ? kFirstOrdinaryColor : 0);

    for (int l = firstLight; l <= lastLight; ++l) {
        // Light 31 gives factor 1 whatever the exponent. With exponent 1, light 15 gives 15/31, so
        // a channel of 200 becomes about 96.8; reversed, 16/31 gives about 103.2.
        double v = 31.0 * std::pow(l / 31.0, exponent);
        if (parameters.reverse)
            v = 31.0 - v;
        const double factor = v / 31.0;
        for (int c = firstColor; c <= lastColor; ++c) {
            const bool luminescent = c <= kLastLuminescentColor;
            const bool engineFixed = !luminescent && c <= kLastEngineFixedColor;
            // A kept colour maps to itself at every light in the range, so it never darkens.
            if ((parameters.keepLuminescent && luminescent) ||
                (parameters.holdEngineFixed && engineFixed))
                colorMap(l, c) = int16_t(c);
            else
                colorMap(l, c) =
                    int16_t(nearest.Find(factor * palette(c, Red), factor * palette(c, Green),
                                         factor * palette(c, Blue)));
        }
    }
}

template <typename Search>
void AddDistanceHazeWith(const Palette& palette, ColorMap& colorMap,
                         const HazeParameters& parameters) {
    const ColorRange range{parameters.firstColor, parameters.lastColor};
    std::array<double, kLightCount> fraction;
    // The amount is a percentage reached in full at light 0: 50 gives 0.5 there, about 0.26 at
    // light 15 and 0 at light 31.
    for (int l = 0; l < kLightCount; ++l)
        fraction[l] = parameters.amount * ((31 - l) / 31.0) / 100.0;
    const auto& haze = parameters.hazeColor;
    const Search nearest(palette, kFirstOrdinaryColor);

    for (int i = range.begin(); i <= range.end(); ++i) {
        if (parameters.ignoreLowColors && i <= kLastEngineFixedColor)
            continue;
        for (int l = parameters.skipZeroLight ? 1 : 0; l < kLightCount; ++l) {
            // The old entry must be read before the cell is overwritten, so a second run hazes the
            // hazed result. Even at fraction 0 the search runs, and an entry below
            // kFirstOrdinaryColor is replaced.
            const int c = colorMap(l, i);
            const double q = fraction[l];
            colorMap(l, i) = int16_t(nearest.Find((1.0 - q) * palette(c, Red) + q * haze[Red],
                                                  (1.0 - q) * palette(c, Green) + q * haze[Green],
                                                  (1.0 - q) * palette(c, Blue) + q * haze[Blue]));
        }
    }
}

template <typename Search>
void ApplyZeroLightFilterWith(const Palette& palette, ColorMap& colorMap,
                              const FilterParameters& parameters) {
    const ColorRange range{parameters.firstColor, parameters.lastColor};
    const auto& filter = parameters.filterColor;
    const Search nearest(palette, kFirstOrdinaryColor);

    for (int i = range.begin(); i <= range.end(); ++i) {
        if (parameters.ignoreLowColors && i <= kLastEngineFixedColor)
            continue;
        std::array<int, kChannelCount> entry{palette(i, Red), palette(i, Green), palette(i, Blue)};
        // The brightest channel stands in for all three, so the filter alone sets the hue: (40,
        // 120, 80) becomes 120 throughout, and filter (160, 80, 200) then gives the target (75,
        // 37.5, 93.75).
        if (parameters.absolute)
            entry.fill(std::max({entry[Red], entry[Green], entry[Blue]}));
        colorMap(0, i) = int16_t(nearest.Find(filter[Red] * entry[Red] / 256.0,
                                              filter[Green] * entry[Green] / 256.0,
                                              filter[Blue] * entry[Blue] / 256.0));
    }
}

} // namespace tintory::bench
