// The nearest-colour search: the plain definition's worked cases, and the fast
// search giving the plain search's index in every cell of every tool.

#include "tools/search/NearestColorSearch.h"
#include "tools/PaletteBuilders.h"
#include "tools/color/ColorMapCalculation.h"
#include "tools/color/DistanceHaze.h"
#include "tools/color/EngineColorMap.h"
#include "tools/color/ZeroLightFilter.h"
#include "tools/search/FindNearestColor.h"
#include "tools/search/SumOrderedCandidates.h"

#include <gtest/gtest.h>

namespace tintory {
namespace {

using testing::FilledPalette;
using testing::SetEntry;

// Checks the nearest-colour search in two stages. Hand-worked cases first establish that the plain
// scan, FindNearestColor, gives the right index, and the fast search must agree with them. The
// plain scan then serves as the reference: random targets go through the fast search and through
// the SSE2 and AVX2 variants, and each colour map tool runs twice from equal maps, once with its
// default search and once with SearchMethod::PlainScan. Palettes full of ties make a wrong tie
// rule visible as a different index.
struct NearestCase {
    const char* name;
    double red, green, blue;
    int firstCandidate;
    int expected;
};

// Entries: 0 (10,10,10), 1 and 40 (100,0,0), 33 (0,100,0), 34 (0,0,100),
// 35 (50,50,0), 36 and 37 (80,80,80), 38 (105,70,0); every other entry white.
Palette SearchPalette() {
    // White fills the rest, so the entries not set below lie far from the dark targets of the
    // cases and do not disturb their ties.
    Palette palette = FilledPalette(255, 255, 255);
    SetEntry(palette, 0, 10, 10, 10);
    SetEntry(palette, 1, 100, 0, 0);
    SetEntry(palette, 33, 0, 100, 0);
    SetEntry(palette, 34, 0, 0, 100);
    SetEntry(palette, 35, 50, 50, 0);
    SetEntry(palette, 36, 80, 80, 80);
    SetEntry(palette, 37, 80, 80, 80);
    SetEntry(palette, 38, 105, 70, 0);
    SetEntry(palette, 40, 100, 0, 0);
    return palette;
}

// For (70, 70, 0), entry 38 differs by 35 in one channel and entry 35 by 20 + 20 = 40, so
// city-block picks 38; squares would give 1225 against 800 and pick 35. For (65, 65, 40), entries
// 35 and 36 both stand at 15 + 15 + 40 = 70, so the lower index wins, and 0.001 of blue either way
// breaks the tie.
TEST(FindNearestColor, MeasuresCityBlockDistanceAndKeepsTheLowestIndexOfATie) {
    const NearestCase cases[] = {
        {"black, all candidates: entry 0", 0, 0, 0, 0, 0},
        {"black from 32: 33, 34, 35 and 40 tie at 100", 0, 0, 0, 32, 33},
        {"exact red from 0: entry 1", 100, 0, 0, 0, 1},
        {"exact red from 32: its repeat 40", 100, 0, 0, 32, 40},
        {"three-way tie of 33, 34 and 35", 0, 50, 50, 32, 33},
        {"repeated grey: the lower of 36 and 37", 81, 79, 80.5, 32, 36},
        {"city-block, not straight-line: 38 at 35 beats 35 at 40", 70, 70, 0, 32, 38},
        {"exactly between 35 and 36: the lower", 65, 65, 40, 32, 35},
        {"nearer 35 by a hair", 65, 65, 39.999, 32, 35},
        {"nearer 36 by a hair", 65, 65, 40.001, 32, 36},
        {"only the last entry is a candidate", 0, 0, 0, 255, 255},
    };
    const Palette palette = SearchPalette();
    for (const NearestCase& c : cases) {
        EXPECT_EQ(FindNearestColor(palette, c.red, c.green, c.blue, c.firstCandidate), c.expected)
            << c.name;
        NearestColorSearch fast(palette, c.firstCandidate, 1);
        EXPECT_EQ(fast.Find(c.red, c.green, c.blue), c.expected) << c.name << " (fast)";
    }
}

TEST(FindNearestColor, FarPaletteFromAFileStillAnswersWithinTheCandidates) {
    // Channels of 1020 (file bytes of 255) put every entry further than any
    // starting bound; the answer must still be the nearest candidate, not 0.
    Palette palette = FilledPalette(1020, 1020, 1020);
    // Entry 0 matches the target exactly but lies below the first candidate, so a search that
    // ignored the limit, or fell back to 0, would show here.
    SetEntry(palette, 0, 0, 0, 0);
    // The winner by a small margin: 1000 + 1020 + 1020 = 3040 against 3060 for the other
    // candidates.
    SetEntry(palette, 200, 1000, 1020, 1020);
    EXPECT_EQ(FindNearestColor(palette, 0, 0, 0, 32), 200);
    EXPECT_EQ(NearestColorSearch(palette, 32, 1).Find(0, 0, 0), 200);
}

// Many targets near and between the coarse levels of tie-heavy palettes,
// including exact midpoints, -0 and targets beyond every entry, through the
// search as the tools use it and through each instruction set's search.
TEST(NearestColorSearch, GivesThePlainScansIndexForEveryTarget) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        const Palette palette = testing::TieHeavyPalette(seed);
        std::mt19937 random(seed);
        // All entries, the range without the first 32, and a single candidate that must win
        // whatever the target is.
        for (int firstCandidate : {0, 32, 255}) {
            // One search object answers all 400 targets, so anything wrongly carried over from one
            // call to the next would show as a mismatch.
            NearestColorSearch search(palette, firstCandidate, 64);
            const SumOrderedCandidates candidates(palette, firstCandidate);
            for (int k = 0; k < 400; ++k) {
                auto channel = [&] {
                    switch (random() % 5) {
                    case 0:
                        // The cast is needed because the lambda's return type is deduced, and each
                        // branch must therefore return double.
                        return double(random() % 256);
                    case 1:
                        return (random() % 512) / 2.0;
                    case 2:
                        return -0.0;
                    case 3:
                        return 1100.0 + random() % 100;
                    default:
                        return (random() % 100000) / 97.0;
                    }
                };
                // Three separate initialisers run from left to right, so the random draws go to
                // red, green and blue in a fixed order.
                const double r = channel(), g = channel(), b = channel();
                const int plain = FindNearestColor(palette, r, g, b, firstCandidate);
                const auto where = ::testing::Message()
                                   << "seed " << seed << " first " << firstCandidate << " target "
                                   << r << "," << g << "," << b;
                ASSERT_EQ(search.Find(r, g, b), plain) << where;
                ASSERT_EQ(SumOrderedCandidates::NearestWithSse2(candidates, r, g, b), plain)
                    << where << " (SSE2)";
                // Running AVX2 instructions on a processor without them would end the test
                // program, so this variant is asked for first.
                if (SumOrderedCandidates::Avx2Available()) {
                    ASSERT_EQ(SumOrderedCandidates::NearestWithAvx2(candidates, r, g, b), plain)
                        << where << " (AVX2)";
                }
            }
        }
    }
}

