#pragma once
// Which cell of a view lies under a pointer position, with the same geometry
// the views are drawn with (single-precision cell sizes). Positions come in the
// view's pixels; a position beyond the cells (the pointer dragged out of the
// view with a button held) lies under no cell.

#include <optional>

namespace tintory {

struct PaletteCell {
    int column; // 0..31
    int row;    // 0..7
    int index;  // 32 * row + column
};
// column = floor(x / (width / 32)), row = floor(y / (height / 8)).
std::optional<PaletteCell> PaletteIndexAt(double x, double y, double viewWidth, double viewHeight);

// The entry an arrow key moves the palette view's current entry to: `columns`
// cells across (-1 left, 1 right; along the index order, so right of the last
// column is the next row's first) and `rows` down (-1 up, 1 down). A step that
// would leave the entries 0..255 keeps the entry where it is.
int StepPaletteEntry(int entry, int columns, int rows);

struct ColorMapCell {
    int colour; // 0..255
    int light;  // 0..31
};
// colour = floor(x / (width / 256)), light = floor(y / (height / 32)).
std::optional<ColorMapCell> ColorMapCellAt(double x, double y, double viewWidth, double viewHeight);

} // namespace tintory
