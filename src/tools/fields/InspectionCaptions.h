#pragma once
// The texts the main window's inspector shows under its swatch. Lines are
// separated by the single character 13 (carriage return).

#include "tools/ColorTables.h"

#include <string>

namespace tintory {

// "R:" a CR "G:" b CR "B:" c, each channel divided by 4 in single precision and
// written in its shortest form: stored 252, 255, 2 show as 63, 63.75, 0.5.
std::string PaletteEntryCaption(const Palette& palette, int entry);
// The light preview's readout of a picture pixel of index `index`: its own
// entry, "Index " index "   R:" a "  G:" b "  B:" c, and the entry it shows at
// `light`, "At light " light ": " entry "   R:" ... of that entry.
std::string PictureIndexCaption(const Palette& palette, int index);
std::string IndexAtLightCaption(const Palette& palette, const ColorMap& colorMap, int light,
                                int index);

// "Ref:" colour CR "Lig:" light CR "Lig(%):" p with p = light * 100 / 31 rounded
// to the nearest whole number.
std::string ColorMapCellCaption(int colour, int light);

// The status line of the compare view: "Compared with " name ": " n " of
// 8,192 cells differ" ("1 of 8,192 cells differs", "no cell differs").
std::string ComparisonCaption(const std::string& otherName, int differingCells);
// Both values of the cell under the pointer while comparing: "Light " light
// ", colour " colour ": " here " here, " there " there", or, when they are the
// same, "Light " light ", colour " colour ": " here " in both".
std::string ComparedCellCaption(int colour, int light, int here, int there);

} // namespace tintory
