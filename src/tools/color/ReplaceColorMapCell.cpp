#include "tools/color/ReplaceColorMapCell.h"

#include "tools/Numbers.h"

namespace tintory {

namespace {

// Below 0 is refused as typed (-0.4 is refused); above, a number passes when it
// rounds to at most `last` (255.4 passes as 255, 255.6 is refused).
bool InRange(double value, double last) {
    return value >= 0 && RoundHalfEven(value) <= last;
}

} // namespace

ReplaceOutcome ReplaceColorMapCell(ColorMap& colorMap, std::string_view colourText,
                                   std::string_view lightText, std::string_view indexText) {
    const double colour = NumberAtStart(colourText);
    const double light = NumberAtStart(lightText);
    const double index = NumberAtStart(indexText);
    if (!InRange(colour, kPaletteSize - 1) || !InRange(light, kLightCount - 1) ||
        !InRange(index, kPaletteSize - 1))
        return {false, kIllegalInputValues};
    colorMap(int(RoundHalfEven(light)), int(RoundHalfEven(colour))) = int16_t(RoundHalfEven(index));
    return {true, {}};
}

} // namespace tintory
