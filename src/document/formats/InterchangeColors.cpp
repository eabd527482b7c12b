/*
 * Converts colours between the 6-bit values of game files, 8-bit channels and hex text. Everything
 * goes through one pair of channel conversions, which give back every file value from 0 to 63
 * unchanged after a round trip. Palette values are four times the file byte, hence the factor 4
 * and the calls to PaletteFileByte.
 */
#include "document/formats/InterchangeColors.h"

#include "document/formats/FileValues.h"

#include <algorithm>
#include <cstdio>

namespace tintory {

int EightBitChannel(int fileValue) {
    const int value = std::clamp(fileValue, 0, kLargestGameByte);
    // Repeating the top two bits at the bottom spreads 0..63 over the full range: 63 gives 252 + 3
    // = 255, 32 gives 128 + 2 = 130.
    return (value << 2) | (value >> 4);
}

int FileValueOfChannel(int channel) {
    return std::clamp(channel, 0, 255) >> 2;
}

std::string HexColorText(const std::array<int, kChannelCount>& fileValues) {
    // Exactly "#", six digits and the NUL; the clamped channels never need a third digit.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", EightBitChannel(fileValues[Red]),
                  EightBitChannel(fileValues[Green]), EightBitChannel(fileValues[Blue]));
    return text;
}

std::optional<std::array<int, kChannelCount>> FileValuesOfHexColor(const std::string& text) {
    const std::size_t start = !text.empty() && text[0] == '#' ? 1 : 0;
    // The exact length makes every index in the loop below valid.
    if (text.size() != start + 6)
        return std::nullopt;
    const auto digit = [](char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    std::array<int, kChannelCount> values{};
    for (int k = 0; k < kChannelCount; ++k) {
        const int high = digit(text[start + 2 * std::size_t(k)]);
        const int low = digit(text[start + 2 * std::size_t(k) + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // "#ff8000" has the channels 255, 128 and 0, which become 63, 32 and 0.
        values[std::size_t(k)] = FileValueOfChannel(16 * high + low);
    }
    return values;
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

// Counts channels, not colours. These are the ones InterchangeColorsOfPalette flattens to 255.
int ChannelsAboveSixBits(const Palette& palette) {
    int count = 0;
    for (const auto& entry : palette.entries)
        for (const int16_t channel : entry)
            count += PaletteFileByte(channel) > kLargestGameByte ? 1 : 0;
    return count;
}

Palette PaletteOfInterchangeColors(const ColorList& colors) {
    Palette palette; // entries without a colour stay black
    // Colours beyond the palette's size are dropped.
    const int count = std::min(int(colors.size()), kPaletteSize);
    for (int c = 0; c < count; ++c) {
        palette(c, Red) = int16_t(4 * FileValueOfChannel(colors[c].red));
        palette(c, Green) = int16_t(4 * FileValueOfChannel(colors[c].green));
        palette(c, Blue) = int16_t(4 * FileValueOfChannel(colors[c].blue));
    }
    return palette;
}

} // namespace tintory
