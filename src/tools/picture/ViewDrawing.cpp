/*
 * Paints the palette and colour map grids into a pixel buffer, and lays marks over them. A base
 * picture has to be drawn first, since it fills every cell; the difference dots, the selection
 * frame and the focus line then change only some pixels on top. All of them find a cell's edge as
 * the floor of a single-precision cell size times its column or row, so a change to that
 * arithmetic in one place would shift the marks off the cells. Nothing is remembered between
 * calls.
 */
#include "tools/picture/ViewDrawing.h"

#include "tools/ColorMapDifference.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tintory {

namespace {

constexpr int kGlyphWidth = 4;
constexpr int kGlyphHeight = 5;
// One more than the glyph width, which leaves an unlit pixel column between digits.
constexpr int kDigitAdvance = 5;
constexpr int kDarkestChannelSum = 284; // the brightest colour that still takes white text

// `index` must not be negative: each character of its decimal text picks a glyph by its distance
// from '0', and a minus sign would fall outside the table. For 37 in a cell at x = 50, the 3
// starts at pixel 51 and the 7 at 56.
void DrawIndexNumber(const PixelBuffer& buffer, int index, float cellX, float cellY,
                     DrawingColor color, const DigitGlyphTable& glyphs) {
    const std::string digits = std::to_string(index);
    for (size_t k = 0; k < digits.size(); ++k) {
        const std::string& glyph = glyphs[digits[k] - '0'];
        const float left = cellX + 1 + float(kDigitAdvance * k);
        for (int row = 0; row < kGlyphHeight; ++row) {
            for (int column = 0; column < kGlyphWidth; ++column) {
                const size_t at = size_t(kGlyphWidth * row + column);
                // A glyph string shorter than 20 characters leaves its remaining pixels unlit
                // instead of being read past its end.
                if (at < glyph.size() && glyph[at] == 'X')
                    SetPixel(buffer, left + float(column), cellY + 1 + float(row), color);
            }
        }
    }
}

} // namespace

