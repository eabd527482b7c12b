#include "tools/color/SwapPaletteEntries.h"

#include "tools/PaletteBuilders.h"

#include <gtest/gtest.h>
#include <random>

namespace tintory {
namespace {

using testing::SetEntry;
using Color = std::array<int16_t, kChannelCount>;

// 256 entries that all differ, some stored above 255 as a file's bytes above
// 63 give them, so that the colour a cell shows names the entry it holds.
Palette DistinctPalette() {
    Palette palette;
    for (int i = 0; i < kPaletteSize; ++i)
        SetEntry(palette, i, 4 * (i % 64), 4 * (i / 64), i % 3 == 0 ? 1020 - i : 7);
    return palette;
}

// Cells all over the palette, every column holding entries 0, 1, 254 and 255
// somewhere.
ColorMap ScatteredColorMap() {
    std::mt19937 random(11);
    ColorMap colorMap;
    for (auto& light : colorMap.cells)
        for (int16_t& cell : light)
            cell = int16_t(random() % kPaletteSize);
    for (int c = 0; c < kPaletteSize; ++c) {
        colorMap(0, c) = 0;
        colorMap(1, c) = 1;
        colorMap(30, c) = 254;
        colorMap(31, c) = 255;
    }
    return colorMap;
}

Color Shown(const Palette& palette, const ColorMap& colorMap, int light, int colour) {
    return palette.entries[colorMap(light, colour)];
}

TEST(SwapPaletteEntries, EveryColourShowsAsBeforeFromItsNewPlace) {
    const struct {
        int a;
        int b;
    } cases[] = {{0, 255}, {40, 41}, {200, 3}, {1, 254}, {32, 100}};
    const Palette palette = DistinctPalette();
    const ColorMap colorMap = ScatteredColorMap();
    for (const auto& swap : cases) {
        SCOPED_TRACE(::testing::Message() << swap.a << " with " << swap.b);
        Palette swappedPalette = palette;
        ColorMap swappedMap = colorMap;
        SwapPaletteEntries(swappedPalette, swappedMap, swap.a, swap.b);

        // The two entries exchange every stored value; the rest stay.
        for (int i = 0; i < kPaletteSize; ++i) {
            const int from = i == swap.a ? swap.b : i == swap.b ? swap.a : i;
            EXPECT_EQ(swappedPalette.entries[i], palette.entries[from]) << "entry " << i;
        }
        // The colour that was at c is drawn, at every light, as c was drawn.
        for (int c = 0; c < kPaletteSize; ++c) {
            const int moved = c == swap.a ? swap.b : c == swap.b ? swap.a : c;
            for (int light = 0; light < kLightCount; ++light)
                ASSERT_EQ(Shown(swappedPalette, swappedMap, light, moved),
                          Shown(palette, colorMap, light, c))
                    << "colour " << c << ", light " << light;
        }
    }
}

TEST(SwapPaletteEntries, CellsAndColumnsOfASmallMap) {
    Palette palette;
    SetEntry(palette, 5, 1020, 0, 4);
    SetEntry(palette, 9, 8, 12, 16);
    ColorMap colorMap = testing::FilledColorMap(7);
    colorMap(3, 5) = 9; // colour 5 at light 3 is drawn with entry 9
    colorMap(3, 9) = 5;
    colorMap(4, 9) = 9;
    colorMap(4, 7) = 5;
    SwapPaletteEntries(palette, colorMap, 5, 9);

    EXPECT_EQ(palette.entries[9], (Color{1020, 0, 4}));
    EXPECT_EQ(palette.entries[5], (Color{8, 12, 16}));
    EXPECT_EQ(colorMap(3, 9), 5); // column 5 moved to 9, its entry 9 renamed 5
    EXPECT_EQ(colorMap(3, 5), 9);
    EXPECT_EQ(colorMap(4, 5), 5);
    EXPECT_EQ(colorMap(4, 9), 7);
    EXPECT_EQ(colorMap(4, 7), 9);  // another colour's cell follows the entry
    EXPECT_EQ(colorMap(0, 20), 7); // untouched
}

TEST(SwapPaletteEntries, TheSameEntryTwiceChangesNothing) {
    for (int entry : {0, 77, 255}) {
        Palette palette = DistinctPalette();
        ColorMap colorMap = ScatteredColorMap();
        SwapPaletteEntries(palette, colorMap, entry, entry);
        EXPECT_EQ(palette, DistinctPalette()) << entry;
        EXPECT_EQ(colorMap, ScatteredColorMap()) << entry;
        EXPECT_FALSE(SwapEntriesRefusal(entry, entry));
    }
}

TEST(SwapPaletteEntries, EntriesOutsideThePaletteAreRefusedAndChangeNothing) {
    const struct {
        int a;
        int b;
    } cases[] = {{-1, 5}, {5, 256}, {256, -1}, {0, -32768}, {32767, 255}};
    for (const auto& swap : cases) {
        SCOPED_TRACE(::testing::Message() << swap.a << " with " << swap.b);
        EXPECT_EQ(SwapEntriesRefusal(swap.a, swap.b),
                  std::optional<std::string>("The entries to swap must lie within 0..255."));
        Palette palette = DistinctPalette();
        ColorMap colorMap = ScatteredColorMap();
        SwapPaletteEntries(palette, colorMap, swap.a, swap.b);
        EXPECT_EQ(palette, DistinctPalette());
        EXPECT_EQ(colorMap, ScatteredColorMap());
    }
    EXPECT_FALSE(SwapEntriesRefusal(0, 255));
}

} // namespace
} // namespace tintory
