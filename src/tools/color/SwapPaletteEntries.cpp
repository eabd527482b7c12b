/*
 * Renumbers two palette entries in the palette and throughout the colour map together.
 */
#include "tools/color/SwapPaletteEntries.h"

#include <utility>

namespace tintory {

std::optional<std::string> SwapEntriesRefusal(int a, int b) {
    if (a < 0 || a > kPaletteSize - 1 || b < 0 || b > kPaletteSize - 1)
        return "The entries to swap must lie within 0..255.";
    return std::nullopt;
}

void SwapPaletteEntries(Palette& palette, ColorMap& colorMap, int a, int b) {
    if (SwapEntriesRefusal(a, b) || a == b)
        return;
    std::swap(palette.entries[a], palette.entries[b]);
    for (auto& light : colorMap.cells) {
        std::swap(light[a], light[b]);
        for (int16_t& cell : light) {
            // The else matters: with two separate tests a cell holding a would become b and then
            // turn straight back into a.
            if (cell == a)
                cell = int16_t(b);
            else if (cell == b)
                cell = int16_t(a);
        }
    }
}

} // namespace tintory
