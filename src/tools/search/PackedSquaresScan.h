#pragma once
// The nearest candidate by squared distance on whole-number channels (the
// engine rule's search), found by measuring every candidate in vector lanes,
// with no branch in the loop. Where every candidate and the target are 6-bit
// values (0..63, as the game's palette files hold them) a squared distance
// fits 16 bits, so sixteen candidates are measured at once, each lane keeping
// its nearest so far (a strictly smaller distance takes over: the lanes meet
// the candidates in ascending index); otherwise each distance is packed with
// its index into one 32-bit key, (squared distance << 8) | index, whose
// smallest names the nearest entry and, among equal distances, the lowest
// index. AVX2 is used where the processor has it (checked when the program
// runs), else SSE2 at half the width; both give the same answer. On the
// game's palettes this full scan is as fast as a search pruned by channel
// sums, and on palettes without ramps much faster.

#include "tools/ColorTables.h"

#include <array>
#include <cstdint>

namespace tintory {

class PackedSquaresScan {
public:
    // The entries firstCandidate..255 (firstCandidate in 0..255) of `palette`,
    // whose channels are whole numbers 0..255.
    PackedSquaresScan(const Palette& palette, int firstCandidate);

    struct Nearest {
        int index;
        int squaredDistance;
    };
    // For targets with whole-number channels 0..1023: the answer of
    // FindNearestBySquares(palette, red, green, blue, firstCandidate).
    Nearest Find(int red, int green, int blue) const { return find_(*this, red, green, blue); }

    using FindFunction = Nearest (*)(const PackedSquaresScan&, int, int, int);
    // The scans on the instruction sets themselves, for tests: AVX2 only
    // where the processor has it (SumOrderedCandidates::Avx2Available()).
    static Nearest FindWithSse2(const PackedSquaresScan& scan, int red, int green, int blue);
    static Nearest FindWithAvx2(const PackedSquaresScan& scan, int red, int green, int blue);

    // The candidates, padded to a multiple of 32 with copies of the last one
    // (which, under its own index, never change an answer), in 32 and in 16
    // bits.
    alignas(32) std::array<int32_t, kPaletteSize> red{};
    alignas(32) std::array<int32_t, kPaletteSize> green{};
    alignas(32) std::array<int32_t, kPaletteSize> blue{};
    alignas(32) std::array<int32_t, kPaletteSize> index{};
    alignas(32) std::array<int16_t, kPaletteSize> shortRed{};
    alignas(32) std::array<int16_t, kPaletteSize> shortGreen{};
    alignas(32) std::array<int16_t, kPaletteSize> shortBlue{};
    alignas(32) std::array<int16_t, kPaletteSize> shortIndex{};
    int count = 0;
    bool sixBit = true; // every candidate channel 0..63

private:
    FindFunction find_;
};

} // namespace tintory
