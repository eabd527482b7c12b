/*
 * Walks two colour maps in step and collects the cells that differ, with both entries; equal maps
 * give an empty list.
 */
#include "tools/ColorMapDifference.h"

namespace tintory {

std::vector<CellDifference> DifferingCells(const ColorMap& here, const ColorMap& there) {
    std::vector<CellDifference> cells;
    for (int l = 0; l < kLightCount; ++l) {
        for (int c = 0; c < kPaletteSize; ++c) {
            if (here(l, c) != there(l, c))
                cells.push_back({l, c, here(l, c), there(l, c)});
        }
    }
    return cells;
}

} // namespace tintory
