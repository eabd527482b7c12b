#include "tools/color/TextureEntryCheck.h"

#include <gtest/gtest.h>

namespace tintory {
namespace {

// Entry 100 at light 0 shows entry 200 (every other cell points at entry 0,
// black): whether 100 stays bright in the dark, by the two colours' R+G+B on
// the 0..255 scale.
TEST(TextureEntryCheck, AnEntryGlowsWhenItKeepsMoreThanHalfItsBrightnessAndIsNotDark) {
    const struct {
        const char* name;
        int own;       // each channel of entry 100
        int inTheDark; // each channel of entry 200, what light 0 shows
        bool glows;
    } cases[] = {
        {"black, shown as itself (the game's entry 79)", 0, 0, false},
        {"dark itself: R+G+B 96 is 24 on the file's scale", 32, 32, false},
        {"just above dark, shown as itself", 33, 33, true},
        {"bright, kept whole", 200, 200, true},
        {"bright, kept just over half", 200, 101, true},
        {"bright, kept exactly half", 200, 100, false},
        {"bright, darkened to black", 200, 0, false},
    };
    for (const auto& c : cases) {
        Palette palette;
        for (int k = 0; k < kChannelCount; ++k) {
            palette(100, k) = int16_t(c.own);
            palette(200, k) = int16_t(c.inTheDark);
        }
        ColorMap colorMap;
        for (int light = 0; light < kLightCount; ++light)
            colorMap(light, 100) = 100;
        colorMap(0, 100) = 200;
        const EntryFlags bright = EntriesBrightInTheDark(palette, colorMap);
        EXPECT_EQ(bright[100], c.glows) << c.name;
        EXPECT_FALSE(bright[200]) << c.name; // light 0 shows it as black
    }
}

} // namespace
} // namespace tintory
