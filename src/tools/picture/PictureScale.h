#pragma once
// Showing a picture larger or smaller by whole numbers only, never smoothed:
// each pixel drawn as a zoom x zoom square, or only every step-th pixel of each
// row and column taken. Exact colours stay exact colours.

#include <optional>

namespace tintory {

struct WholeScale {
    int zoom = 1; // each picture pixel becomes zoom x zoom
    int step = 1; // only every step-th picture pixel is drawn
};

constexpr int kLargestZoom = 16;
// The longest side a zoomed picture may reach, so that its image stays small.
constexpr int kLargestZoomedSide = 4096;

// The length of `length` picture pixels under `scale`: ceil(length / step) * zoom.
int ScaledLength(int length, const WholeScale& scale);

// The largest zoom (1..kLargestZoom) at which a width x height picture still
// fits a box of boxWidth x boxHeight, at least 1.
int FittingZoom(int width, int height, int boxWidth, int boxHeight);

// The largest zoom a picture may be shown at: at most kLargestZoom, and its
// longest side at most kLargestZoomedSide (at least 1).
int LargestZoom(int width, int height);

// A scale that makes a width x height picture fit a box x box square: the
// largest whole zoom when it is smaller, else the smallest step.
WholeScale FitWholeScale(int width, int height, int box);

struct PicturePixel {
    int x;
    int y;
};

// The picture pixel under the point (x, y) of a picture drawn at `zoom` from
// (0, 0), or nothing outside the picture.
std::optional<PicturePixel> PicturePixelAt(double x, double y, int width, int height, int zoom);

} // namespace tintory
