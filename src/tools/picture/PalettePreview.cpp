/*
 * Fills one box per palette entry, row by row, relying on FillBox to clip cells that a small
 * picture cannot hold.
 */
#include "tools/picture/PalettePreview.h"

#include "tools/picture/ViewDrawing.h"

namespace tintory {

void DrawPalettePreview(const PixelBuffer& buffer, const Palette& palette) {
    for (int entry = 0; entry < kPaletteSize; ++entry) {
        // Entry 37 is in column 5, row 1, so its box runs from (90, 18) up to (108, 36).
        const int left = kPreviewCellSize * (entry % kPaletteViewColumns);
        const int top = kPreviewCellSize * (entry / kPaletteViewColumns);
        FillBox(buffer, left, top, left + kPreviewCellSize, top + kPreviewCellSize,
                PaletteDrawingColor(palette, entry));
    }
}

} // namespace tintory
