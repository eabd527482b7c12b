#include "tools/search/SumOrderedCandidates.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

// The lane helpers below take and give 32-byte vectors by value; they are all
// inlined into the two search functions, so no call between differently
// built code ever passes one and GCC's note on that ABI does not apply.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace tintory {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The rounding of a target's channel sum and of a distance stays below a few
// units in the last place of the numbers involved; pruning only beyond this
// relative margin keeps every entry that could be as near as the best.
constexpr double kPruneMargin = 1e-12;

#define TINTORY_INLINE inline __attribute__((always_inline))

// The search measures four slots at a time; `Width` doubles fit one vector
// register: 2 with SSE2, 4 with AVX2.
constexpr int kBlock = 4;

template <int Width> struct Lanes {
    typedef double Values __attribute__((vector_size(8 * Width)));
    typedef int64_t Mask __attribute__((vector_size(8 * Width)));

    static TINTORY_INLINE Values Load(const double* values) {
        Values lanes;
        std::memcpy(&lanes, values, sizeof lanes);
        return lanes;
    }
    static TINTORY_INLINE Values Splat(double value) { return Values{} + value; }
    static TINTORY_INLINE Values Absolute(const Values& values) {
        return Values(Mask(values) & std::numeric_limits<int64_t>::max());
    }
    static TINTORY_INLINE Values Choose(const Mask& take, const Values& taken, const Values& kept) {
        return Values((Mask(taken) & take) | (Mask(kept) & ~take));
    }
};

// In each lane the nearest candidate so far; at equal distance the lower index.
template <int Width> struct LaneBest {
    using L = Lanes<Width>;
    typename L::Values distance = L::Splat(kInfinity);
    typename L::Values index = L::Splat(kPaletteSize);

    TINTORY_INLINE void Keep(const typename L::Values& otherDistance,
                             const typename L::Values& otherIndex) {
        const typename L::Mask better =
            (otherDistance < distance) | ((otherDistance == distance) & (otherIndex < index));
        distance = L::Choose(better, otherDistance, distance);
        index = L::Choose(better, otherIndex, index);
    }
    TINTORY_INLINE void Keep(const LaneBest& other) { Keep(other.distance, other.index); }

    TINTORY_INLINE double SmallestDistance() const {
        double smallest = distance[0];
        for (int lane = 1; lane < Width; ++lane)
            smallest = std::min(smallest, distance[lane]);
        return smallest;
    }
    TINTORY_INLINE int LowestIndexAt(double smallest) const {
        double lowest = kPaletteSize;
        for (int lane = 0; lane < Width; ++lane)
            lowest =
                std::min(lowest, distance[lane] == smallest ? index[lane] : double(kPaletteSize));
        return int(lowest);
    }
};

// The distance the search measures: how it measures four slots and whether a
// slot whose channel sum lies `gap` from the target's may still hold an entry
// as near as `bestDistance`.
//
// CityBlock: ColorDistance, |red difference| + |green difference|, then +
// |blue difference|; it is at least the gap.
struct CityBlock {
    template <typename Values>
    static TINTORY_INLINE Values Measure(Values dr, Values dg, Values db) {
        using L = Lanes<sizeof(Values) / sizeof(double)>;
        return (L::Absolute(dr) + L::Absolute(dg)) + L::Absolute(db);
    }
    static TINTORY_INLINE bool MayHoldRival(double gap, double bestDistance) {
        return gap <= bestDistance;
    }
};

template <int Width, typename Metric> struct Target {
    using L = Lanes<Width>;
    typename L::Values red, green, blue;

    // The block of slots from `slot` on, measured with Metric.
    TINTORY_INLINE void MeasureBlock(const SumOrderedCandidates& candidates, int slot,
                                     LaneBest<Width>& best) const {
        for (int lane = 0; lane < kBlock; lane += Width) {
            const typename L::Values distance =
                Metric::Measure(red - L::Load(&candidates.red[slot + lane]),
                                green - L::Load(&candidates.green[slot + lane]),
                                blue - L::Load(&candidates.blue[slot + lane]));
            best.Keep(distance, L::Load(&candidates.index[slot + lane]));
        }
    }
};

