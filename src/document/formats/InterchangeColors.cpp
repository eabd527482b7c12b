#include "document/formats/InterchangeColors.h"

#include "document/formats/DocumentFiles.h"

#include <algorithm>

namespace tintory {

int EightBitChannel(int fileValue) {
    const int value = std::clamp(fileValue, 0, kLargestGameByte);
    return (value << 2) | (value >> 4);
}

int FileValueOfChannel(int channel) {
    return std::clamp(channel, 0, 255) >> 2;
}

ColorList InterchangeColorsOfPalette(const Palette& palette) {
    ColorList colors;
    colors.reserve(kPaletteSize);
    for (int c = 0; c < kPaletteSize; ++c)
        colors.push_back({EightBitChannel(PaletteFileByte(palette(c, Red))),
                          EightBitChannel(PaletteFileByte(palette(c, Green))),
                          EightBitChannel(PaletteFileByte(palette(c, Blue)))});
    return colors;
}

int ChannelsAboveSixBits(const Palette& palette) {
    int count = 0;
    for (const auto& entry : palette.entries)
        for (const int16_t channel : entry)
            count += PaletteFileByte(channel) > kLargestGameByte ? 1 : 0;
    return count;
}

Palette PaletteOfInterchangeColors(const ColorList& colors) {
    Palette palette; // entries without a colour stay black
    const int count = std::min(int(colors.size()), kPaletteSize);
    for (int c = 0; c < count; ++c) {
        palette(c, Red) = int16_t(4 * FileValueOfChannel(colors[c].red));
        palette(c, Green) = int16_t(4 * FileValueOfChannel(colors[c].green));
        palette(c, Blue) = int16_t(4 * FileValueOfChannel(colors[c].blue));
    }
    return palette;
}

} // namespace tintory
