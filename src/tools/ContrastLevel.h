#pragma once
// The grey of digits and label text drawn over a colour: white over dark
// colours, black over light ones.

#include "tools/ColorTables.h"

namespace tintory {

// 255 (white) when red + green + blue is at most 284, else 0 (black).
int ContrastLevel(int red, int green, int blue);
// The same rule for the stored channels of one palette entry (0..255).
int ContrastLevel(const Palette& palette, int entry);

} // namespace tintory
