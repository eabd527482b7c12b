#include "tools/picture/ViewDrawing.h"

#include "tools/color/ColorMapDifference.h"

#include <algorithm>
#include <cmath>

namespace tintory {

namespace {

constexpr int kGlyphWidth = 4;
constexpr int kGlyphHeight = 5;
constexpr int kDigitAdvance = 5;
constexpr int kDarkestChannelSum = 284; // the brightest colour that still takes white text

void DrawIndexNumber(const PixelBuffer& buffer, int index, float cellX, float cellY,
                     DrawingColor color, const DigitGlyphTable& glyphs) {
    const std::string digits = std::to_string(index);
    for (size_t k = 0; k < digits.size(); ++k) {
        const std::string& glyph = glyphs[digits[k] - '0'];
        const float left = cellX + 1 + float(kDigitAdvance * k);
        for (int row = 0; row < kGlyphHeight; ++row) {
            for (int column = 0; column < kGlyphWidth; ++column) {
                const size_t at = size_t(kGlyphWidth * row + column);
                if (at < glyph.size() && glyph[at] == 'X')
                    SetPixel(buffer, left + float(column), cellY + 1 + float(row), color);
            }
        }
    }
}

} // namespace

void DrawPaletteView(const PixelBuffer& buffer, const Palette& palette, bool showIndexNumbers,
                     const DigitGlyphTable& glyphs) {
    const float w = float(buffer.width) / kPaletteViewColumns;
    const float h = float(buffer.height) / kPaletteViewRows;
    for (int r = 0; r < kPaletteViewRows; ++r) {
        for (int c = 0; c < kPaletteViewColumns; ++c) {
            const int i = kPaletteViewColumns * r + c;
            const float x = std::floor(w * float(c));
            const float y = std::floor(h * float(r));
            FillBox(buffer, x, y, x + w, y + h, PaletteDrawingColor(palette, i));
            if (showIndexNumbers) {
                const int grey = ContrastLevel(palette, i);
                DrawIndexNumber(buffer, i, x, y, MakeDrawingColor(grey, grey, grey), glyphs);
            }
        }
    }
}

void DrawColorMapView(const PixelBuffer& buffer, const ColorMap& colorMap, const Palette& palette) {
    const float w = float(buffer.width) / kPaletteSize;
    const float h = float(buffer.height) / kLightCount;
    for (int l = 0; l < kLightCount; ++l) {
        for (int c = 0; c < kPaletteSize; ++c) {
            const float x = std::floor(w * float(c));
            const float y = std::floor(h * float(l));
            FillBox(buffer, x, y, x + w, y + h, PaletteDrawingColor(palette, colorMap(l, c)));
        }
    }
}

void MarkDifferingCells(const PixelBuffer& buffer, const ColorMap& colorMap, const ColorMap& other,
                        const Palette& palette) {
    const float w = float(buffer.width) / kPaletteSize;
    const float h = float(buffer.height) / kLightCount;
    const float dotWidth = std::max(1.0f, std::floor(w / 3));
    const float dotHeight = std::max(1.0f, std::floor(h / 2));
    for (const CellDifference& cell : DifferingCells(colorMap, other)) {
        const float x = std::floor(w * float(cell.colour));
        const float y = std::floor(h * float(cell.light));
        const float right = std::floor(w * float(cell.colour + 1));
        const float bottom = std::floor(h * float(cell.light + 1));
        // Whole-pixel corners, centred in the cell's own pixels.
        const float left = x + std::floor((right - x - dotWidth) / 2);
        const float top = y + std::floor((bottom - y - dotHeight) / 2);
        const int grey = ContrastLevel(palette, cell.here);
        FillBox(buffer, left, top, left + dotWidth, top + dotHeight,
                MakeDrawingColor(grey, grey, grey));
    }
}

int ContrastLevel(int red, int green, int blue) {
    return red + green + blue <= kDarkestChannelSum ? 255 : 0;
}

int ContrastLevel(const Palette& palette, int entry) {
    return ContrastLevel(palette(entry, Red), palette(entry, Green), palette(entry, Blue));
}

} // namespace tintory
