#include "tools/search/PackedSquaresScan.h"

#include "tools/PaletteBuilders.h"
#include "tools/color/EngineColorMap.h"
#include "tools/search/FindNearestColor.h"
#include "tools/search/SumOrderedCandidates.h"

#include <gtest/gtest.h>

#include <random>

namespace tintory {
namespace {

// The scan on tie-heavy palettes of 6-bit values and of channels far above 63
// (which take the 32-bit keys), for whole-number targets near and beyond the
// entries, through each instruction set: the plain scan's index and its
// squared distance.
TEST(PackedSquaresScan, GivesThePlainScansIndexAndDistanceForEveryTarget) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        const Palette palette = SixBitPalette(testing::TieHeavyPalette(seed));
        std::mt19937 random(seed);
        for (int firstCandidate : {0, 1, 32, 255}) {
            const PackedSquaresScan scan(palette, firstCandidate);
            for (int k = 0; k < 400; ++k) {
                auto channel = [&] { return int(random() % (k % 4 == 0 ? 300 : 64)); };
                const int r = channel(), g = channel(), b = channel();
                const int plain = FindNearestBySquares(palette, r, g, b, firstCandidate);
                const int distance = SquaredDistance(r, g, b, palette(plain, Red),
                                                     palette(plain, Green), palette(plain, Blue));
                const auto where = ::testing::Message()
                                   << "seed " << seed << " first " << firstCandidate << " target "
                                   << r << "," << g << "," << b;
                auto check = [&](PackedSquaresScan::Nearest nearest, const char* how) {
                    ASSERT_EQ(nearest.index, plain) << where << how;
                    ASSERT_EQ(nearest.squaredDistance, distance) << where << how;
                };
                check(scan.Find(r, g, b), "");
                check(PackedSquaresScan::FindWithSse2(scan, r, g, b), " (SSE2)");
                if (SumOrderedCandidates::Avx2Available())
                    check(PackedSquaresScan::FindWithAvx2(scan, r, g, b), " (AVX2)");
            }
        }
    }
}

// The nearest entry first..255 by squared distance, the lowest index on a
// tie, worked out the plain way.
PackedSquaresScan::Nearest NearestBySquares(const Palette& palette, int red, int green, int blue,
                                            int firstCandidate) {
    PackedSquaresScan::Nearest nearest{-1, 0};
    for (int i = firstCandidate; i < kPaletteSize; ++i) {
        const int dr = red - palette(i, Red), dg = green - palette(i, Green),
                  db = blue - palette(i, Blue);
        const int distance = dr * dr + dg * dg + db * db;
        if (nearest.index < 0 || distance < nearest.squaredDistance)
            nearest = {i, distance};
    }
    return nearest;
}

// The game's palettes hold 6-bit values only, so their targets take the
// 16-bit lanes, each lane keeping its own nearest: equal distances met again
// in one lane must still go to the lowest index.
TEST(PackedSquaresScan, SixBitPalettesGiveTheLowestIndexOfEqualDistances) {
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        const Palette palette = SixBitPalette(testing::SixBitGamePalette(seed));
        std::mt19937 random(seed);
        for (int firstCandidate : {0, 1, 32, 200}) {
            const PackedSquaresScan scan(palette, firstCandidate);
            ASSERT_TRUE(scan.sixBit) << "seed " << seed;
            for (int k = 0; k < 600; ++k) {
                const int r = int(random() % 64), g = int(random() % 64), b = int(random() % 64);
                const PackedSquaresScan::Nearest expected =
                    NearestBySquares(palette, r, g, b, firstCandidate);
                const auto where = ::testing::Message()
                                   << "seed " << seed << " first " << firstCandidate << " target "
                                   << r << "," << g << "," << b;
                auto check = [&](PackedSquaresScan::Nearest nearest, const char* how) {
                    ASSERT_EQ(nearest.index, expected.index) << where << how;
                    ASSERT_EQ(nearest.squaredDistance, expected.squaredDistance) << where << how;
                };
                check(PackedSquaresScan::FindWithSse2(scan, r, g, b), " (SSE2)");
                if (SumOrderedCandidates::Avx2Available())
                    check(PackedSquaresScan::FindWithAvx2(scan, r, g, b), " (AVX2)");
            }
        }
    }
}

} // namespace
} // namespace tintory
