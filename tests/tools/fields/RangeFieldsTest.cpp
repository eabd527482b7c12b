// Reading range fields: the calculation dialog's numbers at the start, the
// clamp that is not a refusal, the one refusal, and whole colours and lights;
// the whole numbers of the colour ranges and what a range reaches.

#include "tools/fields/RangeFields.h"

#include <gtest/gtest.h>

namespace tintory {
namespace {

// The texts stand in the order first colour, last colour, first light, last light.
struct RangeCase {
    const char* name;
    CalculationFieldTexts texts;
    bool accepted;
    // Refused cases fill these with zeros that are never compared.
    int firstColor, lastColor, firstLight, lastLight; // when accepted
};

// Values are clamped first, then the lights compared, then rounded. Lights 40 and 35 both clamp to
// 31 and pass, while 20.4 and 20.2 are refused although both would round to 20. Only the lights
// must be in order; colours 200 to 100 are accepted as they stand.
TEST(ReadCalculationRange, ClampsRoundsOrRefuses) {
    const RangeCase cases[] = {
        {"the initial fields", {"0", "255", "0", "31"}, true, 0, 255, 0, 31},
        {"a part of the table", {"40", "100", "5", "31"}, true, 40, 100, 5, 31},
        {"one light", {"0", "255", "7", "7"}, true, 0, 255, 7, 7},
        {"end colour 300 is 255", {"0", "300", "0", "31"}, true, 0, 255, 0, 31},
        {"colours below 0 are 0", {"-5", "-1", "0", "31"}, true, 0, 0, 0, 31},
        {"lights beyond the ends", {"0", "255", "-3", "99"}, true, 0, 255, 0, 31},
        {"both lights above 31 meet at 31", {"0", "255", "40", "35"}, true, 0, 255, 31, 31},
        {"no number reads as 0", {"abc", "", "x", "light"}, true, 0, 0, 0, 0},
        {"an end light of no number is 0", {"0", "255", "12", "end"}, false, 0, 0, 0, 0},
        {"blanks and trailing text", {"  3 colours", "9e1", "2.", "+30"}, true, 3, 90, 2, 30},
        {"halves go to even", {"12.5", "13.5", "0.5", "30.5"}, true, 12, 14, 0, 30},
        {"starting colour above the end", {"200", "100", "0", "31"}, true, 200, 100, 0, 31},
        {"starting light above the end", {"0", "255", "20", "10"}, false, 0, 0, 0, 0},
        {"compared before rounding", {"0", "255", "20.4", "20.2"}, false, 0, 0, 0, 0},
        {"huge numbers clamp", {"1e400", "1e400", "-1e400", "1e400"}, true, 255, 255, 0, 31},
    };
    for (const RangeCase& c : cases) {
        CalculationParameters parameters;
        parameters.gamma = 37; // the range reader leaves everything else alone
        // The copy shows that a refusal leaves the earlier range in place instead of storing half
        // of a new one.
        const CalculationParameters before = parameters;
        const CalculationRangeOutcome outcome = ReadCalculationRange(c.texts, parameters);
        EXPECT_EQ(outcome.accepted, c.accepted) << c.name;
        EXPECT_EQ(parameters.gamma, 37) << c.name;
        if (!c.accepted) {
            EXPECT_EQ(outcome.refusal, "Invalid light range!") << c.name;
            EXPECT_EQ(parameters.firstLight, before.firstLight) << c.name;
            EXPECT_EQ(parameters.lastLight, before.lastLight) << c.name;
            EXPECT_EQ(parameters.firstColor, before.firstColor) << c.name;
            // The expected range of a refused case is only filler, so the checks below must be
            // skipped.
            continue;
        }
        EXPECT_EQ(outcome.refusal, "") << c.name;
        EXPECT_EQ(parameters.firstColor, c.firstColor) << c.name;
        EXPECT_EQ(parameters.lastColor, c.lastColor) << c.name;
        EXPECT_EQ(parameters.firstLight, c.firstLight) << c.name;
        EXPECT_EQ(parameters.lastLight, c.lastLight) << c.name;
    }
}

// The number at the start of the text counts and the rest is ignored; a text without one reads as
// 0. The bounds still hold after rounding: 32767.6 would round to 32768 but gives 32767. Numbers
// too large for a double, such as 1e400, end at the bound on their own side.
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

// Unlike the calculation range, this one keeps 300 and -10 as typed and neither swaps nor refuses
// reversed ends. The only limits are -32768 and 32767, so it is left to empty() to tell whether
// such a range reaches the palette.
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

// A range is empty when the larger of first and 0 exceeds the smaller of last and 255. For -10 to
// 0 both are 0, so entry 0 remains; for 256 to 300 it is 256 against 255, so nothing does.
TEST(ColorRange, IsEmptyWhenNoPaletteEntryLiesBetweenItsEnds) {
    const struct {
        int first, last;
        bool empty;
    } cases[] = {
        {0, 255, false},        {255, 255, false}, {-10, 0, false},  {250, 300, false},
        {-32768, 32767, false}, {200, 100, true},  {256, 300, true}, {-5, -1, true},
        {300, 200, true},       {0, -1, true},
    };
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    for (const auto& c : cases)
        EXPECT_EQ((ColorRange{c.first, c.last}.empty()), c.empty) << c.first << "-" << c.last;
}

} // namespace
} // namespace tintory
