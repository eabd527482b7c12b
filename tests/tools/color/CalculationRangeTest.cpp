// The one rule for the colour map calculation's range, as the dialog's fields,
// tintory-cli calc and the calculation's own guard apply it: ends clamped to
// the tables, the one refusal, and whole colours and lights.

#include "tools/color/CalculationRange.h"

#include <gtest/gtest.h>

#include <limits>

namespace tintory {
namespace {

TEST(ClampCalculationRange, ClampsRoundsOrRefuses) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        CalculationRangeEnds ends;
        bool accepted;
        int firstColor, lastColor, firstLight, lastLight; // when accepted
    } cases[] = {
        {"the whole tables", {0, 255, 0, 31}, true, 0, 255, 0, 31},
        {"the last colour and light alone", {255, 255, 31, 31}, true, 255, 255, 31, 31},
        {"the furthest ends tintory-cli reads",
         {-32768, 32767, -32768, 32767},
         true,
         0,
         255,
         0,
         31},
        {"colours reversed beyond both ends", {300, -5, 0, 31}, true, 255, 0, 0, 31},
        {"lights reversed beyond both ends", {0, 255, 99, -5}, false, 0, 0, 0, 0},
        {"both lights below 0 meet at 0", {0, 255, -3, -1}, true, 0, 255, 0, 0},
        {"lights above 31 compared after the clamp", {0, 255, 31.6, 31.4}, true, 0, 255, 31, 31},
        {"lights compared before rounding", {0, 255, 12.6, 12.5}, false, 0, 0, 0, 0},
        {"fractions that round apart", {0.5, 1.5, 12.5, 12.6}, true, 0, 2, 12, 13},
        {"a fraction below 0 is 0", {-0.4, 254.6, -0.6, 30.4}, true, 0, 255, 0, 30},
        {"infinite ends clamp",
         {-kInfinity, kInfinity, -kInfinity, kInfinity},
         true,
         0,
         255,
         0,
         31},
    };
    for (const auto& c : cases) {
        const std::optional<CalculationRange> range = ClampCalculationRange(c.ends);
        ASSERT_EQ(range.has_value(), c.accepted) << c.name;
        if (!range)
            continue;
        EXPECT_EQ(range->firstColor, c.firstColor) << c.name;
        EXPECT_EQ(range->lastColor, c.lastColor) << c.name;
        EXPECT_EQ(range->firstLight, c.firstLight) << c.name;
        EXPECT_EQ(range->lastLight, c.lastLight) << c.name;
    }
}

} // namespace
} // namespace tintory
