#pragma once
// The two pictures of the document: the palette as 32 x 8 colour cells, each
// optionally numbered in a 4 x 5 pixel digit font, and the colour map as 256
// columns (colours) by 32 rows (lights, 0 at the top). The main window draws
// them into its views and the command-line tool into the pictures it saves.

#include "tools/ColorTables.h"
#include "tools/picture/PixelBuffer.h"

#include <array>
#include <string>

namespace tintory {

constexpr int kPaletteViewColumns = 32;
constexpr int kPaletteViewRows = 8;

// Digit d as 20 characters, four per glyph row from the top, each row from the
// left: 'X' a lit pixel, anything else unlit.
using DigitGlyphTable = std::array<std::string, 10>;

// Redraws the whole palette picture. Cell (column c, row r) shows entry
// 32 r + c in a box from (floor(w c), floor(h r)) with w = width / 32 and
// h = height / 8 in single precision; with index numbers the number follows at
// the cell's top left, one pixel in, digits 5 pixels apart, in the grey of
// ContrastLevel. `fills`, when given, holds the colours the cells are filled
// with instead of the palette's own (a written picture's widened ones); the
// numbers' grey follows the palette.
void DrawPaletteView(const PixelBuffer& buffer, const Palette& palette, bool showIndexNumbers,
                     const DigitGlyphTable& glyphs, const Palette* fills = nullptr);

// Redraws the whole colour map picture: cell (light l, colour c) in the colour
// of the palette entry ColorMap(l, c), from (floor(w c), floor(h l)) with
// w = width / 256 and h = height / 32 in single precision.
void DrawColorMapView(const PixelBuffer& buffer, const ColorMap& colorMap, const Palette& palette);

// Marks, over a colour map picture drawn by DrawColorMapView, every cell in
// which `colorMap` differs from `other`: a dot in the middle of the cell, in
// the grey of ContrastLevel for the cell's colour. The dot is a third of the
// cell's width and half its height in whole pixels, at least one pixel each,
// so that the cell's own colour still shows around it.
void MarkDifferingCells(const PixelBuffer& buffer, const ColorMap& colorMap, const ColorMap& other,
                        const Palette& palette);

// Frames the palette entries first..last (the cells in the order of their
// index) over a picture drawn by DrawPaletteView, with a double line along the
// outline of those cells, so that the frame shows over light and dark entries
// alike: white on the cells' outermost pixels, black on the neighbouring cells'
// pixels just outside. Where the outline runs along the picture's edge, which
// has no pixel outside, the black line takes the cells' outermost pixels and
// the white line the pixels inside it. A cell spans the pixels from
// floor(w c) up to floor(w (c + 1)), as the cells tile the picture.
void FramePaletteEntries(const PixelBuffer& buffer, int first, int last);

// The keyboard's current entry of the palette view, over a picture drawn by
// DrawPaletteView: a dotted line, black and white by turns every two pixels,
// around the cell two pixels inside its edges, inside any selection frame.
void FocusFramePaletteEntry(const PixelBuffer& buffer, int entry);

// The grey of digits and label text drawn over a colour: white over dark
// colours, black over light ones.
// 255 (white) when red + green + blue is at most 284, else 0 (black).
int ContrastLevel(int red, int green, int blue);
// The same rule for the stored channels of one palette entry (0..255).
int ContrastLevel(const Palette& palette, int entry);

} // namespace tintory