void DrawPaletteView(const PixelBuffer& buffer, const Palette& palette, bool showIndexNumbers,
                     const DigitGlyphTable& glyphs, const Palette* fills) {
    const float w = float(buffer.width) / kPaletteViewColumns;
    const float h = float(buffer.height) / kPaletteViewRows;
    for (int r = 0; r < kPaletteViewRows; ++r) {
        for (int c = 0; c < kPaletteViewColumns; ++c) {
            const int i = kPaletteViewColumns * r + c;
            const float x = std::floor(w * float(c));
            const float y = std::floor(h * float(r));
            FillBox(buffer, x, y, x + w, y + h, PaletteDrawingColor(fills ? *fills : palette, i));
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
        // The next cell's start, not x + w: with a fractional cell size the pixel count varies
        // from cell to cell, and the dot is centred in the pixels this cell has. A cell 4 wide and
        // 8 high gets a 1 by 4 dot, set in by 1 and 2 pixels.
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

namespace {

// The cell of each pixel along one side of the palette picture: cell k spans
// floor(size k) up to floor(size (k + 1)).
std::vector<int> CellOfPixels(int pixels, int cells) {
    const float size = float(pixels) / float(cells);
    // Pixels start out in the last cell, so one that rounding leaves beyond the last computed edge
    // still has a valid cell. For 100 pixels and 32 cells the size is 3.125: cell 0 takes pixels
    // 0..2 and cell 7 takes 21..24.
    std::vector<int> cellOf(size_t(std::max(pixels, 0)), cells - 1);
    for (int k = 0; k < cells; ++k) {
        const int from = std::max(0, int(std::floor(size * float(k))));
        const int to = std::min(pixels, int(std::floor(size * float(k + 1))));
        for (int p = from; p < to; ++p)
            cellOf[size_t(p)] = k;
    }
    return cellOf;
}

} // namespace

void FramePaletteEntries(const PixelBuffer& buffer, int first, int last) {
    const std::vector<int> columnOf = CellOfPixels(buffer.width, kPaletteViewColumns);
    const std::vector<int> rowOf = CellOfPixels(buffer.height, kPaletteViewRows);
    const auto inPicture = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < buffer.width && y < buffer.height;
    };
    // Looks up the tables unchecked, so (x, y) must lie in the picture; the tests handed to `near`
    // check inPicture first. With first > last nothing is selected and no pixel changes.
    const auto selected = [&](int x, int y) {
        const int index = kPaletteViewColumns * rowOf[size_t(y)] + columnOf[size_t(x)];
        return index >= first && index <= last;
    };
    // Whether a pixel within `reach` (1 or 2) of (x, y), across or diagonally,
    // passes `test`.
    const auto near = [](int x, int y, int reach, const auto& test) {
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if ((dx != 0 || dy != 0) && test(x + dx, y + dy))
                    return true;
        return false;
    };
    const auto outsidePicture = [&](int x, int y) { return !inPicture(x, y); };
    const auto unselected = [&](int x, int y) { return inPicture(x, y) && !selected(x, y); };
    const auto selectedPixel = [&](int x, int y) { return inPicture(x, y) && selected(x, y); };
    const uint32_t black = PixelOf(MakeDrawingColor(0, 0, 0));
    const uint32_t white = PixelOf(MakeDrawingColor(255, 255, 255));
    // Only the rows of the selected cells and the pixel row next to them change.
    const float cellHeight = float(buffer.height) / kPaletteViewRows;
    const int top =
        int(std::floor(cellHeight * float(std::max(first, 0) / kPaletteViewColumns))) - 1;
    // The first pixel row below the selected cells, included because the outer black line falls
    // there. At height 80, entries 40..70 fill cell rows 1 and 2, pixels 10..29, so rows 9..30 are
    // visited.
    const int bottom = int(
        std::floor(cellHeight * float(std::min(last, kPaletteSize - 1) / kPaletteViewColumns + 1)));
    for (int y = std::max(top, 0); y <= std::min(bottom, buffer.height - 1); ++y) {
        uint32_t* row = buffer.row(y);
        for (int x = 0; x < buffer.width; ++x) {
            // The tests use positions only, never pixel colours, so painting in place cannot
            // affect later pixels. Their order matters: the picture's edge is tested before white,
            // so at a left edge x = 0 turns black and x = 1, two pixels from the outside, white.
            if (!selected(x, y)) {
                if (near(x, y, 1, selectedPixel))
                    row[x] = black;
            } else if (near(x, y, 1, outsidePicture)) {
                row[x] = black;
            } else if (near(x, y, 1, unselected) || near(x, y, 2, outsidePicture)) {
                row[x] = white;
            }
        }
    }
}

void FocusFramePaletteEntry(const PixelBuffer& buffer, int entry) {
    if (entry < 0 || entry >= kPaletteSize)
        return;
    const float cellWidth = float(buffer.width) / kPaletteViewColumns;
    const float cellHeight = float(buffer.height) / kPaletteViewRows;
    const int column = entry % kPaletteViewColumns;
    const int row = entry / kPaletteViewColumns;
    const int left = int(std::floor(cellWidth * float(column))) + 2;
    // The cell's end is exclusive, so its last pixel is end - 1 and two pixels further in is end -
    // 3. A cell on pixels 20..39 gets its line at 22 and 37.
    const int right = std::min(buffer.width, int(std::floor(cellWidth * float(column + 1)))) - 3;
    const int top = int(std::floor(cellHeight * float(row))) + 2;
    const int bottom = std::min(buffer.height, int(std::floor(cellHeight * float(row + 1)))) - 3;
    if (right < left || bottom < top)
        return; // a cell too small to hold the line
    const uint32_t black = PixelOf(MakeDrawingColor(0, 0, 0));
    const uint32_t white = PixelOf(MakeDrawingColor(255, 255, 255));
    // The colour depends on x + y alone, so both loops give a shared corner the same colour and
    // the pattern runs on around it. Sums 44 and 45 give black, 46 and 47 white.
    const auto dot = [&](int x, int y) { buffer.row(y)[x] = ((x + y) / 2) % 2 ? white : black; };
    for (int x = left; x <= right; ++x) {
        dot(x, top);
        dot(x, bottom);
    }
    for (int y = top; y <= bottom; ++y) {
        dot(left, y);
        dot(right, y);
    }
}

int ContrastLevel(int red, int green, int blue) {
    // The limit itself still gives white: grey 94 sums to 282 and takes white, grey 95 sums to 285
    // and takes black.
    return red + green + blue <= kDarkestChannelSum ? 255 : 0;
}

int ContrastLevel(const Palette& palette, int entry) {
    return ContrastLevel(palette(entry, Red), palette(entry, Green), palette(entry, Blue));
}

} // namespace tintory
