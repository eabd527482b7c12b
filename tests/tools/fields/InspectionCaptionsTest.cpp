// The inspector's texts and the one-cell Replace.
#include "tools/fields/InspectionCaptions.h"
#include "tools/color/ReplaceColorMapCell.h"

#include <gtest/gtest.h>

namespace tintory {
namespace {

// Only the named entry is filled. The readout test relies on the other channels of a fresh Palette
// being 0.
Palette PaletteWith(int entry, int red, int green, int blue) {
    Palette palette;
    palette(entry, Red) = int16_t(red);
    palette(entry, Green) = int16_t(green);
    palette(entry, Blue) = int16_t(blue);
    return palette;
}

// A caption shows the stored channel divided by 4, without trailing zeros: 252 gives 63, 2 gives
// 0.5 and 255 gives 63.75.
TEST(PaletteEntryCaption, ShowsTheFileScaleInShortestForm) {
    EXPECT_EQ(PaletteEntryCaption(PaletteWith(9, 252, 128, 2), 9), "R:63\rG:32\rB:0.5");
    EXPECT_EQ(PaletteEntryCaption(PaletteWith(9, 255, 0, 1), 9), "R:63.75\rG:0\rB:0.25");
    // Stored channels may exceed 255, and the caption does not cap them: 1020 / 4 is 255.
    EXPECT_EQ(PaletteEntryCaption(PaletteWith(9, 1020, 4, 3), 9), "R:255\rG:1\rB:0.75");
}

TEST(PictureReadout, GivesThePixelsEntryAndTheEntryItShowsAtTheLight) {
    Palette palette = PaletteWith(9, 252, 255, 2);
    palette(200, Red) = 4;
    ColorMap colorMap;
    // Cells are addressed light first, then colour: at light 20, index 9 is shown as entry 200,
    // whose red of 4 reads as 1.
    colorMap(20, 9) = 200;
    EXPECT_EQ(PictureIndexCaption(palette, 9), "Index 9   R:63  G:63.75  B:0.5");
    EXPECT_EQ(IndexAtLightCaption(palette, colorMap, 20, 9), "At light 20: 200   R:1  G:0  B:0");
    // Nothing was set at light 31, so the cell holds 0 and the caption describes entry 0.
    EXPECT_EQ(IndexAtLightCaption(palette, colorMap, 31, 9), "At light 31: 0   R:0  G:0  B:0");
}

// The percentage is taken of the last light, 31, not of the 32 lights: 16 / 31 is 51.6, shown as
// 52, and light 31 reaches exactly 100.
TEST(ColorMapCellCaption, GivesReferenceLightAndRoundedPercentage) {
    EXPECT_EQ(ColorMapCellCaption(100, 16), "Ref:100\rLig:16\rLig(%):52");
    const int percents[kLightCount] = {0,  3,  6,  10, 13, 16, 19, 23, 26, 29, 32,
                                       35, 39, 42, 45, 48, 52, 55, 58, 61, 65, 68,
                                       71, 74, 77, 81, 84, 87, 90, 94, 97, 100};
    for (int light = 0; light < kLightCount; ++light)
        EXPECT_EQ(ColorMapCellCaption(0, light), "Ref:0\rLig:" + std::to_string(light) +
                                                     "\rLig(%):" + std::to_string(percents[light]));
}

// The total is 32 lights x 256 colours = 8,192. A count of 1 takes the singular verb, and 0 drops
// the total.
TEST(ComparisonCaptions, CountTheDifferingCellsAndGiveBothValues) {
    EXPECT_EQ(ComparisonCaption("B.CMP", 37), "Compared with B.CMP: 37 of 8,192 cells differ");
    EXPECT_EQ(ComparisonCaption("B.CMP", 1), "Compared with B.CMP: 1 of 8,192 cells differs");
    EXPECT_EQ(ComparisonCaption("B.CMP", 0), "Compared with B.CMP: no cell differs");
    // The colour is passed first, though the text names the light first.
    EXPECT_EQ(ComparedCellCaption(40, 5, 12, 14), "Light 5, colour 40: 12 here, 14 there");
    EXPECT_EQ(ComparedCellCaption(255, 31, 7, 7), "Light 31, colour 255: 7 in both");
}

// Halves round to even, so 255.4 is accepted as 255 while 255.5 becomes 256 and is refused. A
// negative number is refused as typed: -0.4 fails although it would round to 0.
TEST(ReplaceColorMapCell, AppliesOrRefusesByTheNumbersAsTyped) {
    struct Case {
        const char* colour;
        const char* light;
        const char* index;
        bool applied;
        // The defaults let refused cases leave these out; they are read only when the value is
        // applied.
        int cellLight = 0, cellColour = 0, value = 0; // where the value lands when applied
    };
    const Case cases[] = {
        {"255", "31", "255", true, 31, 255, 255},
        {"0", "0", "0", true, 0, 0, 0},
        {"255.4", "30.5", "12.5", true, 30, 255, 12},
        {"13.5", "0.5", "13.5", true, 0, 14, 14},
        {"  7 apples", "3x", "", true, 3, 7, 0}, // no number reads as 0
        {"1e2", "+2", "  4", true, 2, 100, 4},
        {"256", "0", "0", false},
        {"255.6", "0", "0", false},
        {"0", "31.5", "0", false},  // rounds to 32
        {"0", "0", "255.5", false}, // rounds to 256
        {"-0.4", "0", "0", false},
        {"0", "32", "0", false},
        {"0", "-1", "0", false},
        {"0", "0", "256", false},
        {"1e999", "0", "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.colour << " / " << c.light << " / " << c.index);
        ColorMap colorMap;
        // No case writes 77, so even a written 0 shows up as a change.
        for (auto& row : colorMap.cells)
            row.fill(77);
        const ColorMap before = colorMap;
        const ReplaceOutcome outcome = ReplaceColorMapCell(colorMap, c.colour, c.light, c.index);
        EXPECT_EQ(outcome.applied, c.applied);
        if (!c.applied) {
            EXPECT_EQ(outcome.refusal, "Illegal input values!");
            EXPECT_EQ(colorMap, before);
            continue;
        }
        // Comparing whole maps proves that the one cell changed and that no other did.
        ColorMap expected = before;
        expected(c.cellLight, c.cellColour) = int16_t(c.value);
        EXPECT_EQ(colorMap, expected);
    }
}

} // namespace
} // namespace tintory
