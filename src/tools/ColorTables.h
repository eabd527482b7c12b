#pragma once
// The two tables of a document: the 256-colour palette and the colour map that
// says which palette entry each colour becomes at each of the 32 light levels.
// Plain value types: a whole document is under 20 KB, so copies are cheap and
// serve as snapshots for undo and tests.

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>

namespace tintory {

constexpr int kPaletteSize = 256; // entries 0..255
constexpr int kChannelCount = 3;  // red, green, blue
constexpr int kLightCount = 32;   // light 0 darkest .. 31 full brightness

// The channels of one palette entry, in the order they are stored.
enum Channel : int { Red = 0, Green = 1, Blue = 2 };

// 256 entries x 3 channels on the 0..255 display scale. A palette file byte b is
// held as 4 * b, so values read from a file lie in 0..1020; a value a tool
// computes lies in 0..255 (ToolChannel), so a value above 255 is always a file
// byte above 63 that no tool has touched.
struct Palette {
    std::array<std::array<int16_t, kChannelCount>, kPaletteSize> entries{};

    int16_t& operator()(int entry, int channel) { return entries[entry][channel]; }
    int16_t operator()(int entry, int channel) const { return entries[entry][channel]; }

    friend bool operator==(const Palette& a, const Palette& b) { return a.entries == b.entries; }
    friend bool operator!=(const Palette& a, const Palette& b) { return !(a == b); }
};

// The largest channel value a tool gives, the brightest the views draw.
constexpr int kLargestToolChannel = 255;

// A channel a tool has computed, kept to 0..255. A file byte above 63 that a
// tool works on thus becomes the 255 that the views show for it, and is
// written as 63 like any other value of 253..255.
inline int16_t ToolChannel(int value) {
    return int16_t(std::clamp(value, 0, kLargestToolChannel));
}

// 32 lights x 256 colours; cell (light, colour) is the palette index that the
// colour is drawn with at that light.
struct ColorMap {
    std::array<std::array<int16_t, kPaletteSize>, kLightCount> cells{};

    int16_t& operator()(int light, int colour) { return cells[light][colour]; }
    int16_t operator()(int light, int colour) const { return cells[light][colour]; }

    friend bool operator==(const ColorMap& a, const ColorMap& b) { return a.cells == b.cells; }
    friend bool operator!=(const ColorMap& a, const ColorMap& b) { return !(a == b); }
};

// Reports the whole percentage done of a long operation.
using ProgressCallback = std::function<void(int percent)>;

} // namespace tintory
