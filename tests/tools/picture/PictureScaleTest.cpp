// Whole-number scales of the light preview, the pixel under the pointer, and
// the headlight ramp's curve.
#include "tools/picture/PictureScale.h"
#include "tools/picture/HeadlightRampCurve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tintory {
namespace {

// Checks the scale, zoom and pointer arithmetic of pictures, then the points plotted for a
// headlight ramp. A WholeScale either enlarges by zoom or skips by step, and FitWholeScale's
// result is fed back through ScaledLength to show that the longer side stays within the box. A
// skipped length rounds up: 97 at step 2 gives 49.
TEST(FitWholeScale, ZoomsSmallPicturesAndStepsThroughLargeOnes) {
    struct Case {
        int width, height, box, zoom, step;
    };
    const Case cases[] = {
        {64, 64, 96, 1, 1}, {32, 16, 96, 3, 1},   {1, 1, 96, 96, 1},    {96, 10, 96, 1, 1},
        {97, 10, 96, 1, 2}, {256, 128, 96, 1, 3}, {192, 192, 96, 1, 2}, {10, 300, 96, 1, 4},
    };
    for (const Case& c : cases) {
        const WholeScale scale = FitWholeScale(c.width, c.height, c.box);
        EXPECT_EQ(scale.zoom, c.zoom) << c.width << "x" << c.height;
        EXPECT_EQ(scale.step, c.step) << c.width << "x" << c.height;
        EXPECT_LE(ScaledLength(std::max(c.width, c.height), scale), c.box);
    }
    EXPECT_EQ(ScaledLength(5, {1, 2}), 3);
    EXPECT_EQ(ScaledLength(5, {4, 1}), 20);
}

TEST(FittingZoom, IsTheLargestWholeZoomThatFitsWithinLimits) {
    EXPECT_EQ(FittingZoom(64, 64, 600, 400), 6);
    // The tighter direction decides: 600 / 64 gives 9 and 400 / 32 gives 12, so 9.
    EXPECT_EQ(FittingZoom(64, 32, 600, 400), 9);
    EXPECT_EQ(FittingZoom(1000, 10, 600, 400), 1); // too large: still 1
    // A 2 x 2 picture would fit 200 times, so here the cap decides, not the area.
    EXPECT_EQ(FittingZoom(2, 2, 600, 400), kLargestZoom);
    EXPECT_EQ(FittingZoom(0, 0, 600, 400), 1);
    EXPECT_EQ(LargestZoom(64, 64), 16);
    EXPECT_EQ(LargestZoom(1024, 100), 4);
    EXPECT_EQ(LargestZoom(20000, 1), 1);
}

// The pointer is divided by the zoom and rounded down: 39.9 / 4 lies in column 9, while 40 / 4 is
// already past the 10 columns. -0.01 must not round to column 0, and NAN must give no pixel.
TEST(PicturePixelAt, FindsThePixelUnderThePointerAtAZoom) {
    struct Case {
        double x, y;
        int zoom;
        bool inside;
        int column = 0, row = 0;
    };
    const Case cases[] = {
        {0, 0, 1, true, 0, 0}, {9.99, 4.5, 1, true, 9, 4}, {10, 0, 1, false},
        {0, 5, 1, false},      {-0.01, 0, 1, false},       {39.9, 19.9, 4, true, 9, 4},
        {40, 19, 4, false},    {12, 7, 4, true, 3, 1},     {NAN, 0, 1, false},
    };
    for (const Case& c : cases) {
        const auto pixel = PicturePixelAt(c.x, c.y, 10, 5, c.zoom);
        ASSERT_EQ(pixel.has_value(), c.inside) << c.x << "," << c.y << " at " << c.zoom;
        if (pixel) {
            EXPECT_EQ(pixel->x, c.column);
            EXPECT_EQ(pixel->y, c.row);
        }
    }
}

TEST(RampCurve, RunsDistanceRightAndLightUp) {
    HeadlightRamp ramp{};
    for (int i = 0; i < kHeadlightRampSize; ++i)
        ramp[i] = uint8_t(i < 124 ? 31 - i / 4 : 0); // 31 near .. 0 far
    EXPECT_EQ(RampTop(ramp), 31);
    const auto points = RampCurve(ramp, 254, 62);
    ASSERT_EQ(points.size(), 128u);
    EXPECT_DOUBLE_EQ(points[0].x, 0);
    EXPECT_DOUBLE_EQ(points[0].y, 0); // light 31 at the top
    EXPECT_DOUBLE_EQ(points[127].x, 254);
    EXPECT_DOUBLE_EQ(points[127].y, 62); // light 0 on the bottom edge
    // 128 points span 254, so they stand 2 apart and point 8 is at 16; its light is 31 - 8 / 4 =
    // 29.
    EXPECT_DOUBLE_EQ(points[8].x, 16);
    EXPECT_DOUBLE_EQ(points[8].y, 62 * (1 - 29 / 31.0));

    ramp[50] = 62; // a file may hold more than 31: the plot grows to show it
    EXPECT_EQ(RampTop(ramp), 62);
    EXPECT_DOUBLE_EQ(RampCurve(ramp, 254, 62)[50].y, 0);
}

} // namespace
} // namespace tintory
