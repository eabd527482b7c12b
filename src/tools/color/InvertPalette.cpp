#include "tools/color/InvertPalette.h"

#include "tools/Numbers.h"

#include <algorithm>

namespace tintory {

namespace {

// The largest byte the game shows of a palette file's channel: 6 bits.
constexpr int kLargestFileChannel = 63;

} // namespace

void InvertPalette(Palette& palette, const ColorRange& entries) {
    for (int e = entries.begin(); e <= entries.end(); ++e) {
        for (int k = 0; k < kChannelCount; ++k) {
            const double quarter = RoundHalfEven(ToolChannel(palette(e, k)) / 4.0);
            const int fileByte = std::min(int(quarter), kLargestFileChannel);
            palette(e, k) = int16_t(4 * (kLargestFileChannel - fileByte));
        }
    }
}

} // namespace tintory
