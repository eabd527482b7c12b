// Distance haze: the blend toward the haze colour per light, the columns and
// lights it leaves alone, the unclamped range, compounding and progress.

#include "tools/color/DistanceHaze.h"
#include "tools/PaletteBuilders.h"

#include <gtest/gtest.h>

#include <vector>

namespace tintory {
namespace {

using testing::FilledColorMap;
using testing::GreyRampPalette;
using testing::SetEntry;

// The grey ramp with a few colours: 60 (40,80,120) and its repeat 61; 90
// (160,95,60); 91 (200,100,40); 200 a repeat of grey 38 (entry 70).
Palette HazePalette() {
    // Entry 200 would be grey 168 on the plain ramp; here it repeats entry 70. The repeats let the
    // cases show that the lowest index wins among equal colours.
    Palette palette = GreyRampPalette();
    SetEntry(palette, 60, 40, 80, 120);
    SetEntry(palette, 61, 40, 80, 120);
    SetEntry(palette, 90, 160, 95, 60);
    SetEntry(palette, 91, 200, 100, 40);
    SetEntry(palette, 200, 38, 38, 38);
    return palette;
}

struct HazeCase {
    const char* name;
    int amount;
    std::array<int, 3> haze;
    int light;
    int cell;     // what every cell shows before
    int expected; // what cell (light, 120) shows after
};

// The haze share is q = amount / 100 * (31 - light) / 31, and each channel becomes colour * (1 -
// q) + haze * q before the nearest entry in 32..255 is looked up. At amount 25 and light 0, entry
// 91 (200, 100, 40) gives 150 + 10, 75 + 20 and 30 + 30, which is exactly entry 90. Amount 0 still
// does the lookup, so low entries and repeats move even without haze.
TEST(AddDistanceHaze, BlendsTowardTheHazeColourByLight) {
    const HazeCase cases[] = {
        {"amount 0 keeps an entry of 32..255", 0, {0, 0, 0}, 0, 150, 150},
        {"amount 0 moves a low entry into 32..255", 0, {0, 0, 0}, 0, 5, 32},
        {"amount 0 moves a repeat to its lowest twin", 0, {0, 0, 0}, 0, 200, 70},
        {"light 31 gets no haze at any amount", 100, {252, 252, 252}, 31, 150, 150},
        {"amount 100 at light 0 is the haze colour", 100, {40, 80, 120}, 0, 150, 60},
        {"amount 25 at light 0: 3/4 colour + 1/4 haze", 25, {40, 80, 120}, 0, 91, 90},
        // q = 50 * 16/31 / 100; grey 223 * (1 - q) = 165.45 -> grey 165.
        {"amount 50 at light 15 toward black", 50, {0, 0, 0}, 15, 255, 197},
        // Halfway between greys 111 and 112: the lower index wins.
        {"a tie of two greys", 50, {0, 0, 0}, 0, 255, 143},
    };
    const Palette palette = HazePalette();
    for (const HazeCase& c : cases) {
        HazeParameters parameters;
        parameters.amount = c.amount;
        parameters.hazeColor = c.haze;
        // The colour blended is the one the cell shows, not the one its column stands for, so
        // filling the map with one entry sets the input. Column 120 is read because the default
        // settings skip columns 0..31.
        ColorMap colorMap = FilledColorMap(c.cell);
        AddDistanceHaze(palette, colorMap, parameters);
        EXPECT_EQ(colorMap(c.light, 120), c.expected) << c.name;
    }
}

struct KeepCase {
    const char* name;
    bool ignoreLowColors;
    bool skipZeroLight;
    int firstColor, lastColor;
    int expectFirstColor, expectLastColor; // the columns changed
    int expectFirstLight;                  // the lights changed, up to 30
};

// Expected columns 1 to 0 mean that nothing changes. That includes -5 to 3 with low colours
// ignored, where no column is left after dropping 0..31.
TEST(AddDistanceHaze, LeavesTheLowColumnsAndLightZeroAloneWhenAsked) {
    const KeepCase cases[] = {
        {"defaults: columns 0..31 kept, light 0 processed", true, false, 0, 255, 32, 255, 0},
        {"skip zero light", true, true, 0, 255, 32, 255, 1},
        {"low colours processed too", false, false, 0, 255, 0, 255, 0},
        {"range 250 to 300 processes 250..255", true, false, 250, 300, 250, 255, 0},
        {"range -5 to 3 with low colours", false, false, -5, 3, 0, 3, 0},
        {"range -5 to 3 ignoring low colours", true, false, -5, 3, 1, 0, 0},
        {"first colour above last", false, false, 200, 100, 1, 0, 0},
        {"range entirely beyond the palette", false, false, 300, 400, 1, 0, 0},
    };
    // Every cell shows grey 200 (entry 232); haze white 100% turns each light
    // 0..30 lighter, light 31 keeps 232.
    const Palette palette = GreyRampPalette();
    for (const KeepCase& c : cases) {
        HazeParameters parameters;
        // Full strength makes even the weakest light move: at light 30 the share is 1/31, so grey
        // 200 becomes 201.7 and lands on 202, entry 234. A lower amount could round back to 232
        // and break the strict comparison below.
        parameters.amount = 100;
        parameters.hazeColor = {252, 252, 252};
        parameters.ignoreLowColors = c.ignoreLowColors;
        parameters.skipZeroLight = c.skipZeroLight;
        parameters.firstColor = c.firstColor;
        parameters.lastColor = c.lastColor;
        ColorMap colorMap = FilledColorMap(232);
        AddDistanceHaze(palette, colorMap, parameters);
        for (int l = 0; l < kLightCount; ++l) {
            for (int i = 0; i < kPaletteSize; ++i) {
                const bool changed = l >= c.expectFirstLight && l <= 30 &&
                                     i >= c.expectFirstColor && i <= c.expectLastColor;
                if (changed)
                    ASSERT_GT(colorMap(l, i), 232) << c.name << ": light " << l << " colour " << i;
                else
                    ASSERT_EQ(colorMap(l, i), 232) << c.name << ": light " << l << " colour " << i;
            }
        }
    }
}

TEST(AddDistanceHaze, ASecondRunCompounds) {
    // Black haze at 50% halves light 0 each run: grey 223 -> 111.5 (tie, 111)
    // -> 55.5 (tie, 55).
    const Palette palette = GreyRampPalette();
    HazeParameters parameters;
    parameters.amount = 50;
    ColorMap colorMap = FilledColorMap(255);
    AddDistanceHaze(palette, colorMap, parameters);
    EXPECT_EQ(colorMap(0, 100), 32 + 111);
    // This run starts from the entries the first one chose, not from the unrounded blend. Grey 111
    // halves to 55.5 and ties down to 55; halving 111.5 would give 55.75 and grey 56.
    AddDistanceHaze(palette, colorMap, parameters);
    EXPECT_EQ(colorMap(0, 100), 32 + 55);
}

// The percentage is 100 * (colour - first) / (last - first) over the range as asked, not as
// clamped. So 250 to 300 stops at 10, and -2 to 1 starts at 66 with colour 0. Columns 0..31 are
// reported although the default settings leave them unchanged, and equal percentages in a row are
// not merged: the full range makes 256 calls.
TEST(AddDistanceHaze, ReportsProgressAfterEachColour) {
    struct ProgressCase {
        int firstColor, lastColor;
        std::vector<int> expected;
    };
    std::vector<int> allColors;
    for (int i = 0; i < kPaletteSize; ++i)
        allColors.push_back(100 * i / 255);
    const ProgressCase cases[] = {
        {0, 255, allColors}, {250, 300, {0, 2, 4, 6, 8, 10}}, // colours beyond 255 are skipped
        {-2, 1, {66, 100}},  {77, 77, {}},                    // one colour: no report
        {100, 50, {}},
    };
    const Palette palette = GreyRampPalette();
    for (const ProgressCase& c : cases) {
        HazeParameters parameters;
        parameters.firstColor = c.firstColor;
        parameters.lastColor = c.lastColor;
        std::vector<int> reported;
        ColorMap colorMap;
        AddDistanceHaze(palette, colorMap, parameters,
                        [&](int percent) { reported.push_back(percent); });
        EXPECT_EQ(reported, c.expected) << "colours " << c.firstColor << "-" << c.lastColor;
    }
}

} // namespace
} // namespace tintory
