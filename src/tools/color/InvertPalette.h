#pragma once
// Invert: the entries of a range become their photographic negative, each
// channel turned over on the game's 6-bit scale.

#include "tools/ColorTables.h"
#include "tools/color/ColorRange.h"

namespace tintory {

// Each channel c of an entry in `entries` becomes 4 x (63 - b), b being the
// byte the palette file holds for c: c / 4 rounded half to even and held to
// 0..63, as the file is written (a file byte above 63 counts as 63). So a
// channel read from a file (a multiple of 4 up to 252) becomes 252 - c, and
// inverting twice gives the file's bytes back; a value a tool made between
// the steps of 4 (the 85 of a grey) turns over with its file byte (85 is
// written as 21 and becomes 4 x 42 = 168). The part of the range outside
// 0..255 is passed over, and a first entry above the last changes nothing.
void InvertPalette(Palette& palette, const ColorRange& entries);

} // namespace tintory
