#pragma once
// The palettes the benchmarks time their tools on, made by the benchmarks
// themselves: one shaped like a game's (GameLikePalette), the example
// palette that `make run` starts with (ramps of 16 shades as the game lays
// them out), and one of random 6-bit colours.

#include "tools/ColorTables.h"

#include <cstdint>
#include <random>

namespace tintory::bench {

inline void SetEntry(Palette& palette, int index, int red, int green, int blue) {
    palette(index, Red) = int16_t(red);
    palette(index, Green) = int16_t(green);
    palette(index, Blue) = int16_t(blue);
}

// Like a game palette: bright luminescent colours and engine-fixed entries
// below 32, then a grey ramp and thirteen colour ramps of 16 shades from near
// black to full, with a few entries repeated (the games repeat black and some
// shades), all in the file's steps of 4.
inline Palette GameLikePalette() {
    Palette palette;
    for (int i = 0; i < 24; ++i)
        SetEntry(palette, i, 252 - 4 * (i % 6) * 8, 4 * ((i * 37) % 64), 4 * ((i * 11) % 64));
    for (int i = 24; i < 32; ++i)
        SetEntry(palette, i, 4 * (i - 24) * 8, 4 * (i - 24) * 8, 4 * (i - 24) * 8);
    const int hues[13][3] = {{63, 0, 0},  {63, 32, 0},  {63, 63, 0}, {32, 63, 0}, {0, 63, 0},
                             {0, 63, 32}, {0, 63, 63},  {0, 32, 63}, {0, 0, 63},  {32, 0, 63},
                             {63, 0, 63}, {48, 36, 24}, {40, 48, 56}};
    for (int shade = 0; shade < 16; ++shade)
        SetEntry(palette, 32 + shade, 4 * (shade * 63 / 15), 4 * (shade * 63 / 15),
                 4 * (shade * 63 / 15));
    for (int ramp = 0; ramp < 13; ++ramp)
        for (int shade = 0; shade < 16; ++shade)
            SetEntry(palette, 48 + 16 * ramp + shade, 4 * (hues[ramp][0] * (shade + 1) / 16),
                     4 * (hues[ramp][1] * (shade + 1) / 16),
                     4 * (hues[ramp][2] * (shade + 1) / 16));
    // Repeats: black three more times, a few mid shades again.
    const int repeats[][2] = {{40, 32}, {48, 32}, {64, 32}, {120, 70}, {200, 150}, {250, 100}};
    for (const auto& repeat : repeats)
        SetEntry(palette, repeat[0], palette(repeat[1], Red), palette(repeat[1], Green),
                 palette(repeat[1], Blue));
    return palette;
}

// Ramps of 16 shades from each ramp's top colour down to a sixteenth of it,
// laid out from entry 32 on as the game's palettes are, below them glowing
// colours and the engine's fixed colours (the example palette's layout).
inline Palette RampPalette() {
    static const int kTops[14][3] = {{63, 63, 63}, {60, 52, 44}, {56, 40, 24}, {63, 44, 32},
                                     {63, 16, 12}, {63, 40, 8},  {63, 60, 20}, {36, 56, 20},
                                     {16, 60, 24}, {16, 56, 52}, {28, 44, 63}, {44, 44, 56},
                                     {48, 28, 60}, {60, 32, 48}};
    Palette palette;
    for (int i = 0; i < 32; ++i)
        SetEntry(palette, i, 4 * ((i * 53) % 64), 4 * ((i * 29) % 64), 4 * ((i * 17) % 64));
    for (int ramp = 0; ramp < 14; ++ramp)
        for (int shade = 0; shade < 16; ++shade) {
            const int keep = 16 - shade;
            SetEntry(palette, 32 + 16 * ramp + shade, 4 * (kTops[ramp][0] * keep / 16),
                     4 * (kTops[ramp][1] * keep / 16), 4 * (kTops[ramp][2] * keep / 16));
        }
    return palette;
}

// Every channel a random 6-bit value, from a fixed seed.
inline Palette RandomPalette() {
    std::mt19937 random(20261221);
    Palette palette;
    for (int i = 0; i < kPaletteSize; ++i)
        SetEntry(palette, i, 4 * int(random() % 64), 4 * int(random() % 64),
                 4 * int(random() % 64));
    return palette;
}

} // namespace tintory::bench
