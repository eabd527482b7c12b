#include "tools/color/RampPalette.h"

#include "tools/Numbers.h"
#include "tools/color/OkLab.h"

#include <algorithm>

namespace tintory {

namespace {

constexpr int kLargestFileValue = 63;

// An end's channel as the 6-bit value the views show: a quarter of the stored
// value, at most 63.
double FileValueOfEnd(int stored) {
    return std::clamp(stored / 4.0, 0.0, double(kLargestFileValue));
}

// The stored value of a computed 6-bit channel: rounded half to even, kept to
// 0..63, and held as a file byte of that value is.
int16_t StoredOfFileValue(double value) {
    const double rounded = RoundHalfEven(value);
    return int16_t(4 * int(std::clamp(rounded, 0.0, double(kLargestFileValue))));
}

using FileColor = std::array<double, kChannelCount>;

FileColor EndColor(const Palette& palette, int entry) {
    return {FileValueOfEnd(palette(entry, Red)), FileValueOfEnd(palette(entry, Green)),
            FileValueOfEnd(palette(entry, Blue))};
}

void RampInRgb(Palette& palette, int first, int last) {
    const FileColor from = EndColor(palette, first);
    const FileColor to = EndColor(palette, last);
    for (int i = first + 1; i < last; ++i) {
        for (int k = 0; k < kChannelCount; ++k) {
            // The step count multiplied first and divided once, so that an
            // exact half (0 to 5 over three entries: 2.5) stays exact and
            // rounds to even.
            const double value = from[k] + (to[k] - from[k]) * (i - first) / (last - first);
            palette(i, k) = StoredOfFileValue(value);
        }
    }
}

OkLabColor OkLabOfFileColor(const FileColor& color) {
    return OkLabOfSrgb(
        {color[0] / kLargestFileValue, color[1] / kLargestFileValue, color[2] / kLargestFileValue});
}

void RampInOkLab(Palette& palette, int first, int last) {
    const OkLabColor from = OkLabOfFileColor(EndColor(palette, first));
    const OkLabColor to = OkLabOfFileColor(EndColor(palette, last));
    for (int i = first + 1; i < last; ++i) {
        const double t = double(i - first) / (last - first);
        OkLabColor between{};
        for (int k = 0; k < 3; ++k)
            between[k] = from[k] + (to[k] - from[k]) * t;
        const SrgbColor srgb = SrgbOfOkLab(between);
        for (int k = 0; k < kChannelCount; ++k)
            palette(i, k) = StoredOfFileValue(srgb[k] * kLargestFileValue);
    }
}

} // namespace

std::optional<std::string> RampRangeRefusal(int first, int last) {
    if (first >= last)
        return "The first entry of a ramp must lie below its last.";
    if (first < 0 || last > kPaletteSize - 1)
        return "A ramp's entries must lie within 0..255.";
    if (last - first < 2)
        return "A ramp needs at least 3 entries: its two ends and one between them.";
    return std::nullopt;
}

void RampPalette(Palette& palette, int first, int last, RampSpace space) {
    if (RampRangeRefusal(first, last))
        return;
    if (space == RampSpace::Rgb)
        RampInRgb(palette, first, last);
    else
        RampInOkLab(palette, first, last);
}

} // namespace tintory
