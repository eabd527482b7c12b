/*
 * Checks AddTone by running it on a whole palette and comparing the result with one built by hand.
 * One table covers what each mode does to a channel, another which entries a range reaches and how
 * often. The last test uses a palette of differing entries to show that those outside the range
 * stay as they were.
 */
#include "tools/color/AddTone.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace tintory {
namespace {

using Rgb = std::array<int, kChannelCount>;

Palette FilledWith(const Rgb& color) {
    Palette palette;
    for (int e = 0; e < kPaletteSize; ++e)
        for (int k = 0; k < kChannelCount; ++k)
            palette(e, k) = int16_t(color[k]);
    return palette;
}

// Widens the stored 16-bit channels to int, so that an entry can be compared with a plain Rgb
// literal.
Rgb EntryOf(const Palette& palette, int e) {
    return {palette(e, Red), palette(e, Green), palette(e, Blue)};
}

// What each mode makes of one entry, over the whole table.
TEST(AddTone, ChangesEachChannelByItsMode) {
    // The amount counts only for the blend: adding 80 to 100 gives 180 even at amount 50. A blend
    // moves each channel that percentage of the way to the tone, rounding halves to even: a
    // quarter of the way from 100 to 0 is 75, and from 2 to 0 is 1.5, which gives 2.
    const struct {
        const char* name;
        ToneMode mode;
        Rgb tone;
        int amount;
        Rgb before;
        Rgb after;
    } cases[] = {
        {"add clamps at 255", ToneMode::Add, {80, 0, 0}, 50, {200, 100, 0}, {255, 100, 0}},
        {"add", ToneMode::Add, {80, 0, 0}, 50, {100, 100, 100}, {180, 100, 100}},
        {"add black", ToneMode::Add, {0, 0, 0}, 50, {255, 7, 0}, {255, 7, 0}},
        {"add to a file's 1020 clamps", ToneMode::Add, {0, 0, 0}, 50, {1020, 0, 0}, {255, 0, 0}},
        {"subtract clamps at 0", ToneMode::Subtract, {80, 0, 0}, 50, {20, 100, 0}, {0, 100, 0}},
        {"subtract black", ToneMode::Subtract, {0, 0, 0}, 50, {255, 7, 0}, {255, 7, 0}},
        {"subtract from a file's 1020 keeps to 255",
         ToneMode::Subtract,
         {4, 0, 0},
         50,
         {1020, 1020, 8},
         {255, 255, 8}},
        {"blend halves to even", ToneMode::Median, {0, 0, 0}, 50, {100, 101, 3}, {50, 50, 2}},
        {"blend all the way", ToneMode::Median, {252, 4, 128}, 100, {0, 200, 17}, {252, 4, 128}},
        {"blend none", ToneMode::Median, {252, 4, 128}, 0, {0, 200, 17}, {0, 200, 17}},
        {"blend a quarter", ToneMode::Median, {252, 0, 0}, 25, {0, 100, 2}, {63, 75, 2}},
        // 1020 x 100 does not fit 16 bits; the blend must still be exact, and
        // is then kept to 255 like every value a tool gives.
        {"blend file channels",
         ToneMode::Median,
         {252, 0, 0},
         1,
         {1020, 1020, 1020},
         {255, 255, 255}},
        {"blend file channels down to 255",
         ToneMode::Median,
         {0, 0, 0},
         75,
         {1020, 1018, 1022},
         {255, 254, 255}},
    };
    for (const auto& c : cases) {
        Palette palette = FilledWith(c.before);
        // The range takes in the whole table, so each of its entries must come out as the expected
        // colour.
        AddTone(palette, {c.mode, 0, 255, c.tone, c.amount});
        EXPECT_EQ(palette, FilledWith(c.after)) << c.name;
    }
}

// Which entries a range visits, and how often: each visit of a blend with black
// at 50% halves the entry's 200.
TEST(AddTone, VisitsTheRangeByRoundingEachStep) {
    // Ends this far out cannot be reached by counting in ones: adding 1 to -1e300 leaves the
    // double unchanged, so such a loop would never end.
    constexpr double kHuge = std::numeric_limits<double>::max();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // The range goes from first in steps of one up to last, and each step is rounded half to even.
    // From 2.5 to 6 the steps 2.5, 3.5, 4.5 and 5.5 give 2, 4, 4 and 6: entry 4 is changed twice,
    // while 3 and 5 are passed over.
    const struct {
        const char* name;
        double first;
        double last;
        std::vector<int> onceVisited;
        std::vector<int> twiceVisited;
        int visitedFrom; // with visitedTo: a block visited once, or -1
        int visitedTo;
    } cases[] = {
        {"default range", 32, 255, {}, {}, 32, 255},
        {"whole table", 0, 255, {}, {}, 0, 255},
        {"one entry", 7, 7, {7}, {}, -1, -1},
        {"upper end beyond the table", 250, 1000, {}, {}, 250, 255},
        {"from below the table", -3, 2, {}, {}, 0, 2},
        {"wholly above", 300, 400, {}, {}, -1, -1},
        {"first above last", 10, 5, {}, {}, -1, -1},
        {"fractional ends", 2.5, 6, {2, 6}, {4}, -1, -1},
        {"half below zero", -0.5, 1, {}, {0}, -1, -1}, // -0.5 and 0.5 both give 0
        {"last just under a half", 0, 2.49, {}, {}, 0, 2},
        {"far below the table", -1e300, 3, {}, {}, 0, 3},
        {"from minus infinity", -kInfinity, 1, {}, {}, 0, 1},
        {"to the largest number", 254, kHuge, {}, {}, 254, 255},
        {"to infinity", 253, kInfinity, {}, {}, 253, 255},
        {"a million below", -1e6 - 0.25, 1.75, {}, {}, 0, 2}, // visits ... -0.25, 0.75, 1.75
    };
    for (const auto& c : cases) {
        Palette palette = FilledWith({200, 200, 200});
        AddTone(palette, {ToneMode::Median, c.first, c.last, {0, 0, 0}, 50});
        // Starts from the untouched colour, so an entry changed without being listed fails the
        // comparison too.
        Palette expected = FilledWith({200, 200, 200});
        for (int e : c.onceVisited)
            expected.entries[e] = {100, 100, 100};
        for (int e : c.twiceVisited)
            expected.entries[e] = {50, 50, 50};
        // A start of -1 fails the first condition at once, so rows without a block add nothing
        // here.
        for (int e = c.visitedFrom; e >= 0 && e <= c.visitedTo; ++e)
            expected.entries[e] = {100, 100, 100};
        EXPECT_EQ(palette, expected) << c.name;
    }
}

TEST(AddTone, LeavesEntriesOutsideTheRangeAsTheyWere) {
    Palette palette;
    // The first channel is the entry's own number, so no two entries are alike and a change made
    // to the wrong entry shows.
    for (int e = 0; e < kPaletteSize; ++e)
        palette.entries[e] = {int16_t(e), int16_t(255 - e), int16_t(4 * (e % 64))};
    const Palette before = palette;
    AddTone(palette, {ToneMode::Add, 32, 255, {80, 40, 4}, 50});
    for (int e = 0; e < 32; ++e)
        EXPECT_EQ(EntryOf(palette, e), EntryOf(before, e)) << e;
    // Entry 32 was (32, 223, 128): adding (80, 40, 4) gives 112, 263 kept to 255, and 132. It is
    // the first in the range, so this also checks that the lower end is included.
    EXPECT_EQ(EntryOf(palette, 32), (Rgb{112, 255, 132}));
    // Entry 200 was (200, 55, 32), so here it is the first channel that reaches the limit, at 280.
    EXPECT_EQ(EntryOf(palette, 200), (Rgb{255, 95, 36}));
}

} // namespace
} // namespace tintory
