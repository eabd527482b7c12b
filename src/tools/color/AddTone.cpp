#include "tools/color/AddTone.h"

#include "tools/Numbers.h"

#include <cmath>
#include <cstdint>

namespace tintory {

namespace {

// Every visited value at or above this rounds to 256 or more: nothing is left
// to change, so the visits stop there even when `last` is far beyond.
constexpr double kVisitsEndBelow = kPaletteSize - 0.5;
// Beyond this magnitude a step of 1 can be lost to rounding.
constexpr double kLargestExactWhole = 9007199254740992.0; // 2^53

// The first visited value worth looking at. Values below -1 all round outside
// the table, and stepping by 1 towards zero is exact in double, so jumping
// over them lands on the very value the step-by-step visits would reach; a
// first value too large to step from starts just below entry 0.
double FirstUsefulVisit(double first) {
    if (!(first < -1.0))
        return first;
    if (first <= -kLargestExactWhole)
        return -1.0;
    return first + std::floor(-1.0 - first);
}

// The channel before ToolChannel keeps it to 0..255.
int TonedChannel(ToneMode mode, int channel, int tone, int amount) {
    switch (mode) {
    case ToneMode::Add:
        return channel + tone;
    case ToneMode::Subtract:
        return channel - tone;
    case ToneMode::Median:
        // In 32 bits: channels read from a file reach 1020, and 1020 x 100 does
        // not fit the 16 bits of a stored channel.
        return int(
            RoundHalfEven((int32_t(channel) * (100 - amount) + int32_t(tone) * amount) / 100.0));
    }
    return channel;
}

} // namespace

void AddTone(Palette& palette, const ToneParameters& parameters) {
    const auto& [mode, first, last, tone, amount] = parameters;
    for (double i = FirstUsefulVisit(first); i <= last && i < kVisitsEndBelow; i += 1.0) {
        const double entry = RoundHalfEven(i);
        if (entry < 0 || entry >= kPaletteSize)
            continue;
        const int e = int(entry);
        for (int k = 0; k < kChannelCount; ++k)
            palette(e, k) = ToolChannel(TonedChannel(mode, palette(e, k), tone[k], amount));
    }
}

} // namespace tintory
