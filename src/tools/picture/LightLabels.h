#pragma once
// The light numbers on the sheet of all 32 lights: each tile's number in its
// top left corner, white digits on a black box, drawn with a small digit font
// of the program's own, so the sheet is the same on every machine.

#include "tools/picture/PixelBuffer.h"

namespace tintory {

// Draws light L's number into the tile at column L % columns and row
// L / columns of a sheet of tiles of tileWidth x tileHeight pixels, the digits
// larger on larger tiles (one font pixel per 24 pixels of the tile's shorter
// side, at least 1 and at most 4).
void DrawLightLabels(const PixelBuffer& sheet, int tileWidth, int tileHeight, int columns,
                     int lights);

} // namespace tintory
