#pragma once
// The colour map calculation by the engine's rule, the rule found in the
// game's own colour maps (one level's map exactly; the others were made from
// other palettes or touched up by hand): in the palette file's 6-bit
// values, colour c at light l aims at (v * (l + 1)) >> 5 per channel and takes
// the entry nearest by squared distance; a target 128 or more from every
// candidate takes the entry nearest to its grey instead.

#include "tools/ColorTables.h"
#include "tools/color/CalculationRange.h"
#include "tools/search/NearestColorSearch.h"

namespace tintory {

// The palette on the file's 6-bit scale: every channel / 4, a whole number.
Palette SixBitPalette(const Palette& palette);

// Computes cells (light, colour) of the range for the lights (the outer loop)
// and colours, ascending; every other cell keeps its value. Colours 0..31 of
// the range hold their own index. The candidates are entries 0..255, or
// 32..255 with `excludeLowColors`. The range is passed through
// ClampCalculationRange as CalculateColorMap does, and `progress` is called as
// it is called there. `method` chooses the packed-key scan, which remembers the
// cells of targets met before, or the plain scan.
void CalculateEngineColorMap(const Palette& palette, ColorMap& colorMap,
                             const CalculationRange& range, bool excludeLowColors,
                             const ProgressCallback& progress = {},
                             SearchMethod method = SearchMethod::Indexed);

} // namespace tintory
