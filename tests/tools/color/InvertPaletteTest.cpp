#include "tools/color/InvertPalette.h"

#include <gtest/gtest.h>

namespace tintory {
namespace {

using Entry = std::array<int16_t, kChannelCount>;

TEST(InvertPalette, EachChannelTurnsOverOnTheFilesSixBitScale) {
    const struct {
        Entry before;
        Entry after;
    } cases[] = {
        {{0, 4, 252}, {252, 248, 0}},       // file bytes 0, 1, 63 become 63, 62, 0
        {{128, 124, 132}, {124, 128, 120}}, // 32, 31, 33 around the middle
        // Values a tool made between the steps of 4 turn over with the byte
        // they are written as: 85 is 21 (21.25), 2 is 0 (0.5 to even), 6 is 2.
        {{85, 2, 6}, {168, 252, 244}},
        // 253..255 are written as 63, a file byte above 63 too.
        {{255, 1020, 256}, {0, 0, 0}},
    };
    Palette palette;
    for (int e = 0; e < kPaletteSize; ++e)
        palette.entries[e] = cases[e % std::size(cases)].before;
    InvertPalette(palette, {0, kPaletteSize - 1});
    for (int e = 0; e < kPaletteSize; ++e)
        EXPECT_EQ(palette.entries[e], cases[e % std::size(cases)].after) << "entry " << e;
}

TEST(InvertPalette, TwiceGivesAFilesPaletteBack) {
    Palette palette;
    for (int e = 0; e < kPaletteSize; ++e)
        palette.entries[e] = {int16_t(4 * (e % 64)), int16_t(4 * (63 - e % 64)),
                              int16_t(4 * ((e * 7) % 64))};
    const Palette read = palette;
    InvertPalette(palette, {0, 255});
    EXPECT_NE(palette, read);
    InvertPalette(palette, {0, 255});
    EXPECT_EQ(palette, read);
}

TEST(InvertPalette, OnlyTheEntriesOfTheRangeChange) {
    const struct {
        const char* name;
        ColorRange range;
        int first; // the entries expected to change, both ends included
        int last;
    } cases[] = {
        {"the ordinary colours", {32, 255}, 32, 255},      {"one entry", {100, 100}, 100, 100},
        {"ends outside the palette", {-50, 1000}, 0, 255}, {"reversed: none", {200, 10}, 1, 0},
        {"beyond the palette: none", {256, 300}, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Palette palette;
        for (auto& entry : palette.entries)
            entry = {8, 16, 24};
        InvertPalette(palette, c.range);
        for (int e = 0; e < kPaletteSize; ++e) {
            const bool inverted = e >= c.first && e <= c.last;
            const Entry expected = inverted ? Entry{244, 236, 228} : Entry{8, 16, 24};
            EXPECT_EQ(palette.entries[e], expected) << "entry " << e;
        }
    }
}

} // namespace
} // namespace tintory
