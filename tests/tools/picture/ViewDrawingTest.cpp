// The pixels of both views as the window and the command-line picture draw them.
#include "tools/picture/ViewDrawing.h"

#include <gtest/gtest.h>
#include <vector>

namespace tintory {
namespace {

// A picture in memory, with a margin column at the right (stride > width) that
// drawing must never touch.
struct Picture {
    // Each row is three pixels longer than the picture, and the whole memory starts with one
    // marker value, so a write past the right edge lands in memory the test owns and can be seen.
    Picture(int width, int height)
        : memory(size_t(width + 3) * height, 0xDEADBEEF), buffer{memory.data(), width, height,
                                                                 width + 3} {}
    DrawingColor at(int x, int y) const { return ReadPixel(buffer, x, y); }
    // Reads the rows directly, because at() answers kNoColor for columns beyond the width and
    // would hide what the margin holds.
    bool marginUntouched() const {
        for (int y = 0; y < buffer.height; ++y)
            for (int x = buffer.width; x < buffer.stride; ++x)
                if (buffer.row(y)[x] != 0xDEADBEEF)
                    return false;
        return true;
    }
    // Must stay declared before buffer: members are initialised in declaration order, and buffer
    // takes its pointer from memory.data().
    std::vector<uint32_t> memory;
    PixelBuffer buffer;
};

// The editor's digit font, digit 0 first.
DigitGlyphTable Glyphs() {
    // Each string is a glyph of five rows of four pixels, written row after row. Digit 7 reads
    // XXXX, ..X., ..X., .X.., .X.. from top to bottom.
    return {".XX.X..XX..XX..X.XX.", "..X..XX.X.X...X...X.", ".XX.X..X..X..X..XXXX",
            ".XX.X..X..X.X..X.XX.", "..X..XX.X.X.XXXX..X.", "XXXXX...XXX....XXXX.",
            ".XXXX...XXX.X..X.XX.", "XXXX..X...X..X...X..", ".XX.X..X.XX.X..X.XX.",
            ".XX.X..X.XXX...XXXX."};
}

TEST(PixelBuffer, BoxesCoverTheTouchedPixelsAndClip) {
    Picture picture(10, 6);
    FillAll(picture.buffer, MakeDrawingColor(1, 2, 3));
    FillBox(picture.buffer, 2, 1, 4, 3, MakeDrawingColor(255, 0, 0)); // whole corners: 2x2
    EXPECT_EQ(picture.at(2, 1), MakeDrawingColor(255, 0, 0));
    EXPECT_EQ(picture.at(3, 2), MakeDrawingColor(255, 0, 0));
    EXPECT_EQ(picture.at(4, 2), MakeDrawingColor(1, 2, 3)) << "far corner excluded";
    EXPECT_EQ(picture.at(3, 3), MakeDrawingColor(1, 2, 3));
    // A pixel that the box only partly covers is filled whole: 5.5 to 7.5 colours columns 5, 6 and
    // 7, and 4.25 to 4.75 colours row 4.
    FillBox(picture.buffer, 7.5, 4.25, 5.5, 4.75, MakeDrawingColor(0, 255, 0)); // any order
    EXPECT_EQ(picture.at(5, 4), MakeDrawingColor(0, 255, 0));
    EXPECT_EQ(picture.at(7, 4), MakeDrawingColor(0, 255, 0));
    EXPECT_EQ(picture.at(8, 4), MakeDrawingColor(1, 2, 3));
    // The lower edge at 0.5 reaches into row 0 but not into row 1, which must keep the background.
    FillBox(picture.buffer, -50, -50, 100, 0.5, MakeDrawingColor(0, 0, 9)); // clipped
    EXPECT_EQ(picture.at(9, 0), MakeDrawingColor(0, 0, 9));
    EXPECT_EQ(picture.at(9, 1), MakeDrawingColor(1, 2, 3));
    EXPECT_TRUE(picture.marginUntouched());
    // Column 10 exists in memory as margin but lies outside the picture, so reading it must give
    // kNoColor and not the marker.
    EXPECT_EQ(picture.at(10, 0), kNoColor);
    EXPECT_EQ(picture.at(0, -1), kNoColor);
    // An unclipped write at column 10 would change the first margin pixel, which the check below
    // would notice.
    SetPixel(picture.buffer, 10, 0, MakeDrawingColor(9, 9, 9));
    SetPixel(picture.buffer, -1, 0, MakeDrawingColor(9, 9, 9));
    EXPECT_TRUE(picture.marginUntouched());
}

TEST(PaletteView, CellsTileWithoutGapsAtAnySize) {
    // The sizes cover fractional cells, exact 16 x 16 cells, and cells barely larger than a pixel:
    // 33 / 32 wide and 9 / 8 high.
    for (auto [width, height] : {std::pair{520, 190}, std::pair{512, 128}, std::pair{33, 9}}) {
        Picture picture(width, height);
        // The background has green 1 and each palette entry green 200, so a pixel that no cell
        // covers fails the check below, whichever entry should have been there.
        FillAll(picture.buffer, MakeDrawingColor(1, 1, 1));
        Palette palette;
        for (int i = 0; i < 256; ++i) {
            palette(i, Red) = int16_t(i);
            palette(i, Green) = 200;
        }
        DrawPaletteView(picture.buffer, palette, false, Glyphs());
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(SplitColor(picture.at(x, y)).green, 200)
                    << width << "x" << height << " at " << x << "," << y;
        EXPECT_TRUE(picture.marginUntouched());
    }
}

TEST(PaletteView, CellsAtTheirOriginsWithChannelsClamped) {
    Picture picture(520, 190); // cells 16.25 x 23.75
    Palette palette;
    palette(1, Red) = 1020;  // above 255: drawn as 255
    palette(33, Green) = -4; // below 0: drawn as 0
    palette(33, Blue) = 252;
    palette(255, Red) = 8, palette(255, Green) = 16, palette(255, Blue) = 24;
    DrawPaletteView(picture.buffer, palette, false, Glyphs());
    // The edge at 16.25 runs through pixel 16, and the whole pixel goes to the cell that starts
    // there, not to the one that ends there.
    EXPECT_EQ(picture.at(16, 0), MakeDrawingColor(255, 0, 0)) << "cell 1 starts at floor(16.25)";
    EXPECT_EQ(picture.at(15, 0), MakeDrawingColor(0, 0, 0));
    EXPECT_EQ(picture.at(16, 23), MakeDrawingColor(0, 0, 252)) << "row 1 starts at floor(23.75)";
    EXPECT_EQ(picture.at(519, 189), MakeDrawingColor(8, 16, 24));
    // Entry 255 is column 31 of row 7: 31 x 16.25 = 503.75 and 7 x 23.75 = 166.25, both rounded
    // down.
    EXPECT_EQ(picture.at(503, 166), MakeDrawingColor(8, 16, 24)) << "cell 255 at (503, 166)";
}

// The lit pixels of a drawn number, as text rows, read from the picture.
std::vector<std::string> NumberPixels(const Picture& picture, int x, int y, int width,
                                      DrawingColor digit) {
    std::vector<std::string> rows;
    for (int gr = 0; gr < 5; ++gr) {
        std::string row;
        // The number starts one pixel right of and below the cell's corner. Pixels of any colour
        // but the expected digit colour read as dots, so a number drawn in the wrong grey comes
        // out empty.
        for (int gx = 0; gx < width; ++gx)
            row += picture.at(x + 1 + gx, y + 1 + gr) == digit ? 'X' : '.';
        rows.push_back(row);
    }
    return rows;
}

TEST(PaletteView, IndexNumbersInTheDigitFontAndContrastGrey) {
    Picture picture(512, 128); // cells 16 x 16
    Palette palette;
    palette(7, Red) = 100, palette(7, Green) = 100, palette(7, Blue) = 84;    // 284: white
    palette(42, Red) = 100, palette(42, Green) = 100, palette(42, Blue) = 85; // 285: black
    palette(255, Red) = 252, palette(255, Green) = 252, palette(255, Blue) = 252;
    DrawPaletteView(picture.buffer, palette, true, Glyphs());
    const DrawingColor white = MakeDrawingColor(255, 255, 255);
    const DrawingColor black = MakeDrawingColor(0, 0, 0);
    // Each digit takes four columns and one of spacing, hence widths of 5, 10 and 15 for one, two
    // and three digits.
    EXPECT_EQ(NumberPixels(picture, 7 * 16, 0, 5, white),
              (std::vector<std::string>{"XXXX.", "..X..", "..X..", ".X...", ".X..."}));
    // Entry 42 is 32 + 10, so its cell is column 10 of row 1, at (160, 16).
    EXPECT_EQ(NumberPixels(picture, 10 * 16, 16, 10, black),
              (std::vector<std::string>{"..X...XX..", ".XX..X..X.", "X.X....X..", "XXXX..X...",
                                        "..X..XXXX."}));
    EXPECT_EQ(NumberPixels(picture, 31 * 16, 7 * 16, 15, black),
              (std::vector<std::string>{".XX..XXXX.XXXX.", "X..X.X....X....", "..X..XXX..XXX..",
                                        ".X......X....X.", "XXXX.XXX..XXX.."}));
    // Nothing else in a cell is touched by its number.
    EXPECT_EQ(picture.at(7 * 16, 0), MakeDrawingColor(100, 100, 84));
    EXPECT_EQ(picture.at(7 * 16 + 15, 15), MakeDrawingColor(100, 100, 84));
    // The top row of digit 0 is .XX., so its first column still shows the cell and its second is
    // lit.
    EXPECT_EQ(picture.at(0 + 1, 0 + 1), black) << "cell 0 is black with a white 0 beside";
    EXPECT_EQ(picture.at(0 + 2, 0 + 1), white);
}

TEST(PaletteView, NoIndexNumbersGivesPlainCells) {
    Picture picture(512, 128);
    // Black cells would carry white digits, so a single number drawn by mistake would break the
    // all-black check.
    DrawPaletteView(picture.buffer, Palette{}, false, Glyphs());
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 512; ++x)
            ASSERT_EQ(picture.at(x, y), MakeDrawingColor(0, 0, 0)) << x << "," << y;
}

// Entries 30..33 wrap from the end of row 0 to the start of row 1; cells are
// 10 x 10 pixels, filled grey so that both lines of the frame show.
TEST(PaletteView, TheSelectionIsFramedWithABlackAndWhiteLine) {
    Picture picture(320, 80);
    const DrawingColor grey = MakeDrawingColor(128, 128, 128);
    FillAll(picture.buffer, grey);
    // Both ends belong to the selection. Entries 30 and 31 end row 0, while 32 and 33 start row 1
    // at the other side of the picture, so the frame falls into two separate parts.
    FramePaletteEntries(picture.buffer, 30, 33);
    const DrawingColor black = MakeDrawingColor(0, 0, 0);
    const DrawingColor white = MakeDrawingColor(255, 255, 255);
    // The white line runs on the selection's own outermost pixels and the black line just outside
    // them. At the picture's edge there is no outside, so black takes the edge pixel and white
    // moves one pixel in: at the top of entry 30, y = 0 is black and y = 1 is white.
    const struct {
        int x;
        int y;
        DrawingColor color;
        const char* where;
    } cases[] = {
        {305, 0, black, "entry 30 at the picture's top edge"},
        {305, 1, white, "inside the top edge"},
        {305, 5, grey, "the middle of entry 30"},
        {300, 5, white, "entry 30's left side"},
        {299, 5, black, "entry 29, beside it"},
        {298, 5, grey, "entry 29 further in"},
        {310, 5, grey, "between entries 30 and 31: no line"},
        {319, 5, black, "entry 31 at the picture's right edge"},
        {318, 5, white, "inside the right edge"},
        {305, 9, white, "entry 30's bottom side"},
        {305, 10, black, "entry 62, below it"},
        {5, 10, white, "entry 32's top side"},
        {5, 9, black, "entry 0, above it"},
        {0, 15, black, "entry 32 at the picture's left edge"},
        {1, 15, white, "inside the left edge"},
        {19, 15, white, "entry 33's right side"},
        {20, 15, black, "entry 34, beside it"},
        {15, 20, black, "entry 65, below entry 33"},
        {100, 50, grey, "far from the selection"},
        {5, 25, grey, "entry 64: two rows below the top, untouched"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(picture.at(c.x, c.y), c.color) << c.where << " (" << c.x << "," << c.y << ")";
    EXPECT_TRUE(picture.marginUntouched());
}

TEST(ColorMapView, EachCellTakesTheColourOfItsEntry) {
    Picture picture(580, 190); // cells 2.265625 x 5.9375
    Palette palette;
    palette(37, Red) = 200;
    palette(5, Blue) = 100;
    ColorMap colorMap;
    // The first argument is the light, drawn as the row, and the second the palette entry, drawn
    // as the column.
    colorMap(16, 100) = 37;
    colorMap(31, 255) = 5;
    colorMap(0, 0) = 37;
    DrawColorMapView(picture.buffer, colorMap, palette);
    const int x100 = 226; // floor(2.265625 * 100)
    const int y16 = 95;   // floor(5.9375 * 16)
    EXPECT_EQ(picture.at(x100, y16), MakeDrawingColor(200, 0, 0));
    // Column 100 runs from 226.56 to 228.83 and row 16 from 95 to 100.94, so this pixel is well
    // inside the cell.
    EXPECT_EQ(picture.at(x100 + 1, y16 + 4), MakeDrawingColor(200, 0, 0));
    // One pixel to the left or above belongs to the neighbouring cell, which is black here.
    EXPECT_EQ(picture.at(x100 - 1, y16), MakeDrawingColor(0, 0, 0));
    EXPECT_EQ(picture.at(x100, y16 - 1), MakeDrawingColor(0, 0, 0));
    EXPECT_EQ(picture.at(0, 0), MakeDrawingColor(200, 0, 0)) << "light 0 is the top row";
    EXPECT_EQ(picture.at(579, 189), MakeDrawingColor(0, 0, 100)) << "light 31 at the bottom";
    EXPECT_TRUE(picture.marginUntouched());
}

TEST(ColorMapView, MarksOnlyTheDifferingCellsWithAContrastingDot) {
    Picture picture(768, 192); // cells 3 x 6: dots 1 x 3, one pixel in from the cell's left
    Palette palette;
    for (int k = 0; k < kChannelCount; ++k)
        palette(9, k) = 255; // entry 9 white, every other black
    ColorMap colorMap;
    colorMap(4, 10) = 9;
    ColorMap other = colorMap;
    // The dot must contrast with the colour drawn from colorMap, not with the other map's: entry 3
    // is black too, yet the dot on this white cell is black.
    other(4, 10) = 3;  // white here: a black dot
    other(0, 0) = 200; // black here: a white dot
    // The same map without dots, kept as the reference for counting which pixels the marking
    // changed.
    Picture plain(768, 192);
    DrawColorMapView(plain.buffer, colorMap, palette);
    DrawColorMapView(picture.buffer, colorMap, palette);
    MarkDifferingCells(picture.buffer, colorMap, other, palette);

    const DrawingColor white = MakeDrawingColor(255, 255, 255);
    const DrawingColor black = MakeDrawingColor(0, 0, 0);
    // Cell (4, 10) starts at x = 30, y = 24, so its dot stands at x = 31 on rows 25 to 27. Cell
    // (0, 0) has its dot at x = 1 on rows 1 to 3.
    for (int y = 1; y <= 3; ++y) {
        EXPECT_EQ(picture.at(1, y), white) << y;
        EXPECT_EQ(picture.at(31, 24 + y), black) << y;
    }
    EXPECT_EQ(picture.at(30, 25), white) << "the cell's own colour around the dot";
    EXPECT_EQ(picture.at(32, 25), white);
    EXPECT_EQ(picture.at(31, 24), white);
    EXPECT_EQ(picture.at(31, 28), white);
    int changed = 0;
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 768; ++x)
            changed += picture.at(x, y) != plain.at(x, y) ? 1 : 0;
    // Two dots of 1 x 3 pixels. The count also catches stray marks in places that the checks above
    // do not read.
    EXPECT_EQ(changed, 6) << "the two dots and nothing else";

    // Cells narrower than a pixel: every dot is still drawn, clipped to the picture.
    Picture tiny(100, 20);
    // A cell here is about 0.39 x 0.63 pixels, so several cells share one pixel.
    DrawColorMapView(tiny.buffer, colorMap, palette);
    ColorMap everywhere;
    for (auto& row : everywhere.cells)
        row.fill(1);
    MarkDifferingCells(tiny.buffer, colorMap, everywhere, palette);
    // The two opposite corners show that dots are neither dropped for lack of room nor pushed out
    // of the picture.
    EXPECT_EQ(tiny.at(0, 0), white);
    EXPECT_EQ(tiny.at(99, 19), white);
    EXPECT_TRUE(tiny.marginUntouched());
    EXPECT_TRUE(picture.marginUntouched());
}

} // namespace
} // namespace tintory