// Every gamma and both reverse settings, each on its own generated palette,
// with the holds off so every cell is searched. Each run computes 40 columns
// at all 32 lights, the window moving through the palette from run to run, so
// that the test stays quick under the sanitizers and still meets every column.
TEST(NearestColorSearch, CalculationMatchesThePlainScanInEveryCell) {
    uint32_t seed = 1000;
    for (int gamma = -100; gamma <= 100; ++gamma) {
        for (bool reverse : {false, true}) {
            const Palette palette = testing::TieHeavyPalette(++seed);
            CalculationParameters parameters;
            // The remainder is at most 216, so the window of 40 columns ends at 255 at the latest.
            // 37 shares no factor with 217, so 217 successive seeds reach each start once. Seed
            // 1001 gives 37037 % 217 = 147, hence columns 147 to 186.
            parameters.firstColor = int(seed * 37 % 217);
            parameters.lastColor = parameters.firstColor + 39;
            parameters.gamma = gamma;
            parameters.reverse = reverse;
            parameters.excludeLowColors = seed % 2 == 0;
            parameters.keepLuminescent = false;
            parameters.holdEngineFixed = false;
            ColorMap fast;
            ColorMap plain;
            CalculateColorMap(palette, fast, parameters);
            CalculateColorMap(palette, plain, parameters, {}, SearchMethod::PlainScan);
            ASSERT_EQ(fast, plain) << "gamma " << gamma << " reverse " << reverse;
        }
    }
}

TEST(NearestColorSearch, EngineRuleMatchesThePlainScanInEveryCell) {
    for (uint32_t seed = 4000; seed < 4040; ++seed) {
        const Palette palette = testing::TieHeavyPalette(seed);
        // Seed parity switches the exclusion, so half of the 40 palettes run with it and half
        // without.
        const bool exclude = seed % 2 == 0;
        ColorMap fast;
        ColorMap plain;
        // The range spans the whole map: entries 0 to 255 at lights 0 to 31.
        CalculateEngineColorMap(palette, fast, {0, 255, 0, 31}, exclude);
        CalculateEngineColorMap(palette, plain, {0, 255, 0, 31}, exclude, {},
                                SearchMethod::PlainScan);
        ASSERT_EQ(fast, plain) << "seed " << seed;
    }
}

TEST(NearestColorSearch, HazeMatchesThePlainScanInEveryCell) {
    uint32_t seed = 2000;
    for (int amount = 0; amount <= 100; amount += 5) {
        const Palette palette = testing::TieHeavyPalette(++seed);
        HazeParameters parameters;
        parameters.amount = amount;
        // The channels are multiples of 4 from 0 to 252, and the different factors keep them from
        // moving together. Seed 2001 gives (68, 220, 116).
        parameters.hazeColor = {int(seed % 64) * 4, int(seed * 7 % 64) * 4,
                                int(seed * 13 % 64) * 4};
        parameters.ignoreLowColors = false;
        ColorMap fast = testing::RandomColorMap(seed);
        // Copied before either run, so both searches start from the same random map and a
        // difference can come only from the search.
        ColorMap plain = fast;
        AddDistanceHaze(palette, fast, parameters);
        AddDistanceHaze(palette, plain, parameters, {}, SearchMethod::PlainScan);
        ASSERT_EQ(fast, plain) << "amount " << amount;
    }
}

TEST(NearestColorSearch, FilterMatchesThePlainScanInEveryCell) {
    uint32_t seed = 3000;
    for (int k = 0; k < 40; ++k) {
        const Palette palette = testing::TieHeavyPalette(++seed);
        FilterParameters parameters;
        parameters.filterColor = {int(seed % 64) * 4, int(seed * 5 % 64) * 4,
                                  int(seed * 11 % 64) * 4};
        // Alternates with each palette, so both settings get 20 of the 40 runs.
        parameters.absolute = k % 2 == 1;
        parameters.ignoreLowColors = false;
        ColorMap fast;
        ColorMap plain;
        ApplyZeroLightFilter(palette, fast, parameters);
        ApplyZeroLightFilter(palette, plain, parameters, SearchMethod::PlainScan);
        ASSERT_EQ(fast, plain) << "seed " << seed;
    }
}

} // namespace
} // namespace tintory
