#include "tools/color/DesaturatePalette.h"

#include <gtest/gtest.h>

namespace tintory {
namespace {

using Entry = std::array<int16_t, kChannelCount>;

constexpr DesaturateParameters kWholePalette{0, 255, 100};

TEST(DesaturatePalette, EveryEntryBecomesTheRoundedMeanGrey) {
    const struct {
        Entry before;
        int16_t grey;
    } cases[] = {
        {{252, 0, 0}, 84},
        {{0, 0, 4}, 1},
        {{0, 4, 4}, 3},
        {{255, 255, 255}, 255},
        {{252, 0, 4}, 85},
        {{0, 0, 0}, 0},
        {{8, 8, 8}, 8},
        // A file's channels above 255 give a grey of at most 255.
        {{1020, 1020, 1016}, 255},
        {{1020, 1020, 1020}, 255},
        {{1020, 0, 0}, 255},
        {{400, 0, 0}, 133},
    };
    // Entry e holds case e % size, so the special colours 0..31 are among them.
    constexpr int kCaseCount = int(sizeof cases / sizeof cases[0]);
    Palette palette;
    for (int e = 0; e < kPaletteSize; ++e)
        palette.entries[e] = cases[e % kCaseCount].before;
    DesaturatePalette(palette, kWholePalette);
    for (int e = 0; e < kPaletteSize; ++e) {
        const int16_t grey = cases[e % kCaseCount].grey;
        EXPECT_EQ(palette.entries[e], (Entry{grey, grey, grey})) << "entry " << e;
    }
    const Palette once = palette;
    DesaturatePalette(palette, kWholePalette);
    EXPECT_EQ(palette, once);
}

// Each channel moves amount percent of the way to the grey, the exact quotient
// rounded half to even: the halves below are the ones a float would get wrong
// or round away from zero.
TEST(DesaturatePalette, AnAmountMovesEachChannelPartOfTheWay) {
    const struct {
        Entry before;
        int amount;
        Entry after;
    } cases[] = {
        {{252, 0, 4}, 0, {252, 0, 4}},
        {{252, 0, 4}, 100, {85, 85, 85}},
        // 168.5 -> 168, 42.5 -> 42, 44.5 -> 44: halves to the even neighbour.
        {{252, 0, 4}, 50, {168, 42, 44}},
        // Grey 3: 0 + 3 x 50 / 100 = 1.5 -> 2; 9 - 6 x 50 / 100 = 6 exactly.
        {{0, 0, 9}, 50, {2, 2, 6}},
        // Grey 1 from (0, 0, 4) at 50: 0.5 -> 0 and 2.5 -> 2.
        {{0, 0, 4}, 50, {0, 0, 2}},
        // Grey 1 at 30: 0.3 -> 0, 4 - 0.9 = 3.1 -> 3.
        {{0, 0, 4}, 30, {0, 0, 3}},
        // Grey 84 from (252, 0, 0) at 25: 252 - 42 = 210, 21, 21.
        {{252, 0, 0}, 25, {210, 21, 21}},
        // Grey 85 at 10: 252 - 16.7 = 235.3 -> 235, 8.5 -> 8, 4 + 8.1 -> 12.
        {{252, 0, 4}, 10, {235, 8, 12}},
        // Grey 170 from (255, 255, 0) at 50: 212.5 -> 212, 85.
        {{255, 255, 0}, 50, {212, 212, 85}},
        // Grey 86 from (1, 2, 255) at 50: 43.5 -> 44, 44, 170.5 -> 170.
        {{1, 2, 255}, 50, {44, 44, 170}},
        // A file's channel above 255 is kept to 255, even at amount 0.
        {{1020, 0, 0}, 50, {255, 128, 128}},
        {{1020, 0, 0}, 0, {255, 0, 0}},
        {{17, 17, 17}, 63, {17, 17, 17}},
    };
    for (const auto& c : cases) {
        Palette palette;
        palette.entries[100] = c.before;
        DesaturatePalette(palette, {0, 255, c.amount});
        EXPECT_EQ(palette.entries[100], c.after) << "amount " << c.amount;
    }
}

TEST(DesaturatePalette, OnlyTheRangeChanges) {
    const struct {
        int first;
        int last;
        int changedFirst; // -1 when nothing changes
        int changedLast;
    } cases[] = {
        {32, 255, 32, 255},    {0, 255, 0, 255},   {10, 20, 10, 20}, {-5, 3, 0, 3},
        {250, 1000, 250, 255}, {300, 400, -1, -1}, {20, 10, -1, -1}, {7, 7, 7, 7},
    };
    Palette colourful;
    for (int e = 0; e < kPaletteSize; ++e)
        colourful.entries[e] = Entry{int16_t(e), int16_t(255 - e), 3};
    for (const auto& c : cases) {
        Palette palette = colourful;
        DesaturatePalette(palette, {c.first, c.last, 100});
        for (int e = 0; e < kPaletteSize; ++e) {
            const bool inside = e >= c.changedFirst && e <= c.changedLast;
            const Entry& entry = palette.entries[e];
            EXPECT_EQ(entry[Red] == entry[Green] && entry[Green] == entry[Blue], inside)
                << c.first << "-" << c.last << " entry " << e;
            if (!inside) {
                EXPECT_EQ(entry, colourful.entries[e])
                    << c.first << "-" << c.last << " entry " << e;
            }
        }
    }
}

} // namespace
} // namespace tintory
