#pragma once
// A fast nearest-colour search that gives FindNearestColor's answer for every
// target, to the index: same distances in the same double arithmetic, same
// tie rule (the lowest index wins).
//
// How it saves work:
// - The candidates are sorted by channel sum. The distance to an entry is at
//   least |sum of the target - sum of the entry|, so the search walks outward
//   from the target's sum, nearest sums first, and stops once that bound is
//   above the best distance found (by a margin far larger than any rounding
//   of the sums, so an entry that could tie is never passed over).
// - Of several identical candidates only the lowest index can ever win, so
//   the others are dropped.
// - Answers are remembered per target: the calculation's light 0 is black for
//   every colour, and repeated palette entries or colour map cells repeat
//   their targets.

#include "tools/ColorTables.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tintory {

// How a tool searches: the fast search, or the plain scan of every candidate
// (the reference that benchmarks and tests measure the fast one against).
enum class SearchMethod { Indexed, PlainScan };

class NearestColorSearch {
public:
    // Searches the entries firstCandidate..255 (firstCandidate in 0..255) of
    // `palette`, which must outlive the search. `expectedSearches` sizes the
    // memory of answers.
    NearestColorSearch(const Palette& palette, int firstCandidate, int expectedSearches,
                       SearchMethod method = SearchMethod::Indexed);

    // FindNearestColor(palette, red, green, blue, firstCandidate).
    int Find(double red, double green, double blue);

private:
    struct RememberedAnswer {
        double red = 0;
        double green = 0;
        double blue = 0;
        int index = -1; // -1: empty
    };

    int FindBySum(double red, double green, double blue) const;
    RememberedAnswer& SlotFor(double red, double green, double blue);

    const Palette& palette_;
    int firstCandidate_;
    SearchMethod method_;

    // The distinct candidates in ascending channel sum.
    int count_ = 0;
    std::array<double, kPaletteSize> sum_{};
    std::array<double, kPaletteSize> red_{};
    std::array<double, kPaletteSize> green_{};
    std::array<double, kPaletteSize> blue_{};
    std::array<int16_t, kPaletteSize> index_{};

    std::vector<RememberedAnswer> remembered_;
    int slotShift_ = 64;
};

} // namespace tintory
