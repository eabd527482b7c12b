#pragma once
// The values the palette and colour map files hold, and how the document's
// values are written as them: one rule for the files, the document and the
// colours given to paint programs.

#include "tools/ColorTables.h"

#include <cstdint>

namespace tintory {

// The largest byte the game shows as it is: a palette file byte above 63 is
// outside its 6-bit channels.
constexpr int kLargestGameByte = 63;

// The byte a palette file holds for a `Palette` value: a quarter of it rounded
// half to even. A value of 0..255, the values tools give, is written as 0..63
// (253, 254 and 255 as 63); a value above 255, a file byte above 63 as it was
// read, is written back as that byte (1020 as 255), so a file read and written
// back is the same for every byte.
uint8_t PaletteFileByte(int16_t value);
// The tables as the files hold them: every palette value the one its file
// byte reads back as (four times the byte), every colour map entry 0..255.
// Kept in the document after every change, so a tool run on a document not
// yet saved sees exactly what it would see after Save and reopen.
Palette AsStoredPalette(const Palette& palette);
ColorMap AsStoredColorMap(const ColorMap& colorMap);
// A colour map entry as its file byte: 0..255.
uint8_t ColorMapFileByte(int value);

} // namespace tintory