template <int Width, typename Metric>
TINTORY_INLINE int NearestInLanes(const SumOrderedCandidates& candidates, double red, double green,
                                  double blue) {
    using L = Lanes<Width>;
    const double targetSum = red + green + blue;
    const int start = candidates.FirstSlotWithSumAtLeast(targetSum);
    const Target<Width, Metric> target{L::Splat(red), L::Splat(green), L::Splat(blue)};

    // Sixteen slots around the target's sum, in four independent groups,
    // give a close first best. [low, high) are the slots measured.
    LaneBest<Width> best, second, third, fourth;
    target.MeasureBlock(candidates, start - 2 * kBlock, best);
    target.MeasureBlock(candidates, start - kBlock, second);
    target.MeasureBlock(candidates, start, third);
    target.MeasureBlock(candidates, start + kBlock, fourth);
    best.Keep(second);
    third.Keep(fourth);
    best.Keep(third);
    double bestDistance = best.SmallestDistance();
    int low = start - 2 * kBlock;
    int high = start + 2 * kBlock;

    // The margin for the first best covers every better one.
    const double margin =
        kPruneMargin * (bestDistance + std::fabs(red) + std::fabs(green) + std::fabs(blue) + 1.0);
    const double aboveShift = targetSum + margin;
    const double belowShift = targetSum - margin;
    while (Metric::MayHoldRival(candidates.sum[high] - aboveShift, bestDistance)) {
        target.MeasureBlock(candidates, high, best);
        high += kBlock;
        bestDistance = best.SmallestDistance();
    }
    while (Metric::MayHoldRival(belowShift - candidates.sum[low - 1], bestDistance)) {
        low -= kBlock;
        target.MeasureBlock(candidates, low, best);
        bestDistance = best.SmallestDistance();
    }
    return best.LowestIndexAt(bestDistance);
}

} // namespace

int SumOrderedCandidates::NearestWithSse2(const SumOrderedCandidates& candidates, double red,
                                          double green, double blue) {
    return NearestInLanes<2, CityBlock>(candidates, red, green, blue);
}

__attribute__((target("avx2"))) int
SumOrderedCandidates::NearestWithAvx2(const SumOrderedCandidates& candidates, double red,
                                      double green, double blue) {
    return NearestInLanes<4, CityBlock>(candidates, red, green, blue);
}

bool SumOrderedCandidates::Avx2Available() {
    return __builtin_cpu_supports("avx2");
}

SumOrderedCandidates::SumOrderedCandidates(const Palette& palette, int firstCandidate)
    : nearest_(Avx2Available() ? NearestWithAvx2 : NearestWithSse2) {
    // A counting sort by channel sum, ascending index within a sum. Its table
    // of where each sum starts is the table of the first candidate with a sum
    // at least s.
    lowestSum_ = std::numeric_limits<int>::max();
    highestSum_ = std::numeric_limits<int>::min();
    std::array<int, kPaletteSize> entrySum;
    for (int i = firstCandidate; i < kPaletteSize; ++i) {
        entrySum[i] = palette(i, Red) + palette(i, Green) + palette(i, Blue);
        lowestSum_ = std::min(lowestSum_, entrySum[i]);
        highestSum_ = std::max(highestSum_, entrySum[i]);
    }
    firstWithSum_.assign(size_t(highestSum_ - lowestSum_ + 2), 0);
    for (int i = firstCandidate; i < kPaletteSize; ++i)
        ++firstWithSum_[size_t(entrySum[i] - lowestSum_ + 1)];
    int16_t running = 0;
    for (int16_t& first : firstWithSum_) {
        running = int16_t(running + first);
        first = running;
    }

    // The padding: infinitely far entries whose sums stop the search.
    count_ = kPaletteSize - firstCandidate;
    auto pad = [this](int slot, double padSum) {
        sum[slot] = padSum;
        red[slot] = green[slot] = blue[slot] = kInfinity;
        index[slot] = kPaletteSize;
    };
    for (int slot = 0; slot < kPadding; ++slot)
        pad(slot, -kInfinity);
    for (int slot = kPadding + count_; slot < kSlots; ++slot)
        pad(slot, kInfinity);
    std::vector<int16_t> nextPlace = firstWithSum_;
    for (int i = firstCandidate; i < kPaletteSize; ++i) {
        const int slot = kPadding + nextPlace[size_t(entrySum[i] - lowestSum_)]++;
        sum[slot] = entrySum[i];
        red[slot] = palette(i, Red);
        green[slot] = palette(i, Green);
        blue[slot] = palette(i, Blue);
        index[slot] = i;
    }
}

int SumOrderedCandidates::FirstSlotWithSumAtLeast(double targetSum) const {
    if (!(targetSum > lowestSum_))
        return kPadding;
    if (targetSum > highestSum_)
        return kPadding + count_;
    return kPadding + firstWithSum_[size_t(std::ceil(targetSum) - lowestSum_)];
}

} // namespace tintory
