#include "tools/color/RampPalette.h"

#include "tools/PaletteBuilders.h"

#include <gtest/gtest.h>
#include <vector>

namespace tintory {
namespace {

using testing::SetEntry;
using Entry = std::array<int16_t, kChannelCount>;

// The stored values of a 6-bit colour, as reading those file bytes gives them.
Entry Stored(int red, int green, int blue) {
    return {int16_t(4 * red), int16_t(4 * green), int16_t(4 * blue)};
}

TEST(RampPalette, TheEntriesBetweenTheEndsBecomeAnEvenRamp) {
    const struct {
        const char* name;
        RampSpace space;
        int first;
        int last;
        Entry from;                 // stored values of entry `first`
        Entry to;                   // stored values of entry `last`
        std::vector<Entry> between; // entries first + 1 .. last - 1 afterwards
    } cases[] = {
        // 0 to 63 in four steps: 15.75, 31.5, 47.25 round (half to even) to 16, 32, 47.
        {"black to white in RGB over five entries",
         RampSpace::Rgb,
         40,
         44,
         Stored(0, 0, 0),
         Stored(63, 63, 63),
         {Stored(16, 16, 16), Stored(32, 32, 32), Stored(47, 47, 47)}},
        // The OKLab midpoint: L = 0.5 is linear 0.125, sRGB 0.3886, 24.48 of 63: 24,
        // darker than the RGB midpoint 32. The quarters: L 0.25 and 0.75 give 8.28
        // and 42.92.
        {"black to white in OKLab over five entries",
         RampSpace::OkLab,
         40,
         44,
         Stored(0, 0, 0),
         Stored(63, 63, 63),
         {Stored(8, 8, 8), Stored(24, 24, 24), Stored(43, 43, 43)}},
        {"black to white in OKLab over three entries",
         RampSpace::OkLab,
         0,
         2,
         Stored(0, 0, 0),
         Stored(63, 63, 63),
         {Stored(24, 24, 24)}},
        // Exact halves: 2.5 goes down to 2, 3.5 up to 4, 60.5 down to 60.
        {"halves round to even",
         RampSpace::Rgb,
         100,
         102,
         Stored(0, 0, 63),
         Stored(5, 7, 58),
         {Stored(2, 4, 60)}},
        // Red to blue through OKLab, worked out from the matrices: (48.89, 18.04,
        // 26.92), (34.68, 20.51, 40.10), (19.93, 17.57, 51.77); RGB would keep green at 0.
        {"red to blue in OKLab",
         RampSpace::OkLab,
         250,
         254,
         Stored(63, 0, 0),
         Stored(0, 0, 63),
         {Stored(49, 18, 27), Stored(35, 21, 40), Stored(20, 18, 52)}},
        {"red to blue in RGB",
         RampSpace::Rgb,
         250,
         254,
         Stored(63, 0, 0),
         Stored(0, 0, 63),
         {Stored(47, 0, 16), Stored(32, 0, 32), Stored(16, 0, 47)}},
        // A file byte above 63 counts as the 63 the views show; the ramp stays in 0..63.
        {"ends with bytes above 63",
         RampSpace::Rgb,
         0,
         2,
         Entry{1020, 1020, 0},
         Entry{0, 256, 0},
         {Stored(32, 63, 0)}},
        {"OKLab ends with bytes above 63",
         RampSpace::OkLab,
         0,
         2,
         Entry{1020, 1020, 1020},
         Stored(0, 0, 0),
         {Stored(24, 24, 24)}},
        // Stored values between file values (a desaturated 85 is 21.25).
        {"ends between file values",
         RampSpace::Rgb,
         7,
         9,
         Entry{85, 85, 85},
         Entry{0, 2, 255},
         {Stored(11, 11, 42)}},
        {"two entries: nothing between",
         RampSpace::Rgb,
         10,
         11,
         Stored(0, 0, 0),
         Stored(63, 63, 63),
         {}},
        {"two entries in OKLab", RampSpace::OkLab, 10, 11, Stored(1, 2, 3), Stored(60, 5, 9), {}},
    };
    for (const auto& c : cases) {
        Palette palette;
        for (int e = 0; e < kPaletteSize; ++e)
            SetEntry(palette, e, 4 * (e % 64), 1020, 3);
        palette.entries[c.first] = c.from;
        palette.entries[c.last] = c.to;
        Palette expected = palette;
        for (size_t k = 0; k < c.between.size(); ++k)
            expected.entries[c.first + 1 + int(k)] = c.between[k];

        RampPalette(palette, c.first, c.last, c.space);
        for (int e = 0; e < kPaletteSize; ++e)
            EXPECT_EQ(palette.entries[e], expected.entries[e]) << c.name << ", entry " << e;
    }
}

TEST(RampPalette, ARefusedRangeChangesNothing) {
    const struct {
        int first;
        int last;
        bool refused;
    } cases[] = {
        {0, 255, false}, {0, 2, false},  {253, 255, false}, {5, 6, true},     {5, 5, true},
        {9, 3, true},    {-1, 10, true}, {250, 256, true},  {300, 400, true},
    };
    Palette before;
    for (int e = 0; e < kPaletteSize; ++e)
        SetEntry(before, e, e % 64 * 4, 0, 252 - e % 64 * 4);
    for (const auto& c : cases) {
        EXPECT_EQ(RampRangeRefusal(c.first, c.last).has_value(), c.refused)
            << c.first << "-" << c.last;
        if (!c.refused)
            continue;
        Palette palette = before;
        RampPalette(palette, c.first, c.last, RampSpace::Rgb);
        RampPalette(palette, c.first, c.last, RampSpace::OkLab);
        EXPECT_EQ(palette, before) << c.first << "-" << c.last;
    }
}

// A long grey ramp through OKLab stays grey and never steps back.
TEST(RampPalette, AnOkLabGreyRampStaysGreyAndRises) {
    Palette palette;
    SetEntry(palette, 0, 0, 0, 0);
    SetEntry(palette, 63, 252, 252, 252);
    RampPalette(palette, 0, 63, RampSpace::OkLab);
    std::vector<int> greys;
    for (int e = 0; e <= 63; ++e) {
        EXPECT_EQ(palette(e, Red), palette(e, Green)) << e;
        EXPECT_EQ(palette(e, Red), palette(e, Blue)) << e;
        greys.push_back(palette(e, Red) / 4);
    }
    for (size_t k = 1; k < greys.size(); ++k)
        EXPECT_LE(greys[k - 1], greys[k]) << k;
    EXPECT_EQ(greys.front(), 0);
    EXPECT_EQ(greys.back(), 63);
}

} // namespace
} // namespace tintory
