#pragma once
// The unclamped colour ranges of the haze, the filter and tintory-cli's
// --colors and --range: the part of first..last that names palette entries,
// and the progress through the range.

#include "tools/ColorTables.h"

#include <algorithm>
#include <cstdint>

namespace tintory {

// As far as a typed end of a colour range reaches, in the dialogs and in
// tintory-cli alike: every colour lies well inside.
constexpr int kLowestRangeEnd = -32768;
constexpr int kHighestRangeEnd = 32767;

struct ColorRange {
    int first;
    int last;

    // The colours of the range that exist; empty (begin > end) when none do.
    int begin() const { return std::max(first, 0); }
    int end() const { return std::min(last, kPaletteSize - 1); }
    // True when no colour of the range exists: the operation leaves its table as it was.
    bool empty() const { return begin() > end(); }

    // floor(100 * (color - first) / (last - first)), for first < color <= last.
    int PercentAt(int color) const {
        return int(100 * (int64_t(color) - first) / (int64_t(last) - first));
    }

    friend bool operator==(const ColorRange& a, const ColorRange& b) {
        return a.first == b.first && a.last == b.last;
    }
};

} // namespace tintory
