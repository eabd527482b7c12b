#pragma once
// The colours that palettes exchange with paint programs: 8 bits a channel.
// A palette file holds 6-bit values 0..63, so every conversion goes through the
// file's value: an 8-bit channel keeps its six high bits, and a 6-bit value is
// widened by repeating its high bits below it (0 -> 0, 32 -> 130, 63 -> 255).
// Widening and then narrowing gives every 6-bit value back unchanged.

#include "tools/ColorTables.h"
#include "tools/picture/DrawingColor.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tintory {

// Colours of 8-bit channels in palette order; at most kPaletteSize of them.
using ColorList = std::vector<RgbColor>;

// (x << 2) | (x >> 4). A file value above 63, which no 8-bit channel can hold,
// is widened as 63.
int EightBitChannel(int fileValue);
// The file value 0..63 of an 8-bit channel 0..255: channel >> 2.
int FileValueOfChannel(int channel);

// Three file values 0..63 (red, green, blue) as paint programs write a colour,
// "#rrggbb" in lower case, each channel its EightBitChannel: (63, 32, 0) gives
// "#ff8200".
std::string HexColorText(const std::array<int, kChannelCount>& fileValues);
// The file values of a colour written "#rrggbb" (the "#" may be left out, the
// digits in either case): the FileValueOfChannel of each byte, so every text
// HexColorText writes gives its values back. Any other text gives nothing.
std::optional<std::array<int, kChannelCount>> FileValuesOfHexColor(const std::string& text);

// The 256 entries of `palette`, each channel the widened value of its file byte.
ColorList InterchangeColorsOfPalette(const Palette& palette);
// How many channels of `palette` have a file byte above 63, which
// InterchangeColorsOfPalette gives as 255: they do not come back on import.
int ChannelsAboveSixBits(const Palette& palette);
// A palette of the given colours (at most 256) followed by black entries.
Palette PaletteOfInterchangeColors(const ColorList& colors);

} // namespace tintory
