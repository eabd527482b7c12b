// The colour slider panel's colour and label, and the progress title.

#include "tools/color/SliderPanelColor.h"
#include "tools/Numbers.h"

#include <gtest/gtest.h>

namespace tintory {
namespace {

// The caption keeps the slider numbers themselves while the colour is scaled by 4, so full sliders
// give 4 * 63 = 252, not 255. Unequal channels such as (63, 0, 12) would expose a swapped order.
TEST(SliderPanelColor, IsFourTimesEachSliderAndTheLabelShowsTheRawValues) {
    const struct {
        SliderValues sliders;
        std::array<int, 3> color;
        const char* caption;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}, "R:0 G:0 B:0"},
        {{63, 63, 63}, {252, 252, 252}, "R:63 G:63 B:63"},
        {{63, 0, 12}, {252, 0, 48}, "R:63 G:0 B:12"},
        {{0, 0, 7}, {0, 0, 28}, "R:0 G:0 B:7"},
        {{10, 1, 0}, {40, 4, 0}, "R:10 G:1 B:0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SliderPanelColor(c.sliders), c.color) << c.caption;
        EXPECT_EQ(SliderPanelCaption(c.sliders), c.caption);
    }
}

// The number goes in as it is, without padding, and both ends, 0 and 100, get the same wording as
// a value between.
TEST(ProgressTitle, IsThePercentageAndComplete) {
    EXPECT_EQ(ProgressTitle(0), "0% complete");
    EXPECT_EQ(ProgressTitle(42), "42% complete");
    EXPECT_EQ(ProgressTitle(100), "100% complete");
}

} // namespace
} // namespace tintory
