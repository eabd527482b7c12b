#pragma once
// Desaturate: every palette entry becomes the grey of the plain mean of its
// three channels.

#include "tools/ColorTables.h"

namespace tintory {

// All 256 entries, the special colours 0..31 included; the three channels
// weigh the same. The grey is (R + G + B) / 3 rounded, so it need not be a
// multiple of 4: (252, 0, 4) becomes (85, 85, 85). Kept to 0..255 (ToolChannel):
// a file's channels above 255 give a grey of at most 255.
void DesaturatePalette(Palette& palette);

} // namespace tintory
