#include "tools/fields/ViewCells.h"

#include "tools/ColorTables.h"
#include "tools/picture/ViewDrawing.h"

#include <cmath>

namespace tintory {

namespace {

// The cell number along one axis, or nothing outside 0..count-1 (a view of
// size 0 has no cells: the division gives an infinity or NaN, refused here).
std::optional<int> CellAlong(double position, double viewSize, int count) {
    const float cellSize = float(viewSize) / float(count);
    const float cell = std::floor(float(position) / cellSize);
    if (!(cell >= 0.0f && cell < float(count)))
        return std::nullopt;
    return int(cell);
}

} // namespace

int StepPaletteEntry(int entry, int columns, int rows) {
    const int moved = entry + columns + kPaletteViewColumns * rows;
    return moved >= 0 && moved < kPaletteSize ? moved : entry;
}

std::optional<PaletteCell> PaletteIndexAt(double x, double y, double viewWidth, double viewHeight) {
    const auto column = CellAlong(x, viewWidth, kPaletteViewColumns);
    const auto row = CellAlong(y, viewHeight, kPaletteViewRows);
    if (!column || !row)
        return std::nullopt;
    return PaletteCell{*column, *row, kPaletteViewColumns * *row + *column};
}

std::optional<ColorMapCell> ColorMapCellAt(double x, double y, double viewWidth,
                                           double viewHeight) {
    const auto colour = CellAlong(x, viewWidth, kPaletteSize);
    const auto light = CellAlong(y, viewHeight, kLightCount);
    if (!colour || !light)
        return std::nullopt;
    return ColorMapCell{*colour, *light};
}

} // namespace tintory
