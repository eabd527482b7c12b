#pragma once
// Range fields read into a tool's parameters when its dialog's button is
// pressed: the four fields of the colour map calculation, and the whole-number
// colour ranges of the distance haze and the zero-light filter.

#include "tools/color/ColorMapCalculation.h"
#include "tools/color/ColorRange.h"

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

// The number at the start of the text (NumberAtStart: no number reads as 0),
// rounded half to even and held within lowest..highest, so "2.5" reads as 2,
// "6.5" as 6, "1e99" as `highest` and "-1e99" as `lowest`.
int WholeNumberAtStart(std::string_view text, int lowest, int highest);

// The "Starting color" and "End color" fields of the haze and filter dialogs:
// each end read with WholeNumberAtStart within kLowestRangeEnd..kHighestRangeEnd,
// the ends tintory-cli's --colors accepts. Neither end is clamped to the
// palette nor checked against the other.
ColorRange ReadColorRange(std::string_view firstText, std::string_view lastText);

} // namespace tintory
