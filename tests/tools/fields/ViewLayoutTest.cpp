// Where the views go in a client area of any size.
#include "tools/fields/ViewLayout.h"

#include <gtest/gtest.h>

namespace tintory {
namespace {

// Each view is (height - 20) / 2 high, and the colour map starts at height / 2 + 10. For 400 that
// gives 190 and 210. The widths are the client width less 80 for the palette and less 20 for the
// colour map.
TEST(LayoutViews, PlacesBothViewsForAClientArea) {
    struct Case {
        double width, height;
        ViewPlace palette, colorMap;
    };
    const Case cases[] = {
        {600, 400, {80, 10, 520, 190}, {10, 210, 580, 190}},
        {863, 501, {80, 10, 783, 240.5}, {10, 260.5, 843, 240.5}},
        {1920, 1080, {80, 10, 1840, 530}, {10, 550, 1900, 530}},
        // Too small for a view: its size becomes 0 instead of negative.
        {50, 10, {80, 10, 0, 0}, {10, 15, 30, 0}},
        {0, 0, {80, 10, 0, 0}, {10, 10, 0, 0}},
    };
    for (const Case& c : cases) {
        const ViewPlaces places = LayoutViews(c.width, c.height);
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        // Both views go through the same four checks, the palette first.
        for (auto [got, want] :
             {std::pair{places.palette, c.palette}, std::pair{places.colorMap, c.colorMap}}) {
            EXPECT_DOUBLE_EQ(got.left, want.left);
            EXPECT_DOUBLE_EQ(got.top, want.top);
            EXPECT_DOUBLE_EQ(got.width, want.width);
            EXPECT_DOUBLE_EQ(got.height, want.height);
        }
    }
}

// Two neighbouring halves tell the rule apart from rounding up: 260.5 goes down to 260, while
// 261.5 goes up to 262.
TEST(LayoutViews, WholePixelsRoundHalvesToEven) {
    const PixelPlace odd = WholePixels({10, 260.5, 843, 240.5});
    EXPECT_EQ(odd.top, 260);
    EXPECT_EQ(odd.height, 240);
    const PixelPlace other = WholePixels({10, 261.5, 843, 241.5});
    EXPECT_EQ(other.top, 262);
    EXPECT_EQ(other.height, 242);
}

} // namespace
} // namespace tintory
