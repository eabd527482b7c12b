#pragma once
// The picture of a palette, and optionally its colour map, that a modder posts
// to show them: the palette as the 32 x 8 grid of 16 x 16 cells with index
// numbers, and below it, after an 8-pixel black band, the colour map as 256
// columns of 2 pixels by 32 light rows of 4 pixels, light 0 at the top. The
// same drawing as the editor's views, in the colours widened as export writes
// them (WidenedPalette). The command-line tool's render and the
// editor's File > Export picture both save it (document/DocumentPictureFile.h).

#include "tools/ColorTables.h"
#include "tools/picture/PixelBuffer.h"
#include "tools/picture/ViewDrawing.h"

namespace tintory {

constexpr int kPictureWidth = 512;
constexpr int kPalettePictureHeight = 128;
constexpr int kPictureBand = 8;
constexpr int kColorMapPictureHeight = 128;

// kPalettePictureHeight alone, or with the band and the colour map below it.
int DocumentPictureHeight(bool withColorMap);

// Draws the whole picture into `buffer`, kPictureWidth x
// DocumentPictureHeight(colorMap != nullptr) pixels.
void DrawDocumentPicture(const PixelBuffer& buffer, const Palette& palette,
                         const ColorMap* colorMap, const DigitGlyphTable& glyphs);

} // namespace tintory
