#pragma once
// Small palettes and colour maps for the colour tool tests.

#include "tools/ColorTables.h"

#include <cstdint>
#include <random>

namespace tintory::testing {

inline void SetEntry(Palette& palette, int index, int red, int green, int blue) {
    palette(index, Red) = int16_t(red);
    palette(index, Green) = int16_t(green);
    palette(index, Blue) = int16_t(blue);
}

inline Palette FilledPalette(int red, int green, int blue) {
    Palette palette;
    for (int i = 0; i < kPaletteSize; ++i)
        SetEntry(palette, i, red, green, blue);
    return palette;
}

// Entries 32..255 are the greys 0..223, so a grey target t lands on entry
// 32 + (t rounded, halves down); entries 0..31 are a dim red ramp.
inline Palette GreyRampPalette() {
    Palette palette;
    for (int i = 0; i < 32; ++i)
        SetEntry(palette, i, 2 * i, 0, 0);
    for (int i = 32; i < kPaletteSize; ++i)
        SetEntry(palette, i, i - 32, i - 32, i - 32);
    return palette;
}

inline ColorMap FilledColorMap(int index) {
    ColorMap colorMap;
    for (auto& row : colorMap.cells)
        row.fill(int16_t(index));
    return colorMap;
}

// A palette full of ties: channels from a coarse set, so many entries lie at
// equal distances from a target, many entries repeated, some arbitrary, and a
// few far above 255 as a palette file with bytes above 63 gives them.
inline Palette TieHeavyPalette(uint32_t seed) {
    std::mt19937 random(seed);
    const int levels = 2 + int(random() % 6);
    const int step = 255 / (levels - 1) / 4 * 4;
    auto channel = [&] { return int(random() % levels) * step; };
    Palette palette;
    for (int i = 0; i < kPaletteSize; ++i) {
        if (i > 0 && random() % 4 == 0) {
            const int copy = int(random() % i);
            SetEntry(palette, i, palette(copy, Red), palette(copy, Green), palette(copy, Blue));
        } else if (random() % 9 == 0) {
            SetEntry(palette, i, 4 * int(random() % 256), 4 * int(random() % 256),
                     4 * int(random() % 256));
        } else if (random() % 5 == 0) {
            SetEntry(palette, i, int(random() % 256), int(random() % 256), int(random() % 256));
        } else {
            SetEntry(palette, i, channel(), channel(), channel());
        }
    }
    return palette;
}

// A palette as the game's files give it: every channel 4 times a 6-bit value
// 0..63, so the engine rule's scan takes its 16-bit lanes. Ramps of a few
// hues from dark to bright, a grey ramp, scattered colours, and many entries
// repeated 16 and 32 places on (where one vector lane meets them again) or at
// random earlier places, so that equal distances are common.
inline Palette SixBitGamePalette(uint32_t seed) {
    std::mt19937 random(seed);
    Palette palette;
    for (int i = 0; i < kPaletteSize; ++i) {
        const int kind = int(random() % 6);
        if (i >= 32 && kind == 0) {
            const int back = random() % 2 == 0 ? 16 : 32;
            SetEntry(palette, i, palette(i - back, Red), palette(i - back, Green),
                     palette(i - back, Blue));
        } else if (i > 0 && kind == 1) {
            const int copy = int(random() % i);
            SetEntry(palette, i, palette(copy, Red), palette(copy, Green), palette(copy, Blue));
        } else if (kind == 2) {
            SetEntry(palette, i, 4 * int(random() % 64), 4 * int(random() % 64),
                     4 * int(random() % 64));
        } else {
            // Ramp step (i % 16) of one of eight hues, the first a grey.
            const int hue = (i / 16) % 8;
            const int step = i % 16;
            const int level = 63 * (step + 1) / 16;
            SetEntry(palette, i, 4 * (hue & 1 ? level / 3 : level),
                     4 * (hue & 2 ? level / 2 : level), 4 * (hue & 4 ? level / 4 : level));
        }
    }
    return palette;
}

inline ColorMap RandomColorMap(uint32_t seed) {
    std::mt19937 random(seed);
    ColorMap colorMap;
    for (auto& row : colorMap.cells)
        for (auto& cell : row)
            cell = int16_t(random() % kPaletteSize);
    return colorMap;
}

} // namespace tintory::testing
