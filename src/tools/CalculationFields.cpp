#include "tools/CalculationFields.h"

#include "tools/Numbers.h"

#include <algorithm>

namespace tintory {

namespace {

double ClampedNumber(std::string_view text, int last) {
    return std::clamp(NumberAtStart(text), 0.0, double(last));
}

int WholeNumber(double value) {
    return int(RoundHalfEven(value));
}

} // namespace

CalculationRangeOutcome ReadCalculationRange(const CalculationFieldTexts& texts,
                                             CalculationParameters& parameters) {
    const double firstColor = ClampedNumber(texts.firstColor, kPaletteSize - 1);
    const double lastColor = ClampedNumber(texts.lastColor, kPaletteSize - 1);
    const double firstLight = ClampedNumber(texts.firstLight, kLightCount - 1);
    const double lastLight = ClampedNumber(texts.lastLight, kLightCount - 1);
    if (firstLight > lastLight)
        return {false, kInvalidLightRange};
    parameters.firstColor = WholeNumber(firstColor);
    parameters.lastColor = WholeNumber(lastColor);
    parameters.firstLight = WholeNumber(firstLight);
    parameters.lastLight = WholeNumber(lastLight);
    return {true, {}};
}

} // namespace tintory
