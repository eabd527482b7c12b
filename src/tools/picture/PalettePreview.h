#pragma once
// The open dialog's preview of a palette file: entry i as an 18 x 18 pixel box
// at column i % 32 and row i / 32, the 32 x 8 cells in the top-left corner of
// the picture. Only the cells are drawn; the rest of the picture stays as it was.

#include "tools/ColorTables.h"
#include "tools/picture/PixelBuffer.h"

namespace tintory {

constexpr int kPreviewCellSize = 18;

void DrawPalettePreview(const PixelBuffer& buffer, const Palette& palette);

} // namespace tintory
