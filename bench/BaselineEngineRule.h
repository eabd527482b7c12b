#pragma once
// The engine's rule written plainly, the baseline CalculateEngineColorMap is
// timed against: the 6-bit channels in three arrays of int, made once; for
// every cell a scan of every candidate by whole-number squared distance,
// ascending, a strictly smaller distance taking over (so ties stay with the
// lowest index), stopping early at distance 0, which nothing beats; the grey
// fallback scanned the same way. It shares no code with the tool beyond the
// tables, so the benchmark's check compares two independent writings.

#include "tools/ColorTables.h"

#include <algorithm>
#include <array>
#include <limits>

namespace tintory::bench {

class PlainEngineRule {
public:
    PlainEngineRule(const Palette& palette, int firstCandidate) : first_(firstCandidate) {
        for (int i = 0; i < kPaletteSize; ++i) {
            red_[i] = palette(i, Red) / 4;
            green_[i] = palette(i, Green) / 4;
            blue_[i] = palette(i, Blue) / 4;
        }
    }

    // The whole range of lights first..last and colours first..last.
    void Calculate(ColorMap& colorMap, int firstColor, int lastColor, int firstLight,
                   int lastLight) const {
        for (int l = firstLight; l <= lastLight; ++l)
            for (int c = firstColor; c <= lastColor; ++c)
                colorMap(l, c) = int16_t(c < 32 ? c : Cell(c, l));
    }

private:
    int Cell(int c, int l) const {
        const int r = (red_[c] * (l + 1)) >> 5;
        const int g = (green_[c] * (l + 1)) >> 5;
        const int b = (blue_[c] * (l + 1)) >> 5;
        int distance = 0;
        const int nearest = Scan(r, g, b, distance);
        if (distance < 128)
            return nearest;
        const int grey = (30 * r + 59 * g + 11 * b) / 100;
        return Scan(grey, grey, grey, distance);
    }

    int Scan(int r, int g, int b, int& bestDistance) const {
        int best = first_;
        bestDistance = std::numeric_limits<int>::max();
        for (int i = first_; i < kPaletteSize && bestDistance > 0; ++i) {
            const int dr = r - red_[i], dg = g - green_[i], db = b - blue_[i];
            const int distance = dr * dr + dg * dg + db * db;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = i;
            }
        }
        return best;
    }

    int first_;
    std::array<int, kPaletteSize> red_{};
    std::array<int, kPaletteSize> green_{};
    std::array<int, kPaletteSize> blue_{};
};

} // namespace tintory::bench
