// The engine's rule: hand-worked cells on small palettes given in the file's
// 6-bit values (each channel 4 times that in the palette), the held columns,
// the candidate range and the rectangle it writes.

#include "tools/color/EngineColorMap.h"
#include "tools/PaletteBuilders.h"

#include <gtest/gtest.h>

namespace tintory {
namespace {

using testing::FilledColorMap;

// Entry `index` with the 6-bit values (red, green, blue).
void SetSixBit(Palette& palette, int index, int red, int green, int blue) {
    testing::SetEntry(palette, index, 4 * red, 4 * green, 4 * blue);
}

// Every entry white (63, 63, 63) but:
//   32 (0,0,0)     33 (1,1,1)        40 and 41 (20,40,60), twins
//   60 (32,32,32)  80 (17,16,16)     81 (15,16,16)
//   90 (60,20,0)   91 (set by each case)  92 (14,14,14)  93 (15,15,15)
//   5 (15,25,5)    50 (15,25,7)      51 (30,50,10)
// Entry 91 is the near entry that decides the grey fallback.
Palette RulePalette(int red91, int green91, int blue91) {
    Palette palette = testing::FilledPalette(4 * 63, 4 * 63, 4 * 63);
    SetSixBit(palette, 32, 0, 0, 0);
    SetSixBit(palette, 33, 1, 1, 1);
    SetSixBit(palette, 40, 20, 40, 60);
    SetSixBit(palette, 41, 20, 40, 60);
    SetSixBit(palette, 60, 32, 32, 32);
    SetSixBit(palette, 80, 17, 16, 16);
    SetSixBit(palette, 81, 15, 16, 16);
    SetSixBit(palette, 90, 60, 20, 0);
    SetSixBit(palette, 91, red91, green91, blue91);
    SetSixBit(palette, 92, 14, 14, 14);
    SetSixBit(palette, 93, 15, 15, 15);
    SetSixBit(palette, 5, 15, 25, 5);
    SetSixBit(palette, 50, 15, 25, 7);
    SetSixBit(palette, 51, 30, 50, 10);
    return palette;
}

struct CellCase {
    const char* name;
    int red91, green91, blue91; // entry 91
    bool excludeLowColors;
    int light, color;
    int expected;
};

TEST(CalculateEngineColorMap, GivesTheHandWorkedCells) {
    // Colour 90 at light 15 aims at (60 * 16 >> 5, 20 * 16 >> 5, 0) = (30, 10, 0),
    // whose grey is (30 * 30 + 59 * 10 + 0) / 100 = 14 (14.9 cut, not rounded to 15).
    const CellCase cases[] = {
        {"light 31: a colour is its own target and nearest", 0, 0, 0, false, 31, 40, 40},
        {"light 31: the later twin maps to the lower one", 0, 0, 0, false, 31, 41, 40},
        {"light 0 is not black: white aims at (1,1,1), not entry 32", 0, 0, 0, false, 0, 100, 33},
        {"tie at distance 1 between 80 and 81 (lower sum): 80", 0, 0, 0, false, 15, 60, 80},
        {"nearest at distance 128 (8,8,0 off): the grey 14's entry", 38, 18, 0, false, 15, 90, 92},
        {"nearest at 128 (8,8,0 the other way)", 22, 2, 0, false, 15, 90, 92},
        {"nearest at 126 (9,6,3 off; 127 is no sum of three squares): kept", 39, 16, 3, false, 15,
         90, 91},
        {"nearest at 129 (10,5,2 off): the grey's entry", 40, 15, 2, false, 15, 90, 92},
        {"all candidates: colour 51 at light 15 aims at 5's (15,25,5)", 0, 0, 0, false, 15, 51, 5},
        {"entries from 32: the same target takes 50 at distance 4", 0, 0, 0, true, 15, 51, 50},
    };
    for (const CellCase& c : cases) {
        ColorMap colorMap = FilledColorMap(7);
        CalculateEngineColorMap(RulePalette(c.red91, c.green91, c.blue91), colorMap,
                                {0, 255, 0, 31}, c.excludeLowColors);
        EXPECT_EQ(colorMap(c.light, c.color), c.expected) << c.name;
        ColorMap plain = FilledColorMap(7);
        CalculateEngineColorMap(RulePalette(c.red91, c.green91, c.blue91), plain, {0, 255, 0, 31},
                                c.excludeLowColors, {}, SearchMethod::PlainScan);
        EXPECT_EQ(plain(c.light, c.color), c.expected) << c.name << " (plain scan)";
    }
}

TEST(CalculateEngineColorMap, GreyFallbackSearchesOnlyTheCandidates) {
    // Colour 90's target (30,10,0) is 128 from entry 91 and further from the
    // rest, so it takes its grey 14. Entry 20 holds that grey exactly and 92
    // and 93 are white: with all candidates the grey takes 20, from entry 32
    // on it takes 81 (15,16,16), 9 away.
    Palette palette = RulePalette(38, 18, 0);
    SetSixBit(palette, 20, 14, 14, 14);
    SetSixBit(palette, 92, 63, 63, 63);
    SetSixBit(palette, 93, 63, 63, 63);
    for (bool exclude : {false, true}) {
        ColorMap colorMap;
        CalculateEngineColorMap(palette, colorMap, {0, 255, 0, 31}, exclude);
        EXPECT_EQ(colorMap(15, 90), exclude ? 81 : 20) << "exclude " << exclude;
    }
}

TEST(CalculateEngineColorMap, HoldsColumnsBelow32WithinTheRangeOnly) {
    // Colours 30..34 at lights 3..4: columns 30 and 31 hold their index
    // although the palette has white there, 32..34 are computed: black (32)
    // stays black, (1,1,1) (33) aims at 1 * 4 >> 5 = 0, black; white (34)
    // aims at 63 * 4 >> 5 = 7 at light 3, nearest (1,1,1) at 108, and at
    // 63 * 5 >> 5 = 9 at light 4, nearest (14,14,14) at 75. Every other cell
    // keeps its 7.
    const Palette palette = RulePalette(0, 0, 0);
    ColorMap colorMap = FilledColorMap(7);
    CalculateEngineColorMap(palette, colorMap, {30, 34, 3, 4}, false);
    const int expected[2][5] = {{30, 31, 32, 32, 33}, {30, 31, 32, 32, 92}};
    for (int l = 0; l < kLightCount; ++l)
        for (int c = 0; c < kPaletteSize; ++c) {
            const bool inside = l >= 3 && l <= 4 && c >= 30 && c <= 34;
            ASSERT_EQ(colorMap(l, c), inside ? expected[l - 3][c - 30] : 7)
                << "light " << l << " colour " << c;
        }

    // The full range holds columns 0..31 at every light.
    ColorMap full = FilledColorMap(7);
    CalculateEngineColorMap(palette, full, {0, 255, 0, 31}, true);
    for (int l = 0; l < kLightCount; ++l)
        for (int c = 0; c <= 31; ++c)
            ASSERT_EQ(full(l, c), c) << "light " << l << " colour " << c;
}

// The engine rule worked out the plain way on a palette of 6-bit values:
// the nearest candidate by squared distance (lowest index on a tie), or,
// from 128 on, the candidate nearest to the target's grey
// (30 R + 59 G + 11 B) / 100, cut to a whole number. Counts in `fallbacks`
// the cells that took their grey.
ColorMap EngineRuleByHand(const Palette& palette, int firstCandidate, int& fallbacks) {
    const auto nearest = [&](int r, int g, int b, int& distance) {
        int best = -1;
        for (int i = firstCandidate; i < kPaletteSize; ++i) {
            const int dr = r - palette(i, Red) / 4, dg = g - palette(i, Green) / 4,
                      db = b - palette(i, Blue) / 4;
            const int d = dr * dr + dg * dg + db * db;
            if (best < 0 || d < distance) {
                best = i;
                distance = d;
            }
        }
        return best;
    };
    ColorMap colorMap;
    fallbacks = 0;
    for (int l = 0; l < kLightCount; ++l)
        for (int c = 0; c < kPaletteSize; ++c) {
            if (c < 32) {
                colorMap(l, c) = int16_t(c);
                continue;
            }
            const int r = palette(c, Red) / 4 * (l + 1) / 32;
            const int g = palette(c, Green) / 4 * (l + 1) / 32;
            const int b = palette(c, Blue) / 4 * (l + 1) / 32;
            int distance = 0;
            int cell = nearest(r, g, b, distance);
            if (distance >= 128) {
                ++fallbacks;
                const int grey = (30 * r + 59 * g + 11 * b) / 100;
                cell = nearest(grey, grey, grey, distance);
            }
            colorMap(l, c) = int16_t(cell);
        }
    return colorMap;
}

// Whole colour maps of game-like palettes, each taking the grey for some
// cells as the game's palettes do, by both searches.
TEST(CalculateEngineColorMap, GivesTheRuleWorkedOutByHandOnGameLikePalettes) {
    for (uint32_t seed = 1; seed <= 12; ++seed)
        for (bool exclude : {false, true}) {
            const Palette palette = testing::SixBitGamePalette(seed);
            int fallbacks = 0;
            const ColorMap expected = EngineRuleByHand(palette, exclude ? 32 : 0, fallbacks);
            EXPECT_GE(fallbacks, 5) << "seed " << seed << ": too few cells take their grey";
            for (SearchMethod method : {SearchMethod::Indexed, SearchMethod::PlainScan}) {
                ColorMap colorMap = FilledColorMap(7);
                CalculateEngineColorMap(palette, colorMap, {0, 255, 0, 31}, exclude, {}, method);
                for (int l = 0; l < kLightCount; ++l)
                    for (int c = 0; c < kPaletteSize; ++c)
                        ASSERT_EQ(colorMap(l, c), expected(l, c))
                            << "seed " << seed << " exclude " << exclude << " method "
                            << int(method) << " light " << l << " colour " << c;
            }
        }
}

TEST(SixBitPalette, CutsEachChannelToAWholeQuarter) {
    Palette palette;
    testing::SetEntry(palette, 7, 255, 3, 1020);
    const Palette sixBit = SixBitPalette(palette);
    EXPECT_EQ(sixBit(7, Red), 63);
    EXPECT_EQ(sixBit(7, Green), 0);
    EXPECT_EQ(sixBit(7, Blue), 255);
}

} // namespace
} // namespace tintory
