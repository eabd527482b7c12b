// The colour map calculation: brightness curve, holds, candidate range, the
// rectangle either method writes, progress of either method, the empty-palette test and the gamma
// preview.

#include "tools/color/ColorMapCalculation.h"
#include "tools/PaletteBuilders.h"
#include "tools/search/FindNearestColor.h"

#include <gtest/gtest.h>

#include <vector>

namespace tintory {
namespace {

using testing::FilledColorMap;
using testing::GreyRampPalette;
using testing::SetEntry;

// On the grey ramp, colour 255 (grey 223) at light l lands on 32 + the grey
// nearest to 223 * factor(l).
struct CurveCase {
    int gamma;
    bool reverse;
    int light;
    int expected;
};

// The factor is (light / 31)^e with e = 4^(-gamma / 100), and reverse takes one minus it. Light 1
// at gamma 100 is the tightest case: 0.4238 * 223 is 94.507, just past the half, so grey 95 and
// entry 127. A small loss of precision in the factor would give 126.
TEST(CalculateColorMap, BrightnessFollowsThePowerCurve) {
    const CurveCase cases[] = {
        {0, false, 31, 255},                       // factor exactly 1: the colour itself
        {0, false, 0, 32},                         // factor 0: black
        {0, false, 15, 140},                       // 223 * 15/31 = 107.9
        {-50, false, 15, 84},                      // e = 2: 223 * (15/31)^2 = 52.2
        {50, false, 15, 187},                      // e = 0.5: 155.1
        {-100, false, 15, 44},                     // e = 4: 12.2
        {100, false, 15, 218},                     // e = 0.25: 186.0
        {100, false, 1, 127},                      // 94.507
        {-100, false, 30, 228}, {0, true, 0, 255}, // reversed: light 0 is the full colour
        {0, true, 31, 32},                         // and light 31 black
        {0, true, 15, 147},                        // 223 * 16/31 = 115.1
        {-50, true, 15, 203}, // one minus the curve: 223 * (1 - (15/31)^2) = 170.8,
                              // not the curve read backwards (59.4)
    };
    const Palette palette = GreyRampPalette();
    for (const CurveCase& c : cases) {
        CalculationParameters parameters;
        parameters.gamma = c.gamma;
        parameters.reverse = c.reverse;
        ColorMap colorMap;
        CalculateColorMap(palette, colorMap, parameters);
        // Column 255 lies outside the held colours, and by default only 32..255 are candidates, so
        // this cell shows the effect of the curve alone.
        EXPECT_EQ(colorMap(c.light, 255), c.expected)
            << "gamma " << c.gamma << " reverse " << c.reverse << " light " << c.light;
    }
}

TEST(CalculateColorMap, DefaultsHoldTheSpecialColoursAndMapLightZeroToBlack) {
    Palette palette = GreyRampPalette();
    SetEntry(palette, 32, 9, 9, 9);  // no longer black: the nearest to black is now 33 (grey 1)
    SetEntry(palette, 100, 5, 5, 5); // a repeat of 37, later in the palette
    // The map starts at 7 everywhere, so a held column that was merely skipped would still read 7.
    // Holding a colour therefore means writing its own number at each light, not leaving the cells
    // alone.
    ColorMap colorMap = FilledColorMap(7);
    CalculateColorMap(palette, colorMap, CalculationParameters{});
    for (int l = 0; l < kLightCount; ++l)
        for (int c = 0; c < 32; ++c)
            ASSERT_EQ(colorMap(l, c), c) << "light " << l << " colour " << c;
    // Entry 0 is exactly black, but 0..31 are not candidates by default, so light 0 settles for
    // grey 1 at entry 33.
    for (int c = 32; c < kPaletteSize; ++c)
        ASSERT_EQ(colorMap(0, c), 33) << "colour " << c;
    EXPECT_EQ(colorMap(31, 37), 37);
    EXPECT_EQ(colorMap(31, 100), 37); // the lowest entry with exactly its channels
    EXPECT_EQ(colorMap(31, 200), 200);
}

// One set of hold and range settings tried on one colour. Colours 23 and 24 mark the border
// between the holds: the engine-fixed one must not reach down to 23, nor the luminescent one up to
// 24.
struct HoldCase {
    const char* name;
    bool keepLuminescent;
    bool holdEngineFixed;
    bool excludeLowColors;
    int color;
    int expected; // at light 31
};

// Colour 10 is (20, 0, 0) and lands on black, entry 32, once 0..31 are excluded. A plain sum of
// squared channel differences would pick grey 7 instead (267 against 400 for black), so these
// expectations also depend on the distance measure of the search.
TEST(CalculateColorMap, HoldsAndCandidateRangeDecideTheLowColours) {
    // Entries 0..31 are the red ramp (2i, 0, 0); entry 32 is black, so colours
    // 0..31 at full light find themselves only when 0..31 are candidates.
    const HoldCase cases[] = {
        {"luminescent held", true, true, true, 10, 10},
        {"luminescent computed, low colours excluded", false, true, true, 10, 32},
        {"luminescent computed from all entries", false, true, false, 10, 10},
        {"engine-fixed held", true, true, true, 28, 28},
        {"engine-fixed computed", true, false, true, 28, 32},
        {"engine-fixed hold leaves 23 alone", false, true, true, 23, 32},
        {"luminescent hold leaves 24 alone", true, false, true, 24, 32},
        {"ordinary colour unaffected by holds", true, true, false, 40, 40},
    };
    const Palette palette = GreyRampPalette();
    for (const HoldCase& c : cases) {
        CalculationParameters parameters;
        parameters.keepLuminescent = c.keepLuminescent;
        parameters.holdEngineFixed = c.holdEngineFixed;
        parameters.excludeLowColors = c.excludeLowColors;
        ColorMap colorMap;
        CalculateColorMap(palette, colorMap, parameters);
        EXPECT_EQ(colorMap(31, c.color), c.expected) << c.name;
    }
}

TEST(CalculateColorMap, WritesOnlyTheChosenRectangle) {
    struct RangeCase {
        const char* name;
        int firstColor, lastColor, firstLight, lastLight;
        // An empty rectangle is written with last below first (1, 0 and 0, -1), which makes the
        // inside test false for each cell, so the whole map must stay as it was.
        int expectFirstColor, expectLastColor, expectFirstLight, expectLastLight;
    };
    const RangeCase cases[] = {
        {"partial", 40, 60, 5, 31, 40, 60, 5, 31},
        {"end colour 300 is 255, lights clamped", 200, 300, -4, 40, 200, 255, 0, 31},
        {"single cell", 100, 100, 12, 12, 100, 100, 12, 12},
        {"first colour above last: nothing", 60, 40, 0, 31, 1, 0, 0, -1},
        {"first light above last: nothing", 0, 255, 20, 10, 1, 0, 0, -1},
    };
    const Palette palette = GreyRampPalette();
    const ColorMap before = testing::RandomColorMap(5);
    for (const RangeCase& c : cases) {
        for (CalculationMethod method : {CalculationMethod::Curve, CalculationMethod::Engine}) {
            CalculationParameters parameters;
            parameters.method = method;
            parameters.firstColor = c.firstColor;
            parameters.lastColor = c.lastColor;
            parameters.firstLight = c.firstLight;
            parameters.lastLight = c.lastLight;
            // The reference run leaves its range at the defaults, which have to cover the whole
            // table. A cell inside the rectangle must get the same value as in a full run; both
            // runs share the starting map and the method, so only the range differs.
            CalculationParameters fullRange;
            fullRange.method = method;
            ColorMap full = before;
            CalculateColorMap(palette, full, fullRange);
            ColorMap colorMap = before;
            CalculateColorMap(palette, colorMap, parameters);
            for (int l = 0; l < kLightCount; ++l) {
                for (int i = 0; i < kPaletteSize; ++i) {
                    const bool inside = l >= c.expectFirstLight && l <= c.expectLastLight &&
                                        i >= c.expectFirstColor && i <= c.expectLastColor;
                    ASSERT_EQ(colorMap(l, i), inside ? full(l, i) : before(l, i))
                        << c.name << " (method " << int(method) << "): light " << l << " colour "
                        << i;
                }
            }
        }
    }
}

// The percentage is 100 * (light - first) / (last - first), truncated: lights 5 to 8 give 0, 33,
// 66, 100. A single light would make the divisor 0 and reports nothing, as does a reversed light
// range. A reversed colour range still reports, because the count follows the lights.
TEST(CalculateColorMap, ReportsProgressAfterEachLight) {
    struct ProgressCase {
        int firstLight, lastLight, firstColor, lastColor;
        std::vector<int> expected;
    };
    std::vector<int> allLights;
    for (int l = 0; l < kLightCount; ++l)
        allLights.push_back(100 * l / 31);
    const ProgressCase cases[] = {
        {0, 31, 0, 255, allLights},     {5, 8, 0, 255, {0, 33, 66, 100}},
        {29, 31, 0, 255, {0, 50, 100}}, {12, 12, 0, 255, {}}, // one light: no report
        {0, 2, 60, 40, {0, 50, 100}}, // no colours still counts through the lights
        {20, 10, 0, 255, {}},
    };
    const Palette palette = GreyRampPalette();
    for (const ProgressCase& c : cases) {
        for (CalculationMethod method : {CalculationMethod::Curve, CalculationMethod::Engine}) {
            CalculationParameters parameters;
            parameters.method = method;
            parameters.firstLight = c.firstLight;
            parameters.lastLight = c.lastLight;
            parameters.firstColor = c.firstColor;
            parameters.lastColor = c.lastColor;
            std::vector<int> reported;
            ColorMap colorMap;
            CalculateColorMap(palette, colorMap, parameters,
                              [&](int percent) { reported.push_back(percent); });
            EXPECT_EQ(reported, c.expected)
                << "lights " << c.firstLight << "-" << c.lastLight << " method " << int(method);
        }
    }
}

TEST(PaletteIsEmpty, OnlyWhenEveryChannelIsZero) {
    EXPECT_TRUE(PaletteIsEmpty(Palette{}));
    // The cases touch the first and last channel of entry 0, a middle entry and the very last
    // channel, so a scan that starts late or stops early fails.
    const struct { int entry, channel; } cases[] = {{0, Red}, {0, Blue}, {128, Green}, {255, Blue}};
    for (const auto& c : cases) {
        Palette palette;
        palette(c.entry, c.channel) = 4;
        EXPECT_FALSE(PaletteIsEmpty(palette)) << "entry " << c.entry << " channel " << c.channel;
    }
    Palette cancelling; // channels that add up to 0 are still colours
    cancelling(3, Red) = 8;
    cancelling(3, Green) = -8;
    EXPECT_FALSE(PaletteIsEmpty(cancelling));
}

TEST(GammaCurvePoints, PlotsEveryColumnFromBottomLeftToTopRight) {
    for (int gamma : {-100, -30, 0, 30, 100}) {
        const std::vector<CurvePoint> points = GammaCurvePoints(gamma, 81, 81);
        // The size must hold before going on, since front(), back() and the indexing below are
        // undefined on too short a list. Width 81 gives 82 points because both edges are plotted.
        ASSERT_EQ(points.size(), 82u) << "gamma " << gamma;
        EXPECT_EQ(points.front().x, 0);
        EXPECT_EQ(points.front().y, 81);
        EXPECT_EQ(points.back().x, 81);
        EXPECT_EQ(points.back().y, 0);
        // Only the inner columns are compared with the diagonal: 0 and 1 keep their value under a
        // positive exponent, so each curve meets the diagonal at both ends.
        for (int x = 1; x < 81; ++x) {
            const double diagonal = 81 - x;
            const double y = points[x].y;
            EXPECT_EQ(points[x].x, x);
            if (gamma == 0)
                EXPECT_NEAR(y, diagonal, 1e-9) << "x " << x;
            else if (gamma > 0) // bows above the diagonal (smaller y is higher)
                EXPECT_LT(y, diagonal) << "gamma " << gamma << " x " << x;
            else
                EXPECT_GT(y, diagonal) << "gamma " << gamma << " x " << x;
        }
    }
    // Column 27 is a third of the width, so with exponent 2 the curve has risen 81 / 9 = 9 and y
    // is 72. The next check has unequal sides, 50 - 50 * 0.4 = 30, so swapping width and height
    // fails. A zero width leaves nothing to divide by and gives no points.
    EXPECT_NEAR(GammaCurvePoints(-50, 81, 81)[27].y, 81 - 81 * (27.0 / 81) * (27.0 / 81), 1e-9);
    EXPECT_NEAR(GammaCurvePoints(0, 100, 50)[40].y, 30, 1e-9);
    EXPECT_TRUE(GammaCurvePoints(0, 0, 81).empty());
}

// Each step of 50 halves the exponent. The comparisons are exact, with no tolerance for a result
// that is off in its last bits.
TEST(GammaExponent, RunsFromFourToAQuarter) {
    EXPECT_EQ(GammaExponent(-100), 4);
    EXPECT_EQ(GammaExponent(-50), 2);
    EXPECT_EQ(GammaExponent(0), 1);
    EXPECT_EQ(GammaExponent(50), 0.5);
    EXPECT_EQ(GammaExponent(100), 0.25);
}

} // namespace
} // namespace tintory
