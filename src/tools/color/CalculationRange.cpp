/*
 * Clamps the four ends to the tables, refuses lights in the wrong order and rounds the rest, which
 * stay in bounds because the bounds are whole.
 */
#include "tools/color/CalculationRange.h"

#include "tools/ColorTables.h"
#include "tools/Numbers.h"

#include <algorithm>

namespace tintory {

namespace {

int WholeNumber(double value) {
    return int(RoundHalfEven(value));
}

} // namespace

std::optional<CalculationRange> ClampCalculationRange(const CalculationRangeEnds& ends) {
    const double highestColor = kPaletteSize - 1;
    const double highestLight = kLightCount - 1;
    const double firstColor = std::clamp(ends.firstColor, 0.0, highestColor);
    const double lastColor = std::clamp(ends.lastColor, 0.0, highestColor);
    const double firstLight = std::clamp(ends.firstLight, 0.0, highestLight);
    const double lastLight = std::clamp(ends.lastLight, 0.0, highestLight);
    // Lights 12.4 to 12 are refused although both would round to 12, while 40 to 35 pass because
    // both clamp to 31.
    if (firstLight > lastLight)
        return std::nullopt;
    return CalculationRange{WholeNumber(firstColor), WholeNumber(lastColor),
                            WholeNumber(firstLight), WholeNumber(lastLight)};
}

} // namespace tintory
