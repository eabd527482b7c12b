/*
 * Draws a palette, and below it a colour map when there is one, into a single picture.
 * DocumentPicture sizes and blackens the image, then has each view drawn through a window that
 * PictureRows opens on the image's own pixels. Scaling comes last, so the views are drawn at one
 * size only.
 */
#include "cli/DocumentPicture.h"

#include "document/DigitGlyphTable.h"
#include "document/DocumentState.h"
#include "tools/ViewDrawing.h"

namespace tintory::cli {

PixelBuffer PictureRows(QImage& image, int top, int height) {
    // The stride counts 32-bit pixels, hence the division by 4. The result points into the image,
    // which must outlive it.
    const int stride = int(image.bytesPerLine() / 4);
    return {reinterpret_cast<uint32_t*>(image.bits()) + std::ptrdiff_t(top) * stride, image.width(),
            height, stride};
}

QImage DocumentPicture(const Palette& palette, const std::optional<ColorMap>& colorMap, int scale) {
    const int height =
        kPalettePictureHeight + (colorMap ? kPictureBand + kColorMapPictureHeight : 0);
    QImage picture(kPictureWidth, height, QImage::Format_RGB32);
    // A new QImage holds undefined pixels; this fill also makes the black band, which nothing
    // draws later.
    picture.fill(Qt::black);
    DrawPaletteView(PictureRows(picture, 0, kPalettePictureHeight), palette, true,
                    ToDigitGlyphTable(StandardDigitGlyphs()));
    if (colorMap)
        DrawColorMapView(
            PictureRows(picture, kPalettePictureHeight + kPictureBand, kColorMapPictureHeight),
            *colorMap, palette);
    if (scale == 1)
        return picture;
    // The fast transformation picks the nearest pixel without blending, so the cells keep sharp
    // edges and exact colours.
    return picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace tintory::cli
