/*
 * Blends the colour each cell shows with the haze and points the cell at the nearest ordinary
 * entry, working on the colour map in place while the palette stays unchanged. The fractions per
 * light are worked out once, before the walk over the columns. Since cells are re-pointed, a
 * second run adds haze on top of the first.
 */
#include "tools/color/DistanceHaze.h"

#include "tools/ReservedColors.h"
#include "tools/color/ColorRange.h"

namespace tintory {

void AddDistanceHaze(const Palette& palette, ColorMap& colorMap, const HazeParameters& parameters,
                     const ProgressCallback& progress, SearchMethod method) {
    const ColorRange range{parameters.firstColor, parameters.lastColor};
    if (range.empty())
        return;

    // The haze fraction of each light, in the order q = (31 - l) / 31, q = a * q, q = q / 100.
    std::array<double, kLightCount> fraction;
    for (int l = 0; l < kLightCount; ++l) {
        double q = (31 - l) / 31.0;
        q = parameters.amount * q;
        fraction[l] = q / 100.0;
    }
    const auto& haze = parameters.hazeColor;
    NearestColorSearch nearest(palette, kFirstOrdinaryColor,
                               (range.end() - range.begin() + 1) * kLightCount, method);

    for (int i = range.begin(); i <= range.end(); ++i) {
        const bool columnKept = parameters.ignoreLowColors && i <= kLastEngineFixedColor;
        for (int l = 0; l < kLightCount && !columnKept; ++l) {
            if (parameters.skipZeroLight && l == 0)
                continue;
            // The blend starts from the colour the cell points at now, not from the column's own
            // colour i, so the index must be read before the cell is overwritten.
            const int c = colorMap(l, i);
            const double q = fraction[l];
            colorMap(l, i) = int16_t(nearest.Find((1.0 - q) * palette(c, Red) + q * haze[Red],
                                                  (1.0 - q) * palette(c, Green) + q * haze[Green],
                                                  (1.0 - q) * palette(c, Blue) + q * haze[Blue]));
        }
        // Kept columns report too. The percentage counts from the unclamped ends: for -100..100,
        // colour 0 reports 50.
        if (progress && range.last > range.first)
            progress(range.PercentAt(i));
    }
}

} // namespace tintory
