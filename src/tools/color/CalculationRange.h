#pragma once
// The colours and lights the colour map calculation covers, and the one rule
// that turns the ends a user gives into them. The calculation dialog's four
// fields, tintory-cli calc's --colors and --lights, and the calculation's own
// guard all go through ClampCalculationRange.

#include <optional>

namespace tintory {

// Colours 0..255 and lights 0..31, both ends included. A first colour above
// the last is a valid range that computes no colour.
struct CalculationRange {
    int firstColor;
    int lastColor;
    int firstLight;
    int lastLight;
};

// The four ends as typed or given, before the rule.
struct CalculationRangeEnds {
    double firstColor;
    double lastColor;
    double firstLight;
    double lastLight;
};

// Colours are clamped to 0..255 and lights to 0..31. A starting light above
// the end light, compared after the clamp and before rounding, is refused:
// nothing is returned. Accepted ends are taken to the nearest whole number,
// halves to even, as the calculation works on whole colours and lights (12.5
// as 12, 13.5 as 14).
std::optional<CalculationRange> ClampCalculationRange(const CalculationRangeEnds& ends);

} // namespace tintory
