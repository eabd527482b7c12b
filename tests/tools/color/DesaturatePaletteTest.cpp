#include "tools/color/DesaturatePalette.h"

#include <gtest/gtest.h>

namespace tintory {
namespace {

TEST(DesaturatePalette, EveryEntryBecomesTheRoundedMeanGrey) {
    const struct {
        std::array<int16_t, kChannelCount> before;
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
    DesaturatePalette(palette);
    for (int e = 0; e < kPaletteSize; ++e) {
        const int16_t grey = cases[e % kCaseCount].grey;
        EXPECT_EQ(palette.entries[e], (std::array<int16_t, kChannelCount>{grey, grey, grey}))
            << "entry " << e;
    }
    const Palette once = palette;
    DesaturatePalette(palette);
    EXPECT_EQ(palette, once);
}

} // namespace
} // namespace tintory
