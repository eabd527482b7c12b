/*
 * Computes a square of colours in which the column sets the hue and the row how much white is
 * mixed in. For a pixel, the column's hue becomes a saturated colour, whose channels are then
 * moved towards 255 by the row's whiteness. The staircases rest on integer division, so regrouping
 * the terms would change pixels.
 */
#include "tools/picture/CatalogPicture.h"

#include "tools/Numbers.h"

namespace tintory {

namespace {

constexpr int kPlainBorder = 37; // the first 38 columns (rows) are plain red (white)

// The hue of a column in whole degrees.
int ColumnHue(int x) {
    const int u = x - kPlainBorder;
    if (u <= 0)
        return 0;
    // The quotient is cut to a whole number before doubling, so the hue climbs by 1 per column and
    // by 3 where the quotient rises. At u = 51 it is 52 + 2 * 20 = 92.
    if (u <= 168)
        return u + 1 + 2 * (20 * u / 51);
    if (u <= 180)
        return u + 2 + 2 * (20 * u / 51);
    return 325;
}

// The fully saturated colour of a hue of 0..359 degrees.
RgbColor FullColor(int hue) {
    // Within a sextant one channel stays at 255, one at 0 and the third rises or falls with f. Hue
    // 325 gives sextant 5 and f = 25, so blue is 255 * 35 / 60 = 148.75, rounded to 149.
    const int sextant = hue / 60;
    const int f = hue - 60 * sextant;
    const int up = int(RoundHalfEven(255.0 * f / 60.0));
    const int down = int(RoundHalfEven(255.0 * (60 - f) / 60.0));
    switch (sextant) {
    case 0:
        return {255, up, 0};
    case 1:
        return {down, 255, 0};
    case 2:
        return {0, 255, up};
    case 3:
        return {0, down, 255};
    case 4:
        return {up, 0, 255};
    default:
        return {255, 0, down};
    }
}

// How much white a row mixes in: 255 (white) .. 0 (the full colour).
int RowWhiteness(int y) {
    const int v = y - kPlainBorder;
    if (v <= 0)
        return 255;
    // The two slopes differ in their offset: row 127 gives 255 - 126 = 129 and row 128 gives 255 -
    // 129 = 126.
    if (y <= 127)
        return 255 - (255 * v - 24) / 181;
    if (y <= 216)
        return 255 - (255 * v + 153) / 181;
    return 0;
}

// Whiteness 0 returns the channel itself and 255 returns 255; channel 149 at whiteness 129 becomes
// 203.
int Whitened(int channel, int whiteness) {
    return int(RoundHalfEven(channel + (255 - channel) * whiteness / 255.0));
}

} // namespace

PixelPicture BuildCatalogPicture() {
    PixelPicture picture{kCatalogSize, kCatalogSize, {}};
    picture.pixels.reserve(size_t(kCatalogSize) * kCatalogSize);
    // Rows form the outer loop because PixelPicture::pixel expects the pixels row by row.
    for (int y = 0; y < kCatalogSize; ++y) {
        const int whiteness = RowWhiteness(y);
        for (int x = 0; x < kCatalogSize; ++x) {
            const RgbColor full = FullColor(ColumnHue(x));
            picture.pixels.push_back(MakeDrawingColor(Whitened(full.red, whiteness),
                                                      Whitened(full.green, whiteness),
                                                      Whitened(full.blue, whiteness)));
        }
    }
    return picture;
}

void DrawCatalogPicture(const PixelBuffer& buffer) {
    const PixelPicture picture = BuildCatalogPicture();
    for (int y = 0; y < picture.height && y < buffer.height; ++y)
        for (int x = 0; x < picture.width && x < buffer.width; ++x)
            buffer.row(y)[x] = PixelOf(picture.pixel(x, y));
}

} // namespace tintory
