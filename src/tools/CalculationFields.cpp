/*
 * Turns the four texts into numbers, has them checked together as one range and stores that range
 * only if it is accepted.
 */
#include "tools/CalculationFields.h"

#include "tools/Numbers.h"

namespace tintory {

CalculationRangeOutcome ReadCalculationRange(const CalculationFieldTexts& texts,
                                             CalculationParameters& parameters) {
    const std::optional<CalculationRange> range =
        ClampCalculationRange({NumberAtStart(texts.firstColor), NumberAtStart(texts.lastColor),
                               NumberAtStart(texts.firstLight), NumberAtStart(texts.lastLight)});
    if (!range)
        return {false, kInvalidLightRange};
    // A refusal has already returned above, so the parameters are never left half changed.
    SetCalculationRange(parameters, *range);
    return {true, {}};
}

} // namespace tintory
