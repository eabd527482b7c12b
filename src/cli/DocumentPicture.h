#pragma once
// The picture of a palette, and optionally its colour map, that a modder posts
// to show them: the palette as the 32 x 8 grid of 16 x 16 cells with index
// numbers, and below it, after an 8-pixel black band, the colour map as 256
// columns of 2 pixels by 32 light rows of 4 pixels, light 0 at the top. The
// same drawing as the editor's views; `scale` enlarges every pixel to a
// scale x scale square.

#include "tools/ColorTables.h"
#include "tools/PixelBuffer.h"

#include <QImage>
#include <optional>

namespace tintory::cli {

constexpr int kPictureWidth = 512;
constexpr int kPalettePictureHeight = 128;
constexpr int kPictureBand = 8;
constexpr int kColorMapPictureHeight = 128;
constexpr int kLargestPictureScale = 16;

// The rows from `top` of `image` (Format_RGB32), `height` high, as a picture of
// their own that the drawing operations draw into.
PixelBuffer PictureRows(QImage& image, int top, int height);

QImage DocumentPicture(const Palette& palette, const std::optional<ColorMap>& colorMap, int scale);

} // namespace tintory::cli
