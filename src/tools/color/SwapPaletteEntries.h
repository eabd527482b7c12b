#pragma once
// Swap entries: two palette entries exchange their colours and the colour map
// follows them, so that every colour is still drawn, at every light, with the
// colour it was drawn with before; only its place in the palette changes.

#include "tools/ColorTables.h"

#include <optional>
#include <string>

namespace tintory {

// What the Swap entries dialog and tintory-cli swap hand on.
struct SwapParameters {
    int a = 32;
    int b = 33;
    bool alsoArt = false; // the editor: also in the textures and sprites of the document's archive
};

// Why a and b cannot be swapped, or nothing when they can: both must be
// entries (0..255). The same entry twice is a swap that changes nothing. The
// dialog shows the text, tintory-cli names --entries with it.
std::optional<std::string> SwapEntriesRefusal(int a, int b);

// Entries a and b exchange their stored values exactly as they are (file
// bytes above 63 included). In the colour map, columns a and b exchange (the
// lights of colour a become those of colour b and the other way round), and
// in every cell the entry a becomes b and b becomes a. A pair that
// SwapEntriesRefusal refuses changes nothing.
void SwapPaletteEntries(Palette& palette, ColorMap& colorMap, int a, int b);

} // namespace tintory
