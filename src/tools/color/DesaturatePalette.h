#pragma once
// Desaturate: the entries of a range move towards the grey of the plain mean
// of their three channels, by an amount in per cent.

#include "tools/ColorTables.h"
#include "tools/ReservedColors.h"

namespace tintory {

struct DesaturateParameters {
    // The entries, both ends included; the part outside 0..255 is passed over,
    // and a first entry above the last changes nothing. The default leaves the
    // special colours 0..31 alone.
    int first = kFirstOrdinaryColor;
    int last = kPaletteSize - 1;
    // 0..100: how far each channel goes from its value to the grey.
    int amount = 100;
};

// The grey of an entry is (R + G + B) / 3 rounded, the three channels weighing
// the same, so it need not be a multiple of 4: (252, 0, 4) has the grey 85.
// Each channel c of an entry in the range becomes c + (grey - c) x amount / 100,
// worked out in whole numbers and rounded half to even, so amount 100 gives
// the grey itself and 50 gives (252, 0, 4) -> (168, 42, 44) (the 42.5 of green
// rounds to 42). Kept to 0..255 (ToolChannel): a file's channels above 255
// give a grey of at most 255, and a channel above 255 becomes 255 at most.
void DesaturatePalette(Palette& palette, const DesaturateParameters& parameters);

} // namespace tintory
