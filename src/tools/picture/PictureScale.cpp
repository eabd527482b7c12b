/*
 * Works out whole-number zooms and steps for showing a picture, and turns a point on the zoomed
 * picture back into a picture pixel.
 */
#include "tools/picture/PictureScale.h"

#include <algorithm>
#include <cmath>

namespace tintory {

int ScaledLength(int length, const WholeScale& scale) {
    // Rounds up so that a last partial step still counts: 10 pixels at step 3 give 4, taken from
    // 0, 3, 6 and 9.
    return (length + scale.step - 1) / scale.step * scale.zoom;
}

int FittingZoom(int width, int height, int boxWidth, int boxHeight) {
    if (width <= 0 || height <= 0)
        return 1;
    const int zoom = std::min(boxWidth / width, boxHeight / height);
    return std::clamp(zoom, 1, LargestZoom(width, height));
}

int LargestZoom(int width, int height) {
    const int side = std::max({width, height, 1});
    return std::clamp(kLargestZoomedSide / side, 1, kLargestZoom);
}

WholeScale FitWholeScale(int width, int height, int box) {
    const int side = std::max({width, height, 1});
    if (side <= box)
        return {std::max(1, box / side), 1};
    // `box` must be above 0. A side of 300 in a box of 128 gives step 3, so 100 pixels.
    return {1, (side + box - 1) / box};
}

std::optional<PicturePixel> PicturePixelAt(double x, double y, int width, int height, int zoom) {
    if (!(x >= 0.0 && y >= 0.0))
        return std::nullopt; // also NaN
    // Compared as doubles, so a huge coordinate is refused before the cast to int.
    const double column = std::floor(x / zoom);
    const double row = std::floor(y / zoom);
    if (column >= width || row >= height)
        return std::nullopt;
    return PicturePixel{int(column), int(row)};
}

} // namespace tintory
