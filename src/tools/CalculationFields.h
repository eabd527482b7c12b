#pragma once
// The four range fields of the colour map calculation dialog, read when
// "&Calculate" is pressed.

#include "tools/ColorMapCalculation.h"

#include <string>
#include <string_view>

namespace tintory {

// The message shown when the starting light lies above the end light; tintory-cli
// calc begins its refusal with it.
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
// NumberAtStart (no number reads as 0), then through ClampCalculationRange,
// the rule tintory-cli calc applies too. A refused range (a starting light
// above the end light) leaves `parameters` as it was. A starting colour above
// the end colour is accepted and computes no colour.
CalculationRangeOutcome ReadCalculationRange(const CalculationFieldTexts& texts,
                                             CalculationParameters& parameters);

} // namespace tintory
