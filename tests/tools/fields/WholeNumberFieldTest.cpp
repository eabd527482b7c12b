/*
 * Checks how typed text becomes a colour range. A single number is read, rounded and bounded, two
 * such numbers form a range without being put in order, and the range itself then tells whether it
 * reaches any of the entries 0..255.
 */
#include "tools/fields/RangeFields.h"

#include <gtest/gtest.h>

namespace tintory {
namespace {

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

// Neither end affects the other: 200 to 100 stays reversed, and an empty text gives 0.
TEST(ReadColorRange, ReadsEachEndAloneWithoutClampingToThePalette) {
    const struct {
        const char* first;
        const char* last;
        int firstColor, lastColor;
    } cases[] = {
        {"0", "255", 0, 255},
        {"250", "300", 250, 300},
        {"-10", "40", -10, 40},
        {"200", "100", 200, 100},
        {"abc", "", 0, 0},
        {" 2.5x", "6.5", 2, 6},
        {"-1e99", "1e99", -32768, 32767},
    };
    for (const auto& c : cases) {
        const ColorRange range = ReadColorRange(c.first, c.last);
        EXPECT_EQ(range.first, c.firstColor) << '"' << c.first << "\" to \"" << c.last << '"';
        EXPECT_EQ(range.last, c.lastColor) << '"' << c.first << "\" to \"" << c.last << '"';
    }
}

// Ends outside the palette do not make a range empty by themselves: 250 to 300 still holds
// 250..255.
TEST(ColorRange, IsEmptyWhenNoPaletteEntryLiesBetweenItsEnds) {
    const struct {
        int first, last;
        bool empty;
    } cases[] = {
        {0, 255, false},        {255, 255, false}, {-10, 0, false},  {250, 300, false},
        {-32768, 32767, false}, {200, 100, true},  {256, 300, true}, {-5, -1, true},
        {300, 200, true},       {0, -1, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ((ColorRange{c.first, c.last}.empty()), c.empty) << c.first << "-" << c.last;
}

} // namespace
} // namespace tintory
