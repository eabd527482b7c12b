/*
 * Draws solid colours into a caller's pixels and converts palette entries to drawing colours.
 * Boxes and rows go through CoveredSpan, single pixels through PixelPosition; both clip in double
 * before converting to int, so coordinates far outside the picture never overflow.
 */
#include "tools/picture/PixelBuffer.h"

#include "tools/Numbers.h"

#include <algorithm>
#include <cmath>

namespace tintory {

namespace {

int ClampChannel(int value) {
    return std::clamp(value, 0, 255);
}

// The half-open pixel span [first, last) that the coordinates from a to b
// touch, at least one pixel wide, clipped to 0..size.
struct Span {
    int first;
    int last;
};
// From 2.3 to 4.1 gives [2, 5). From 3 to 3 floor and ceil agree, and first + 1 widens the empty
// span to [3, 4).
Span CoveredSpan(double a, double b, int size) {
    const double first = std::floor(std::min(a, b));
    const double last = std::max(std::ceil(std::max(a, b)), first + 1.0);
    const double clippedFirst = std::max(first, 0.0);
    const double clippedLast = std::min(last, double(size));
    if (!(clippedFirst < clippedLast)) // also refuses NaN
        return {0, 0};
    return {int(clippedFirst), int(clippedLast)};
}

bool PixelPosition(const PixelBuffer& buffer, double x, double y, int& column, int& row) {
    // The range test must precede the casts: int() truncates towards zero, so -0.5 would otherwise
    // land in column 0.
    if (!(x >= 0.0 && x < double(buffer.width) && y >= 0.0 && y < double(buffer.height)))
        return false;
    column = int(x);
    row = int(y);
    return true;
}

} // namespace

DrawingColor PaletteDrawingColor(const Palette& palette, int entry) {
    return MakeDrawingColor(ClampChannel(palette(entry, Red)), ClampChannel(palette(entry, Green)),
                            ClampChannel(palette(entry, Blue)));
}

Palette WidenedPalette(const Palette& palette) {
    constexpr int kLargestFileByte = 63;
    Palette widened;
    for (int i = 0; i < kPaletteSize; ++i)
        for (int k = 0; k < kChannelCount; ++k) {
            const int fileByte =
                std::clamp(int(RoundHalfEven(palette(i, k) / 4.0)), 0, kLargestFileByte);
            // Copying the top two of the six bits into the bottom stretches 0..63 over 0..255: a
            // value of 128 gives file byte 32 and then 128 | 2 = 130, and 252 gives 63 and then
            // 255.
            widened(i, k) = int16_t(fileByte << 2 | fileByte >> 4);
        }
    return widened;
}

void FillAll(const PixelBuffer& buffer, DrawingColor color) {
    const uint32_t pixel = PixelOf(color);
    // Goes row by row because stride may exceed width; the pixels between the rows' ends and the
    // next starts are left alone.
    for (int y = 0; y < buffer.height; ++y)
        std::fill_n(buffer.row(y), buffer.width, pixel);
}

void FillBox(const PixelBuffer& buffer, double x1, double y1, double x2, double y2,
             DrawingColor color) {
    const Span columns = CoveredSpan(x1, x2, buffer.width);
    const Span rows = CoveredSpan(y1, y2, buffer.height);
    const uint32_t pixel = PixelOf(color);
    for (int y = rows.first; y < rows.last; ++y)
        std::fill(buffer.row(y) + columns.first, buffer.row(y) + columns.last, pixel);
}

// Passing y twice relies on CoveredSpan's one-pixel minimum: both 5 and 5.5 fill just row 5.
void DrawRow(const PixelBuffer& buffer, double x1, double x2, double y, DrawingColor color) {
    FillBox(buffer, x1, y, x2, y, color);
}

void SetPixel(const PixelBuffer& buffer, double x, double y, DrawingColor color) {
    int column = 0;
    int row = 0;
    if (PixelPosition(buffer, x, y, column, row))
        buffer.row(row)[column] = PixelOf(color);
}

DrawingColor ReadPixel(const PixelBuffer& buffer, double x, double y) {
    int column = 0;
    int row = 0;
    if (!PixelPosition(buffer, x, y, column, row))
        return kNoColor;
    return ColorOfPixel(buffer.row(row)[column]);
}

} // namespace tintory
