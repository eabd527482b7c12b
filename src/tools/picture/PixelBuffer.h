#pragma once
// A plain picture in memory and the few drawing operations every picture of the
// program is made of. The pixels are 32-bit 0xFFRRGGBB words, row by row, the
// layout of QImage::Format_RGB32, so a window can draw straight into its image
// and the command-line tool into a picture it saves, with the same code.
//
// Coordinates are pixels and may be fractional: a pixel (x, y) is the one whose
// square [floor(x), floor(x) + 1) x [floor(y), floor(y) + 1) holds the point.
// A box covers every pixel its corners' rectangle touches, from floor(left) up
// to but not including ceil(right) (at least one pixel), so boxes whose corners
// are whole numbers and meet, tile the picture without gaps or overlaps.
// Everything outside the picture is clipped.

#include "tools/ColorTables.h"
#include "tools/picture/DrawingColor.h"

#include <cstddef>
#include <cstdint>

namespace tintory {

// What reading a pixel outside a picture gives.
constexpr DrawingColor kNoColor = -1;

// The colour of a palette entry; channels above 255 (a malformed file can give
// up to 1020) are drawn as 255 and channels below 0 as 0.
DrawingColor PaletteDrawingColor(const Palette& palette, int entry);

// The palette as the pictures written to files show it: each channel's file
// byte b (the value / 4, halves to even, at most 63) widened to 8 bits as
// (b << 2) | (b >> 4), as export writes it, so that 63 is 255. The views on
// screen show the values themselves (4 x b).
Palette WidenedPalette(const Palette& palette);

constexpr uint32_t PixelOf(DrawingColor color) {
    const RgbColor rgb = SplitColor(color);
    return 0xFF000000u | uint32_t(rgb.red) << 16 | uint32_t(rgb.green) << 8 | uint32_t(rgb.blue);
}
constexpr DrawingColor ColorOfPixel(uint32_t pixel) {
    return MakeDrawingColor(int(pixel >> 16 & 0xFF), int(pixel >> 8 & 0xFF), int(pixel & 0xFF));
}

// A view onto pixels owned by someone else (a QImage, a std::vector).
struct PixelBuffer {
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0; // pixels from the start of one row to the start of the next

    uint32_t* row(int y) const { return pixels + std::ptrdiff_t(y) * stride; }
};

// The pixels of an image held as 32-bit 0xFFRRGGBB words (a QImage of
// Format_RGB32), given by anything with bits(), width(), height() and
// bytesPerLine(). Through a const image the pixels may only be read.
template <typename Image> PixelBuffer PixelsOf(Image& image) {
    auto* bytes = const_cast<unsigned char*>(static_cast<const unsigned char*>(image.bits()));
    return {reinterpret_cast<uint32_t*>(bytes), int(image.width()), int(image.height()),
            int(image.bytesPerLine() / 4)};
}

void FillAll(const PixelBuffer& buffer, DrawingColor color);
// The box with corners (x1, y1) and (x2, y2), in either order.
void FillBox(const PixelBuffer& buffer, double x1, double y1, double x2, double y2,
             DrawingColor color);
// The pixels of row y from x1 to x2, as a box one pixel high.
void DrawRow(const PixelBuffer& buffer, double x1, double x2, double y, DrawingColor color);
void SetPixel(const PixelBuffer& buffer, double x, double y, DrawingColor color);
// kNoColor outside the picture.
DrawingColor ReadPixel(const PixelBuffer& buffer, double x, double y);

} // namespace tintory
