/*
 * Finds the candidate with the smallest squared distance by measuring several palette entries at
 * once in vector lanes. The constructor copies the candidates into parallel arrays and picks the
 * SSE2 or AVX2 function for the processor; both run the same templates at different widths. Each
 * query then takes 16-bit lanes when palette and target allow it, else 32-bit ones. Either way the
 * result is settled on keys that hold the distance above the index, so equal distances go to the
 * lower index.
 */
#include "tools/search/PackedSquaresScan.h"

#include "tools/search/SumOrderedCandidates.h"

#include <algorithm>
#include <cstring>
#include <limits>

// The lane helpers take and give vectors by value; they are inlined into the
// two scan functions, so GCC's note on the ABI of such calls does not apply.
#pragma GCC diagnostic ignored "-Wpsabi"

#define TINTORY_INLINE inline __attribute__((always_inline))

namespace tintory {

namespace {

// Eight bits hold the indices 0..255.
constexpr int kIndexBits = 8;
constexpr int kLargestSixBit = 63;
// Rows of lanes measured side by side, so that no comparison waits for the
// one before it; the candidates are padded to a multiple of kPadding.
constexpr int kRows = 2;
// Must stay a multiple of the largest step of the scans, 2 rows of 16 short lanes, or the last
// loads would run past the padded candidates.
constexpr int kPadding = 32;

template <typename Lane, int Count> struct Lanes {
    typedef Lane Values __attribute__((vector_size(sizeof(Lane) * Count)));

    // The memcpy puts no alignment demand on the arrays.
    static TINTORY_INLINE Values Load(const Lane* values) {
        Values lanes;
        std::memcpy(&lanes, values, sizeof lanes);
        return lanes;
    }
    // Lane by lane, which GCC makes one broadcast (an added scalar became a
    // chain of inserts in the AVX2 function).
    static TINTORY_INLINE Values Splat(int value) {
        Values lanes;
        for (int lane = 0; lane < Count; ++lane)
            lanes[lane] = Lane(value);
        return lanes;
    }
};

// Lanes keep their own width, without the promotion to int that scalar shorts get, so the whole
// sum has to fit the lane type.
template <typename Values>
TINTORY_INLINE Values SquaredDistances(const Values& dr, const Values& dg, const Values& db) {
    return dr * dr + dg * dg + db * db;
}

// The smallest of the keys in `Width` lanes, folded half upon half.
template <int Width, typename Keys> TINTORY_INLINE int32_t SmallestKey(const Keys& keys) {
    if constexpr (Width == 1) {
        return keys[0];
    } else {
        using Half = typename Lanes<int32_t, Width / 2>::Values;
        Half low, high;
        std::memcpy(&low, &keys, sizeof low);
        std::memcpy(&high, reinterpret_cast<const char*>(&keys) + sizeof low, sizeof high);
        // The comparison yields a mask per lane, and ?: picks lane by lane. Eight keys shrink to
        // four, two and one.
        return SmallestKey<Width / 2>(Half(low < high ? low : high));
    }
}

template <int Width, typename Keys>
TINTORY_INLINE PackedSquaresScan::Nearest NearestOfKeys(const Keys& keys) {
    const int32_t smallest = SmallestKey<Width>(keys);
    // Key 1320 splits into index 1320 & 255 = 40 and distance 1320 >> 8 = 5.
    return {smallest & ((1 << kIndexBits) - 1), smallest >> kIndexBits};
}

// Bytes of one vector register: 16 with SSE2, 32 with AVX2.
template <int RegisterBytes>
TINTORY_INLINE PackedSquaresScan::Nearest ScanKeys(const PackedSquaresScan& scan, int red,
                                                   int green, int blue) {
    using L = Lanes<int32_t, RegisterBytes / 4>;
    constexpr int kWidth = RegisterBytes / 4;
    const auto r = L::Splat(red), g = L::Splat(green), b = L::Splat(blue);
    typename L::Values best[kRows];
    for (auto& row : best)
        row = L::Splat(std::numeric_limits<int32_t>::max());
    for (int i = 0; i < scan.count; i += kRows * kWidth)
        for (int row = 0; row < kRows; ++row) {
            const int at = i + row * kWidth;
            // The shift leaves room for distances below 2^23. Channels of 0..255 give at most 3 *
            // 255 * 255 = 195075, far below that.
            const auto key =
                (SquaredDistances(r - L::Load(&scan.red[at]), g - L::Load(&scan.green[at]),
                                  b - L::Load(&scan.blue[at]))
                 << kIndexBits) |
                L::Load(&scan.index[at]);
            best[row] = key < best[row] ? key : best[row];
        }
    // The rows were kept apart only for speed; here they join into one.
    for (int row = 1; row < kRows; ++row)
        best[0] = best[row] < best[0] ? best[row] : best[0];
    return NearestOfKeys<kWidth>(best[0]);
}

template <int RegisterBytes>
TINTORY_INLINE PackedSquaresScan::Nearest ScanShorts(const PackedSquaresScan& scan, int red,
                                                     int green, int blue) {
    using L = Lanes<int16_t, RegisterBytes / 2>;
    constexpr int kWidth = RegisterBytes / 2;
    const auto r = L::Splat(red), g = L::Splat(green), b = L::Splat(blue);
    typename L::Values distance[kRows];
    typename L::Values index[kRows];
    for (int row = 0; row < kRows; ++row) {
        // With channels and target in 0..63 a distance is at most 3 * 63 * 63 = 11907, below this
        // start value of 32767, so the first candidate in each lane replaces it together with the
        // placeholder index 0.
        distance[row] = L::Splat(std::numeric_limits<int16_t>::max());
        index[row] = L::Splat(0);
    }
    for (int i = 0; i < scan.count; i += kRows * kWidth)
        for (int row = 0; row < kRows; ++row) {
            const int at = i + row * kWidth;
            const auto candidate =
                SquaredDistances(r - L::Load(&scan.shortRed[at]), g - L::Load(&scan.shortGreen[at]),
                                 b - L::Load(&scan.shortBlue[at]));
            // A strict comparison keeps the earlier slot of a lane on a tie, which is the lower
            // index because the slots ascend.
            const auto nearer = candidate < distance[row];
            distance[row] = nearer ? candidate : distance[row];
            index[row] = nearer ? L::Load(&scan.shortIndex[at]) : index[row];
        }
    // Each lane's nearest as a key (distance << 8) | index, the rows and then
    // the halves of the lanes folded to the smallest.
    using Keys = typename Lanes<int32_t, kWidth>::Values;
    // Widening has to come before the shift: 11907 << 8 is 3048192, too large for 16 bits.
    // Distance 5 at entries 40 and 41 gives keys 1320 and 1321, and the smaller one wins.
    Keys keys = (__builtin_convertvector(distance[0], Keys) << kIndexBits) |
                __builtin_convertvector(index[0], Keys);
    for (int row = 1; row < kRows; ++row) {
        const Keys other = (__builtin_convertvector(distance[row], Keys) << kIndexBits) |
                           __builtin_convertvector(index[row], Keys);
        keys = other < keys ? other : keys;
    }
    return NearestOfKeys<kWidth>(keys);
}

template <int RegisterBytes>
TINTORY_INLINE PackedSquaresScan::Nearest Scan(const PackedSquaresScan& scan, int red, int green,
                                               int blue) {
    // Short lanes fit twice as many candidates into a register, but both the palette and the
    // target must be within six bits for the sums to fit.
    if (scan.sixBit && std::max({red, green, blue}) <= kLargestSixBit)
        return ScanShorts<RegisterBytes>(scan, red, green, blue);
    return ScanKeys<RegisterBytes>(scan, red, green, blue);
}

} // namespace

PackedSquaresScan::Nearest PackedSquaresScan::FindWithSse2(const PackedSquaresScan& scan, int red,
                                                           int green, int blue) {
    return Scan<16>(scan, red, green, blue);
}

// The target attribute lets the inlined templates use AVX2 here alone. The processor must support
// it, which the constructor checks before choosing this function.
__attribute__((target("avx2"))) PackedSquaresScan::Nearest
PackedSquaresScan::FindWithAvx2(const PackedSquaresScan& scan, int red, int green, int blue) {
    return Scan<32>(scan, red, green, blue);
}

PackedSquaresScan::PackedSquaresScan(const Palette& palette, int firstCandidate)
    : find_(SumOrderedCandidates::Avx2Available() ? FindWithAvx2 : FindWithSse2) {
    // Rounds up to whole blocks of 32: firstCandidate 32 leaves 224 slots, 16 gives 256 for 240
    // candidates, and 255 gives 32.
    count = (kPaletteSize - firstCandidate + kPadding - 1) / kPadding * kPadding;
    for (int slot = 0; slot < count; ++slot) {
        // Padding slots repeat entry 255 with its own index, so they can't change the answer.
        const int entry = std::min(firstCandidate + slot, kPaletteSize - 1);
        red[slot] = palette(entry, Red);
        green[slot] = palette(entry, Green);
        blue[slot] = palette(entry, Blue);
        index[slot] = entry;
        // A single channel above 63 turns the flag off for good.
        sixBit = sixBit && std::max({red[slot], green[slot], blue[slot]}) <= kLargestSixBit;
    }
    // These copies are made for every palette, but Scan turns to them only when sixBit holds.
    for (int i = 0; i < count; ++i) {
        shortRed[i] = int16_t(red[i]);
        shortGreen[i] = int16_t(green[i]);
        shortBlue[i] = int16_t(blue[i]);
        shortIndex[i] = int16_t(index[i]);
    }
}

} // namespace tintory
