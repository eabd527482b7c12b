// The zero-light filter: the product of entry and filter colour in both modes,
// light 0 only, the low colours and the unclamped range.

#include "tools/color/ZeroLightFilter.h"
#include "tools/PaletteBuilders.h"

#include <gtest/gtest.h>

namespace tintory {
namespace {

using testing::FilledColorMap;
using testing::FilledPalette;
using testing::SetEntry;

// Entry 100 (200,40,0) under the filter (252,0,252) gives (196.875,0,196.875)
// in absolute mode and (196.875,0,0) in RGB mode; entry 101 is grey 160.
Palette FilterPalette() {
    Palette palette = FilledPalette(252, 252, 252);
    // Entries 40 and 41 are close on purpose: the product (196.875, 0, 196.875) is 0.875 off 40 in
    // red and blue but 3.125 off 41. Entries 42 and 43 do the same for (196.875, 0, 0).
    SetEntry(palette, 40, 196, 0, 196);
    SetEntry(palette, 41, 200, 0, 200);
    SetEntry(palette, 42, 196, 0, 0);
    SetEntry(palette, 43, 200, 0, 0);
    // Entries 44 and 45 are twins: grey 160 under (160, 80, 160) gives 160 * 160 / 256 = 100 and
    // 160 * 80 / 256 = 50, an exact hit on both, and the lower index must win.
    SetEntry(palette, 44, 100, 50, 100);
    SetEntry(palette, 45, 100, 50, 100);
    SetEntry(palette, 46, 0, 0, 0);
    SetEntry(palette, 47, 8, 0, 0);
    SetEntry(palette, 100, 200, 40, 0);
    SetEntry(palette, 101, 160, 160, 160);
    SetEntry(palette, 5, 0, 0, 0); // black below 32 never answers
    return palette;
}

struct FilterCase {
    const char* name;
    std::array<int, 3> filter;
    bool absolute;
    int color;
    int expected;
};

// Absolute mode takes colour 100's brightest channel, 200, for all three products, so blue is lit
// although the entry has none. For a grey the modes agree, its channels being equal.
TEST(ApplyZeroLightFilter, MultipliesTheEntryByTheFilterColour) {
    const FilterCase cases[] = {
        {"absolute: the brightest channel in all three", {252, 0, 252}, true, 100, 40},
        {"RGB: channel by channel", {252, 0, 252}, false, 100, 42},
        {"grey: same in RGB mode", {160, 80, 160}, false, 101, 44},
        {"grey: same in absolute mode", {160, 80, 160}, true, 101, 44},
        {"black filter: the darkest entry of 32..255", {0, 0, 0}, false, 100, 46},
        // 252/256 of 252: the brightest filter never reaches the full colour.
        {"brightest filter darkens slightly", {252, 252, 252}, false, 41, 40},
    };
    const Palette palette = FilterPalette();
    for (const FilterCase& c : cases) {
        FilterParameters parameters;
        parameters.filterColor = c.filter;
        parameters.absolute = c.absolute;
        ColorMap colorMap;
        ApplyZeroLightFilter(palette, colorMap, parameters);
        EXPECT_EQ(colorMap(0, c.color), c.expected) << c.name;
    }
}

// An expected first colour above the last, as in 1 to 0, stands for no cell written at all.
struct RangeCase {
    const char* name;
    bool ignoreLowColors;
    int firstColor, lastColor;
    int expectFirstColor, expectLastColor; // the light-0 cells written
};

TEST(ApplyZeroLightFilter, WritesLightZeroOfTheChosenColoursOnly) {
    const RangeCase cases[] = {
        {"defaults: colours 0..31 kept", true, 0, 255, 32, 255},
        {"low colours filtered too", false, 0, 255, 0, 255},
        {"range 250 to 300 filters 250..255", true, 250, 300, 250, 255},
        {"range -5 to 3 with low colours", false, -5, 3, 0, 3},
        {"first colour above last", false, 200, 100, 1, 0},
    };
    // A black filter sends every written cell to 46 whatever it held.
    const Palette palette = FilterPalette();
    // 7 lies below 32 and so can never be a search result, which tells an untouched cell from a
    // written one.
    const ColorMap before = FilledColorMap(7);
    for (const RangeCase& c : cases) {
        // The filter colour stays at its default, and the expected 46 relies on that being black.
        // Colours below 32 expect 46 too: filtering them does not make them candidates, or black
        // entry 5 would answer.
        FilterParameters parameters;
        parameters.ignoreLowColors = c.ignoreLowColors;
        parameters.firstColor = c.firstColor;
        parameters.lastColor = c.lastColor;
        ColorMap colorMap = before;
        ApplyZeroLightFilter(palette, colorMap, parameters);
        for (int l = 0; l < kLightCount; ++l) {
            for (int i = 0; i < kPaletteSize; ++i) {
                const bool written = l == 0 && i >= c.expectFirstColor && i <= c.expectLastColor;
                ASSERT_EQ(colorMap(l, i), written ? 46 : 7)
                    << c.name << ": light " << l << " colour " << i;
            }
        }
    }
}

// Two maps with different random contents must agree after the same filter, so the result may
// depend on the palette and parameters alone.
TEST(ApplyZeroLightFilter, IgnoresWhatLightZeroHeldBefore) {
    const Palette palette = FilterPalette();
    FilterParameters parameters;
    parameters.filterColor = {252, 0, 252};
    ColorMap first = testing::RandomColorMap(1);
    ColorMap second = testing::RandomColorMap(2);
    ApplyZeroLightFilter(palette, first, parameters);
    ApplyZeroLightFilter(palette, second, parameters);
    // Starts at 32 because the default parameters keep colours 0..31, whose cells still hold each
    // map's own random values.
    for (int i = 32; i < kPaletteSize; ++i)
        ASSERT_EQ(first(0, i), second(0, i)) << "colour " << i;
}

} // namespace
} // namespace tintory
