// The rules of editing a headlight ramp: the quarter preset, what a usable
// ramp is, a dragged point pushing its neighbours along, the step and light
// under the pointer, and the ramp as a text of 128 numbers.
#include "tools/picture/HeadlightRampEdit.h"

#include <gtest/gtest.h>

#include <string>

namespace tintory {
namespace {

HeadlightRamp Flat(uint8_t value) {
    HeadlightRamp ramp{};
    ramp.fill(value);
    return ramp;
}

std::string RampAsText(const HeadlightRamp& ramp, const std::string& separator) {
    std::string text;
    for (uint8_t value : ramp)
        text += std::to_string(value) + separator;
    return text;
}

TEST(QuarterRamp, ClimbsOneLightEveryFourSteps) {
    const HeadlightRamp ramp = QuarterRamp();
    EXPECT_EQ(ramp[0], 0);
    EXPECT_EQ(ramp[3], 0);
    EXPECT_EQ(ramp[4], 1);
    EXPECT_EQ(ramp[127], 31);
    EXPECT_FALSE(RampFault(ramp));
}

TEST(RampFault, NamesTheFirstValueAboveTheTopOrBelowItsPredecessor) {
    HeadlightRamp high = QuarterRamp();
    high[127] = 32;
    EXPECT_EQ(RampFault(high).value_or(""), "step 127: 32 is above 31");
    HeadlightRamp dip = QuarterRamp();
    dip[9] = 1; // step 8 holds 2
    EXPECT_EQ(RampFault(dip).value_or(""), "step 9: 1 is below step 8's 2");
    EXPECT_FALSE(RampFault(Flat(31)));
}

TEST(RampValueRefusal, RefusesValuesOutsideTheRangeOrOutOfOrder) {
    // Steps 7..12 hold 1 2 2 2 2 3; step 126 holds 31.
    const HeadlightRamp ramp = QuarterRamp();
    struct Case {
        int step, value;
        bool refused;
    };
    const Case cases[] = {{8, 1, false},    {8, 2, false},   {8, 0, true},   {8, 3, true},
                          {11, 3, false},   {11, 4, true},   {0, 0, false},  {0, -1, true},
                          {127, 31, false}, {127, 32, true}, {127, 30, true}};
    for (const Case& c : cases)
        EXPECT_EQ(RampValueRefusal(ramp, c.step, c.value).has_value(), c.refused)
            << "step " << c.step << " value " << c.value;
    EXPECT_EQ(RampValueRefusal(ramp, 8, 0).value_or(""),
              "Step 8: 0 is below step 7's 1; the ramp may not decrease.");
}

TEST(DragRampPoint, PushesTheNeighboursAlongAndClampsToTheLightRange) {
    const HeadlightRamp ramp = QuarterRamp();
    const HeadlightRamp up = DragRampPoint(ramp, 40, 20); // step 40 held 10
    EXPECT_EQ(up[40], 20);
    EXPECT_EQ(up[39], 9);         // the steps before are left alone
    for (int i = 41; i < 80; ++i) // steps that held less than 20 are pushed up
        EXPECT_EQ(up[i], 20) << i;
    EXPECT_EQ(up[80], 20);
    EXPECT_EQ(up[84], 21);
    EXPECT_FALSE(RampFault(up));

    const HeadlightRamp down = DragRampPoint(ramp, 100, 3);
    for (int i = 12; i <= 100; ++i) // everything before that held more is pulled down
        EXPECT_EQ(down[i], 3) << i;
    EXPECT_EQ(down[11], 2);
    EXPECT_EQ(down[101], 25);
    EXPECT_FALSE(RampFault(down));

    EXPECT_EQ(DragRampPoint(ramp, 0, 99), Flat(31));
    EXPECT_EQ(DragRampPoint(ramp, 127, -5), Flat(0));
}

TEST(RampPointAt, GivesTheStepAndLightUnderThePointer) {
    struct Case {
        double x, y;
        int step, value;
    };
    // A plot of 254 x 62 pixels: two pixels a step, two a light.
    const Case cases[] = {
        {0, 62, 0, 0}, {254, 0, 127, 31}, {20, 31, 10, 16}, {-40, 100, 0, 0}, {999, -9, 127, 31}};
    for (const Case& c : cases) {
        const RampPoint point = RampPointAt(c.x, c.y, 254, 62, 31);
        EXPECT_EQ(point.step, c.step) << c.x << "," << c.y;
        EXPECT_EQ(point.value, c.value) << c.x << "," << c.y;
    }
}

TEST(ParseRampText, ReadsNumbersSeparatedBySpacesNewlinesOrCommas) {
    const HeadlightRamp ramp = QuarterRamp();
    for (const std::string separator : {" ", "\n", ",", ", ", "\t"}) {
        const RampText read = ParseRampText(RampAsText(ramp, separator));
        ASSERT_TRUE(read.ramp) << read.error;
        EXPECT_EQ(*read.ramp, ramp);
    }
}

TEST(ParseRampText, RefusesTextsThatAreNoUsableRamp) {
    HeadlightRamp dip = QuarterRamp();
    dip[50] = 0;
    struct Case {
        std::string text, error;
    };
    const Case cases[] = {
        {RampAsText(QuarterRamp(), " ") + "31", "more than 128 values"},
        {"0 1 2", "3 values where 128 are needed"},
        {"", "0 values where 128 are needed"},
        {"0 32 " + RampAsText(Flat(31), " "), "step 1: 32 is above 31"},
        {"0 -1", "\"-1\" is not a whole number of 0..31"},
        {"0 1.5", "\"1.5\" is not a whole number of 0..31"},
        // A message quotes at most 16 characters of a word, none unprintable.
        {"99999999999999999999", "step 0: 9999999999999999... is above 31"},
        {std::string(300000, 'x'), "\"xxxxxxxxxxxxxxxx...\" is not a whole number of 0..31"},
        {std::string("0 \0\x01\x7f"
                     "ab",
                     7),
         "\"???ab\" is not a whole number of 0..31"},
        {RampAsText(dip, ","), "step 50: 0 is below step 49's 12"},
    };
    for (const Case& c : cases) {
        const RampText read = ParseRampText(c.text);
        EXPECT_FALSE(read.ramp) << c.text;
        EXPECT_EQ(read.error, c.error);
    }
}

} // namespace
} // namespace tintory
