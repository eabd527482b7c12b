#pragma once
// The engine's rule written as a careful engineer writes a fast scan in an
// hour, the second baseline CalculateEngineColorMap is timed against: every
// candidate is measured, eight at a time in the vector lanes the compiler
// makes of a plain loop (AVX2 where the processor has it), and each distance
// is packed with its index into one key, (squared distance << 8) | index, so
// that the smallest key is the nearest entry with ties going to the lowest
// index, with no branch in the loop. The answer for each target is
// remembered in a table of every 6-bit target (a colour map meets the same
// target again and again: black at light 0 for every colour); targets beyond
// 6 bits, which only palette bytes above 63 give, are scanned each time. It
// shares no code with the tool beyond the tables.

#include "tools/ColorTables.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace tintory::bench {

namespace packed {

// The candidates' 6-bit channels and indices, padded to a multiple of eight
// lanes with entries so far away that they never win.
struct Candidates {
    static constexpr int kLanes = 8;
    static constexpr int kFarAway = 1000; // squared sum 3e6: still fits a key
    alignas(32) std::array<int32_t, kPaletteSize> red{};
    alignas(32) std::array<int32_t, kPaletteSize> green{};
    alignas(32) std::array<int32_t, kPaletteSize> blue{};
    alignas(32) std::array<int32_t, kPaletteSize> index{};
    int count = 0;
};

__attribute__((target_clones("avx2", "default"))) inline int32_t
SmallestKey(const Candidates& c, int32_t r, int32_t g, int32_t b) {
    int32_t best = std::numeric_limits<int32_t>::max();
    for (int i = 0; i < c.count; ++i) {
        const int32_t dr = r - c.red[i], dg = g - c.green[i], db = b - c.blue[i];
        best = std::min(best, ((dr * dr + dg * dg + db * db) << 8) | c.index[i]);
    }
    return best;
}

} // namespace packed

class PackedKeyEngineRule {
public:
    PackedKeyEngineRule(const Palette& palette, int firstCandidate) {
        for (int i = firstCandidate; i < kPaletteSize; ++i) {
            const int slot = candidates_.count++;
            candidates_.red[slot] = palette(i, Red) / 4;
            candidates_.green[slot] = palette(i, Green) / 4;
            candidates_.blue[slot] = palette(i, Blue) / 4;
            candidates_.index[slot] = i;
        }
        while (candidates_.count % packed::Candidates::kLanes != 0) {
            const int slot = candidates_.count++;
            candidates_.red[slot] = candidates_.green[slot] = candidates_.blue[slot] =
                packed::Candidates::kFarAway;
            candidates_.index[slot] = 255;
        }
        for (int i = 0; i < kPaletteSize; ++i) {
            red_[i] = palette(i, Red) / 4;
            green_[i] = palette(i, Green) / 4;
            blue_[i] = palette(i, Blue) / 4;
        }
    }

    void Calculate(ColorMap& colorMap, int firstColor, int lastColor, int firstLight,
                   int lastLight) const {
        std::vector<int16_t> remembered(size_t(1) << 18, -1);
        for (int l = firstLight; l <= lastLight; ++l)
            for (int c = firstColor; c <= lastColor; ++c) {
                if (c < 32) {
                    colorMap(l, c) = int16_t(c);
                    continue;
                }
                const int r = (red_[c] * (l + 1)) >> 5;
                const int g = (green_[c] * (l + 1)) >> 5;
                const int b = (blue_[c] * (l + 1)) >> 5;
                if ((r | g | b) < 64) {
                    int16_t& answer = remembered[size_t(r << 12 | g << 6 | b)];
                    if (answer < 0)
                        answer = int16_t(Cell(r, g, b));
                    colorMap(l, c) = answer;
                } else {
                    colorMap(l, c) = int16_t(Cell(r, g, b));
                }
            }
    }

private:
    int Cell(int r, int g, int b) const {
        const int32_t key = packed::SmallestKey(candidates_, r, g, b);
        if ((key >> 8) < 128)
            return key & 0xFF;
        const int grey = (30 * r + 59 * g + 11 * b) / 100;
        return packed::SmallestKey(candidates_, grey, grey, grey) & 0xFF;
    }

    packed::Candidates candidates_;
    std::array<int, kPaletteSize> red_{};
    std::array<int, kPaletteSize> green_{};
    std::array<int, kPaletteSize> blue_{};
};

} // namespace tintory::bench
