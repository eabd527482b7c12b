/*
 * Checks rounding, reading a number from a text and writing one back, mostly against tables of
 * worked cases. The comparisons are exact. EXPECT_EQ does not stop the loop, so one run reports
 * each failing input.
 */
#include "tools/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tintory {
namespace {

// Ties go to the even side, also below zero: 12.5 gives 12, 13.5 gives 14 and -2.5 gives -2.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    const struct {
        double value;
        double rounded;
    } cases[] = {
        {12.5, 12},   {13.5, 14},  {0.5, 0},   {1.5, 2},     {2.5, 2},
        {-0.5, 0},    {-1.5, -2},  {-2.5, -2}, {255.4, 255}, {255.6, 256},
        {0.49999, 0}, {63.75, 64}, {7.0, 7},   {-7.2, -7},   {1e9 + 0.5, 1e9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
}

// The longest valid beginning counts: "2e" gives 2 because its exponent has no digits, and "0x10"
// stops at the x. Spaces and tabs are skipped, a line break is not.
TEST(NumberAtStart, ReadsTheNumberThatBeginsTheText) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"0", 0},       {"255", 255},     {"  12", 12},  {"\t7", 7},    {"12abc", 12},
        {"12.5", 12.5}, {" -3", -3},      {"+4", 4},     {"-.5", -0.5}, {".25", 0.25},
        {"5.", 5},      {"1e2", 100},     {"1.5E1", 15}, {"2e", 2},     {"3e+", 3},
        {"abc", 0},     {"", 0},          {"   ", 0},    {"-", 0},      {".", 0},
        {"-x5", 0},     {"1,5", 1},       {"0x10", 0},   {"12 34", 12}, {"007", 7},
        {"1e-400", 0},  {"255.4", 255.4}, {"\n5", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberAtStart(c.text), c.value) << '"' << c.text << '"';
    // Too large a number becomes infinity, while the too small "1e-400" above becomes 0.
    EXPECT_TRUE(std::isinf(NumberAtStart("1e400")));
}

TEST(ShortestNumberText, WholeNumbersHaveNoPointOthersTheirShortestForm) {
    EXPECT_EQ(ShortestNumberText(63.0), "63");
    EXPECT_EQ(ShortestNumberText(0.0), "0");
    EXPECT_EQ(ShortestNumberText(-0.0), "0");
    EXPECT_EQ(ShortestNumberText(63.75), "63.75");
    EXPECT_EQ(ShortestNumberText(0.5), "0.5");
    EXPECT_EQ(ShortestNumberText(-2.0), "-2");
    EXPECT_EQ(ShortestNumberText(255.0f / 4.0f), "63.75");
    EXPECT_EQ(ShortestNumberText(2.0f / 4.0f), "0.5");
    // A single-precision value prints as the float it is, not its double expansion.
    EXPECT_EQ(ShortestNumberText(0.1f), "0.1");
    EXPECT_EQ(ShortestNumberText(1020.0f / 4.0f), "255");
}

} // namespace
} // namespace tintory
