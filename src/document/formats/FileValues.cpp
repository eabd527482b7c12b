#include "document/formats/FileValues.h"

#include "tools/Numbers.h"

#include <algorithm>

namespace tintory {

uint8_t PaletteFileByte(int16_t value) {
    // 253..255 would round to 64, which the game shows as black: a value a
    // tool gives is written as 63 at most. Above that lie only file bytes
    // above 63, which go back as they were read.
    const double quarter = RoundHalfEven(value / 4.0);
    if (value <= kLargestToolChannel)
        return uint8_t(std::clamp(quarter, 0.0, double(kLargestGameByte)));
    return uint8_t(std::clamp(quarter, 0.0, 255.0));
}

Palette AsStoredPalette(const Palette& palette) {
    Palette stored;
    for (int c = 0; c < kPaletteSize; ++c)
        for (int k = 0; k < kChannelCount; ++k)
            stored(c, k) = int16_t(4 * PaletteFileByte(palette(c, k)));
    return stored;
}

ColorMap AsStoredColorMap(const ColorMap& colorMap) {
    ColorMap stored;
    for (int l = 0; l < kLightCount; ++l)
        for (int c = 0; c < kPaletteSize; ++c)
            stored(l, c) = int16_t(ColorMapFileByte(colorMap(l, c)));
    return stored;
}

uint8_t ColorMapFileByte(int value) {
    return uint8_t(std::clamp(value, 0, 255));
}

} // namespace tintory
