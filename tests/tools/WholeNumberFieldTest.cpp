/*
 * Checks that a text's leading number is rounded to a whole one and kept within the given bounds.
 */
#include "tools/WholeNumberField.h"

#include <gtest/gtest.h>

namespace tintory {
namespace {

// The bounds hold after rounding: 32767.6 would become 32768 and gives 32767. An infinite "1e400"
// also ends at the bound.
TEST(WholeNumberAtStart, RoundsHalfToEvenAndStaysWithinItsBounds) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"0", 0},           {"255", 255},      {" 300", 300},    {"2.5", 2},
        {"3.5", 4},         {"-0.5", 0},       {"-1.5", -2},     {"6.49", 6},
        {"abc", 0},         {"", 0},           {"12abc", 12},    {"1e3", 1000},
        {"1e99", 32767},    {"-1e99", -32768}, {"1e400", 32767}, {"-1e400", -32768},
        {"32767.6", 32767},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WholeNumberAtStart(c.text, -32768, 32767), c.value) << '"' << c.text << '"';
}

} // namespace
} // namespace tintory
