/*
 * Turns the text of range fields into numbers a tool can run with. The calculation's range goes
 * through a shared clamping rule that can refuse it, while the haze and filter ranges are only
 * rounded and clamped, so reading them cannot fail.
 */
#include "tools/fields/RangeFields.h"

#include "tools/Numbers.h"
#include <algorithm>

namespace tintory {

CalculationRangeOutcome ReadCalculationRange(const CalculationFieldTexts& texts,
                                             CalculationParameters& parameters) {
    const std::optional<CalculationRange> range =
        ClampCalculationRange({NumberAtStart(texts.firstColor), NumberAtStart(texts.lastColor),
                               NumberAtStart(texts.firstLight), NumberAtStart(texts.lastLight)});
    if (!range)
        return {false, kInvalidLightRange};
    // Reached only with an accepted range, so a refusal changes nothing in the parameters.
    SetCalculationRange(parameters, *range);
    return {true, {}};
}

int WholeNumberAtStart(std::string_view text, int lowest, int highest) {
    // Clamped while still a double: a value beyond int (or infinite) must not be converted.
    const double rounded = RoundHalfEven(NumberAtStart(text));
    // Both bounds are ints, so the clamped value fits the conversion.
    return int(std::clamp(rounded, double(lowest), double(highest)));
}

ColorRange ReadColorRange(std::string_view firstText, std::string_view lastText) {
    return {WholeNumberAtStart(firstText, kLowestRangeEnd, kHighestRangeEnd),
            WholeNumberAtStart(lastText, kLowestRangeEnd, kHighestRangeEnd)};
}

} // namespace tintory
