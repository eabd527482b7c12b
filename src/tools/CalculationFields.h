#pragma once
// The four range fields of the colour map calculation dialog, read when
// "&Calculate" is pressed.

#include "tools/ColorMapCalculation.h"

#include <string>
#include <string_view>

namespace tintory {

// The message shown when the starting light lies above the end light.
inline constexpr char kInvalidLightRange[] = "Invalid light range!";

struct CalculationFieldTexts {
    std::string_view firstColor; // "Starting color"
    std::string_view lastColor;  // "End color"
    std::string_view firstLight; // "Starting light"
    std::string_view lastLight;  // "End light"
};

struct CalculationRangeOutcome {
    bool accepted = false;
    std::string refusal; // the message to show when not accepted
};

// Reads the four texts into the range of `parameters`: each text with
// NumberAtStart (no number reads as 0), colours clamped to 0..255 and lights
// to 0..31. A starting light above the end light, compared after the clamp and
// before rounding, is refused and leaves `parameters` as it was. Accepted
// values are taken to the nearest whole number, halves to even: the
// calculation works on whole colours and lights, 12.5 as 12 and 13.5 as 14.
// A starting colour above the end colour is accepted and computes no colour.
CalculationRangeOutcome ReadCalculationRange(const CalculationFieldTexts& texts,
                                             CalculationParameters& parameters);

} // namespace tintory
