#pragma once
// The cells in which two colour maps differ: what the compare view marks and
// what `tintory-cli diff` prints.

#include "tools/ColorTables.h"

#include <vector>

namespace tintory {

// The number of cells of a colour map: 32 lights x 256 colours.
constexpr int kColorMapCellCount = kLightCount * kPaletteSize; // 8,192

struct CellDifference {
    int light = 0;
    int colour = 0;
    int here = 0;  // the entry in the first map
    int there = 0; // the entry in the second map
};

// Every cell whose entries differ, light by light from 0, colour by colour
// from 0 within a light.
std::vector<CellDifference> DifferingCells(const ColorMap& here, const ColorMap& there);

} // namespace tintory
