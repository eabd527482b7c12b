#include "tools/NearestColorSearch.h"

#include "tools/FindNearestColor.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace tintory {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The rounding of a target's channel sum and of a distance stays below a few
// units in the last place of the numbers involved; pruning only beyond this
// relative margin keeps every entry that could be as near as the best.
constexpr double kPruneMargin = 1e-12;

uint64_t BitsOf(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

int SlotShiftFor(int expectedSearches) {
    int bits = 4;
    while (bits < 13 && (1 << bits) < 2 * expectedSearches)
        ++bits;
    return 64 - bits;
}

} // namespace

NearestColorSearch::NearestColorSearch(const Palette& palette, int firstCandidate,
                                       int expectedSearches, SearchMethod method)
    : palette_(palette), firstCandidate_(firstCandidate), method_(method) {
    if (method_ == SearchMethod::PlainScan)
        return;

    // Candidates ordered by (sum, red, green, blue, index): identical entries
    // end up side by side with the lowest index first.
    struct Candidate {
        int sum, red, green, blue, index;
        bool operator<(const Candidate& other) const {
            if (sum != other.sum)
                return sum < other.sum;
            if (red != other.red)
                return red < other.red;
            if (green != other.green)
                return green < other.green;
            if (blue != other.blue)
                return blue < other.blue;
            return index < other.index;
        }
        bool SameColorAs(const Candidate& other) const {
            return red == other.red && green == other.green && blue == other.blue;
        }
    };
    std::array<Candidate, kPaletteSize> candidates;
    int total = 0;
    for (int i = firstCandidate; i < kPaletteSize; ++i) {
        const int r = palette(i, Red), g = palette(i, Green), b = palette(i, Blue);
        candidates[total++] = Candidate{r + g + b, r, g, b, i};
    }
    std::sort(candidates.begin(), candidates.begin() + total);
    for (int k = 0; k < total; ++k) {
        if (k > 0 && candidates[k].SameColorAs(candidates[k - 1]))
            continue;
        sum_[count_] = candidates[k].sum;
        red_[count_] = candidates[k].red;
        green_[count_] = candidates[k].green;
        blue_[count_] = candidates[k].blue;
        index_[count_] = int16_t(candidates[k].index);
        ++count_;
    }

    slotShift_ = SlotShiftFor(expectedSearches);
    remembered_.resize(size_t(1) << (64 - slotShift_));
}

int NearestColorSearch::Find(double red, double green, double blue) {
    if (method_ == SearchMethod::PlainScan)
        return FindNearestColor(palette_, red, green, blue, firstCandidate_);
    // -0 and +0 give the same distances; make them the same key.
    red += 0.0;
    green += 0.0;
    blue += 0.0;
    RememberedAnswer& slot = SlotFor(red, green, blue);
    if (slot.index >= 0 && slot.red == red && slot.green == green && slot.blue == blue)
        return slot.index;
    slot = RememberedAnswer{red, green, blue, FindBySum(red, green, blue)};
    return slot.index;
}

NearestColorSearch::RememberedAnswer& NearestColorSearch::SlotFor(double red, double green,
                                                                  double blue) {
    uint64_t hash = BitsOf(red) * 0x9E3779B97F4A7C15ull;
    hash = (hash ^ BitsOf(green)) * 0xC2B2AE3D27D4EB4Full;
    hash = (hash ^ BitsOf(blue)) * 0x165667B19E3779F9ull;
    hash ^= hash >> 29;
    hash *= 0x94D049BB133111EBull;
    return remembered_[hash >> slotShift_];
}

int NearestColorSearch::FindBySum(double red, double green, double blue) const {
    const double targetSum = red + green + blue;
    const double scale = std::fabs(red) + std::fabs(green) + std::fabs(blue) + 1.0;
    // Walk outward from the target's sum: `below` and `above` are the next
    // candidates on each side, taken nearest sum first.
    int above =
        int(std::lower_bound(sum_.begin(), sum_.begin() + count_, targetSum) - sum_.begin());
    int below = above - 1;
    double bestDistance = kInfinity;
    double pruneLimit = kInfinity;
    int best = 0;
    for (;;) {
        const double belowBound = below >= 0 ? targetSum - sum_[below] : kInfinity;
        const double aboveBound = above < count_ ? sum_[above] - targetSum : kInfinity;
        int k;
        if (belowBound <= aboveBound) {
            if (belowBound > pruneLimit)
                break;
            k = below--;
        } else {
            if (aboveBound > pruneLimit)
                break;
            k = above++;
        }
        const double distance = ColorDistance(red, green, blue, red_[k], green_[k], blue_[k]);
        if (distance < bestDistance || (distance == bestDistance && index_[k] < best)) {
            bestDistance = distance;
            best = index_[k];
            pruneLimit = bestDistance + kPruneMargin * (bestDistance + scale);
        }
    }
    return best;
}

} // namespace tintory
