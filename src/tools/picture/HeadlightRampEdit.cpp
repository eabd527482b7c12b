/*
 * Builds, checks, edits and parses headlight ramps, which are passed by value or const reference
 * so that no call changes its caller's ramp. A pointer position becomes a step and light in
 * RampPointAt, and DragRampPoint makes a new ramp from such a pair by moving the neighbours along.
 * A typed value is instead tested by RampValueRefusal, which moves nothing. Text goes through
 * ParseRampText, which ends in RampFault, so a parsed ramp meets the same rule as one checked
 * directly.
 */
#include "tools/picture/HeadlightRampEdit.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace tintory {

HeadlightRamp QuarterRamp() {
    HeadlightRamp ramp{};
    for (int i = 0; i < kHeadlightRampSize; ++i)
        ramp[i] = uint8_t(i / 4);
    return ramp;
}

// Reports the first fault from step 0 upwards. Equal neighbours are allowed.
std::optional<std::string> RampFault(const HeadlightRamp& ramp) {
    for (int i = 0; i < kHeadlightRampSize; ++i) {
        if (ramp[i] > kRampLightTop)
            return "step " + std::to_string(i) + ": " + std::to_string(ramp[i]) + " is above 31";
        if (i > 0 && ramp[i] < ramp[i - 1])
            return "step " + std::to_string(i) + ": " + std::to_string(ramp[i]) +
                   " is below step " + std::to_string(i - 1) + "'s " + std::to_string(ramp[i - 1]);
    }
    return std::nullopt;
}

// `step` must lie in 0..127, as it indexes the ramp unchecked. Only the two neighbours are
// compared, so this vouches for the whole ramp only if the rest was already in order.
std::optional<std::string> RampValueRefusal(const HeadlightRamp& ramp, int step, int value) {
    const std::string at = "Step " + std::to_string(step) + ": ";
    if (value < 0 || value > kRampLightTop)
        return at + std::to_string(value) + " is outside 0..31.";
    if (step > 0 && value < ramp[step - 1])
        return at + std::to_string(value) + " is below step " + std::to_string(step - 1) + "'s " +
               std::to_string(ramp[step - 1]) + "; the ramp may not decrease.";
    if (step + 1 < kHeadlightRampSize && value > ramp[step + 1])
        return at + std::to_string(value) + " is above step " + std::to_string(step + 1) + "'s " +
               std::to_string(ramp[step + 1]) + "; the ramp may not decrease.";
    return std::nullopt;
}

HeadlightRamp DragRampPoint(const HeadlightRamp& ramp, int step, int value) {
    HeadlightRamp dragged = ramp;
    // The clamp has to come before the narrowing to a byte, or 260 would wrap round to 4.
    const auto light = uint8_t(std::clamp(value, 0, kRampLightTop));
    dragged[step] = light;
    // Steps holding 2, 4, 6, 8 with the second dragged to 7 become 2, 7, 7, 8. Neighbours already
    // on the right side of the new value keep theirs.
    for (int i = 0; i < step; ++i)
        dragged[i] = std::min(dragged[i], light);
    for (int i = step + 1; i < kHeadlightRampSize; ++i)
        dragged[i] = std::max(dragged[i], light);
    return dragged;
}

RampPoint RampPointAt(double x, double y, double width, double height, int top) {
    // Undoes RampCurve's scaling: in a plot 254 wide, x = 100 gives step 50. A plot without width
    // or height gives 0 on that axis instead of dividing by zero.
    const double stepAt = width > 0 ? x * (kHeadlightRampSize - 1) / width : 0;
    const double lightAt = height > 0 ? top * (1.0 - y / height) : 0;
    return {std::clamp(int(std::lround(stepAt)), 0, kHeadlightRampSize - 1),
            std::clamp(int(std::lround(lightAt)), 0, top)};
}

namespace {

// A word of the text as a message shows it: at most its first 16 characters,
// each byte that is not printable as '?', so a file of one huge word or of
// binary bytes is never echoed whole.
std::string ShownWord(const std::string& word) {
    constexpr size_t kLongestShown = 16;
    std::string shown = word.substr(0, kLongestShown);
    for (char& c : shown)
        if (!std::isprint(uint8_t(c)))
            c = '?';
    return word.size() > kLongestShown ? shown + "..." : shown;
}

} // namespace

RampText ParseRampText(const std::string& text) {
    HeadlightRamp ramp{};
    int count = 0;
    size_t at = 0;
    // The cast keeps bytes above 127 from reaching isspace as negative numbers, for which it is
    // undefined. Runs of separators are skipped whole, so "1,,2" holds two values, not three.
    const auto separator = [](char c) { return std::isspace(uint8_t(c)) || c == ','; };
    while (at < text.size()) {
        if (separator(text[at])) {
            ++at;
            continue;
        }
        size_t end = at;
        while (end < text.size() && !separator(text[end]))
            ++end;
        const std::string word = text.substr(at, end - at);
        if (!std::all_of(word.begin(), word.end(), [](char c) { return std::isdigit(uint8_t(c)); }))
            return {std::nullopt, "\"" + ShownWord(word) + "\" is not a whole number of 0..31"};
        // Must come before the store below, which would otherwise write a 129th value past the end
        // of the ramp.
        if (count == kHeadlightRampSize)
            return {std::nullopt, "more than 128 values"};
        // A word of more than three digits stands as 1000 without being converted, so std::stol
        // never meets a number too large for it and cannot throw.
        const long value = word.size() > 3 ? 1000 : std::stol(word);
        if (value > kRampLightTop)
            return {std::nullopt,
                    "step " + std::to_string(count) + ": " + ShownWord(word) + " is above 31"};
        ramp[count++] = uint8_t(value);
        at = end;
    }
    if (count != kHeadlightRampSize)
        return {std::nullopt, std::to_string(count) + " values where 128 are needed"};
    // Values above 31 were refused in the loop, so what is left to find here is a step below the
    // one before it.
    if (auto fault = RampFault(ramp))
        return {std::nullopt, *fault};
    return {ramp, ""};
}

} // namespace tintory
