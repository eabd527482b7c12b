#include "tools/picture/DocumentPicture.h"

namespace tintory {

namespace {

// The rows from `top` of `buffer`, `height` high, as a picture of their own.
PixelBuffer Band(const PixelBuffer& buffer, int top, int height) {
    return {buffer.row(top), buffer.width, height, buffer.stride};
}

} // namespace

int DocumentPictureHeight(bool withColorMap) {
    return kPalettePictureHeight + (withColorMap ? kPictureBand + kColorMapPictureHeight : 0);
}

void DrawDocumentPicture(const PixelBuffer& buffer, const Palette& palette,
                         const ColorMap* colorMap, const DigitGlyphTable& glyphs) {
    // A file's picture shows the colours widened, as export writes them.
    const Palette widened = WidenedPalette(palette);
    FillAll(buffer, MakeDrawingColor(0, 0, 0));
    DrawPaletteView(Band(buffer, 0, kPalettePictureHeight), palette, true, glyphs, &widened);
    if (colorMap)
        DrawColorMapView(Band(buffer, kPalettePictureHeight + kPictureBand, kColorMapPictureHeight),
                         *colorMap, widened);
}

} // namespace tintory
