#pragma once
// The candidates of a nearest-colour search sorted by channel sum, and the
// exact search over them by FindNearestColor's city-block distance (the one
// NearestColorSearch runs).
//
// The distance to an entry is at least |sum of the target - sum of the entry|,
// so the search measures the sixteen entries whose sums lie around the
// target's, then widens each side four entries at a time only while that
// side's next sum is near enough to hold a rival of the best distance so far
// (with a margin far larger than any rounding of the sums, so an entry that
// could tie is never passed over). The distances are FindNearestColor's, in
// the same double arithmetic, and among equal distances the lowest index
// wins, so the answer is its answer.
//
// Four entries are measured at once in vector lanes: with AVX2 where the
// processor has it (checked when the program runs), else with SSE2, which
// every x86-64 processor has. Both are the same code and give the same bits.

#include "tools/ColorTables.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tintory {

class SumOrderedCandidates {
public:
    // The entries firstCandidate..255 (firstCandidate in 0..255) of `palette`.
    SumOrderedCandidates(const Palette& palette, int firstCandidate);

    // FindNearestColor(palette, red, green, blue, firstCandidate).
    int Nearest(double red, double green, double blue) const {
        return nearest_(*this, red, green, blue);
    }

    using SearchFunction = int (*)(const SumOrderedCandidates&, double, double, double);
    // The searches on the instruction sets themselves, for tests: AVX2 only
    // where Avx2Available().
    static int NearestWithSse2(const SumOrderedCandidates& candidates, double red, double green,
                               double blue);
    static int NearestWithAvx2(const SumOrderedCandidates& candidates, double red, double green,
                               double blue);
    static bool Avx2Available();

    // Slots around the candidates hold entries that are never nearest and
    // whose sums stop the search, so it needs no other test of the ends.
    static constexpr int kPadding = 12;
    static constexpr int kSlots = kPaletteSize + 2 * kPadding;

    // Slot of the first candidate whose sum is at least `sum`.
    int FirstSlotWithSumAtLeast(double sum) const;

    // The candidates in slots kPadding.. in ascending channel sum, ascending
    // index within a sum; the index is held as a double like the channels.
    alignas(32) std::array<double, kSlots> sum;
    alignas(32) std::array<double, kSlots> red;
    alignas(32) std::array<double, kSlots> green;
    alignas(32) std::array<double, kSlots> blue;
    alignas(32) std::array<double, kSlots> index;

private:
    SearchFunction nearest_;
    int count_ = 0;
    // firstWithSum_[s - lowestSum_]: the first candidate (counted from 0) whose
    // sum is at least s, for s from the lowest to one above the highest sum.
    int lowestSum_ = 0;
    int highestSum_ = 0;
    std::vector<int16_t> firstWithSum_;
};

} // namespace tintory
