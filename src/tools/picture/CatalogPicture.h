#pragma once
// The fixed picture of the colour selection dialog's catalog: hues across,
// whiteness down.

#include "tools/picture/DrawingColor.h"
#include "tools/picture/PixelBuffer.h"

#include <cstddef>
#include <vector>

namespace tintory {

// A picture as a table of drawing colours, row by row from the top.
struct PixelPicture {
    int width = 0;
    int height = 0;
    std::vector<DrawingColor> pixels;

    DrawingColor pixel(int x, int y) const {
        return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }
};

constexpr int kCatalogSize = 256; // the catalog is 256 x 256 pixels

// Columns 0..37 are red, then the hue climbs in a staircase to 322 degrees at
// column 217 and stays at the pink (255, 0, 149) of 325 degrees; rows 0..37
// are white, then every column fades to its full colour, reached at row 217.
PixelPicture BuildCatalogPicture();

// The catalog picture drawn into `buffer` from its top left, clipped to it.
void DrawCatalogPicture(const PixelBuffer& buffer);

} // namespace tintory
