#pragma once
// Add tone: one tone colour added to, subtracted from or blended into a range
// of palette entries.

#include "tools/ColorTables.h"

#include <array>

namespace tintory {

// In every mode the result is kept to 0..255 (ToolChannel), so a file's
// channel above 255 that the tone touches becomes 255 at most.
enum class ToneMode {
    Add,      // each channel plus the tone, at most 255
    Subtract, // each channel minus the tone, at least 0
    Median,   // each channel moved `amount` percent of the way to the tone
};

// The tone on the 0..255 scale, red, green, blue: 4 x the slider values.
using ToneColor = std::array<int, kChannelCount>;

struct ToneParameters {
    ToneMode mode = ToneMode::Median;
    // The entries: first, first + 1, first + 2, ... while at most last; each
    // value is rounded half to even to an entry, and values outside 0..255 are
    // skipped, so fractional ends may visit an entry twice (2.5 to 6 visits 2,
    // 4, 4, 6) and a range wholly outside the table, or with first above last,
    // changes nothing.
    double first = 32;
    double last = 255;
    ToneColor tone{};
    int amount = 50; // 0..100, used by Median only
};

void AddTone(Palette& palette, const ToneParameters& parameters);

} // namespace tintory
