#include "tools/color/EngineColorMap.h"

#include "tools/ReservedColors.h"
#include "tools/search/FindNearestColor.h"
#include "tools/search/PackedSquaresScan.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tintory {

namespace {

// A target this far (squared, in 6-bit units) from its nearest entry or
// further takes the entry nearest to its grey.
constexpr int kGreyFallbackDistance = 128;

// The engine rule's cell for a target: the nearest candidate of the 6-bit
// palette by squared distance, by the packed-key scan or the plain scan, or
// the entry nearest to the target's grey when the nearest is too far.
//
// The fast search also remembers the cells it worked out: a colour map meets
// the same target again and again (black at light 0 for every colour, the
// dark lights of every dark colour), at most 7,168 different ones in 8,192
// cells. A table of 16,384 slots holds each target in the slot its hash
// names; a target whose slot holds another is worked out again and takes the
// slot. The plain scan, the reference the fast search is tested against,
// remembers nothing.
class EngineRuleSearch {
public:
    EngineRuleSearch(const Palette& sixBit, int firstCandidate, SearchMethod method)
        : sixBit_(sixBit), firstCandidate_(firstCandidate) {
        if (method == SearchMethod::Indexed) {
            candidates_.emplace(sixBit, firstCandidate);
            targets_.assign(kSlots, kEmpty);
            cells_.resize(kSlots);
        }
    }

    // Targets are whole numbers 0..255 (0..63 from the game's bytes).
    int Cell(int red, int green, int blue) {
        if (!candidates_)
            return WorkOut(red, green, blue);
        const uint32_t target = uint32_t(red) << 16 | uint32_t(green) << 8 | uint32_t(blue);
        const uint32_t slot = (target * 2654435761u) >> (32 - kSlotBits);
        if (targets_[slot] != target) {
            targets_[slot] = target;
            cells_[slot] = uint8_t(WorkOut(red, green, blue));
        }
        return cells_[slot];
    }

private:
    static constexpr int kSlotBits = 14;
    static constexpr uint32_t kSlots = 1u << kSlotBits;
    static constexpr uint32_t kEmpty = 0xFFFFFFFFu; // no target has the top byte set

    PackedSquaresScan::Nearest Find(int red, int green, int blue) const {
        if (candidates_)
            return candidates_->Find(red, green, blue);
        const int nearest = FindNearestBySquares(sixBit_, red, green, blue, firstCandidate_);
        return {nearest, SquaredDistance(red, green, blue, sixBit_(nearest, Red),
                                         sixBit_(nearest, Green), sixBit_(nearest, Blue))};
    }

    int WorkOut(int red, int green, int blue) const {
        const PackedSquaresScan::Nearest nearest = Find(red, green, blue);
        if (nearest.squaredDistance < kGreyFallbackDistance)
            return nearest.index;
        const int grey = (30 * red + 59 * green + 11 * blue) / 100;
        return Find(grey, grey, grey).index;
    }

    const Palette& sixBit_;
    int firstCandidate_;
    std::optional<PackedSquaresScan> candidates_; // empty for the plain scan
    std::vector<uint32_t> targets_;               // the remembered targets and
    std::vector<uint8_t> cells_;                  // their cells, by slot
};

} // namespace

Palette SixBitPalette(const Palette& palette) {
    Palette sixBit;
    for (int i = 0; i < kPaletteSize; ++i)
        for (int channel = 0; channel < kChannelCount; ++channel)
            sixBit(i, channel) = int16_t(palette(i, channel) / 4);
    return sixBit;
}

void CalculateEngineColorMap(const Palette& palette, ColorMap& colorMap,
                             const CalculationRange& range, bool excludeLowColors,
                             const ProgressCallback& progress, SearchMethod method) {
    const std::optional<CalculationRange> clamped =
        ClampCalculationRange({double(range.firstColor), double(range.lastColor),
                               double(range.firstLight), double(range.lastLight)});
    if (!clamped)
        return;
    const auto [firstColor, lastColor, firstLight, lastLight] = *clamped;

    const Palette sixBit = SixBitPalette(palette);
    EngineRuleSearch search(sixBit, excludeLowColors ? kFirstOrdinaryColor : 0, method);

    for (int l = firstLight; l <= lastLight; ++l) {
        for (int c = firstColor; c <= lastColor; ++c) {
            colorMap(l, c) =
                int16_t(c <= kLastEngineFixedColor ? c
                                                   : search.Cell((sixBit(c, Red) * (l + 1)) >> 5,
                                                                 (sixBit(c, Green) * (l + 1)) >> 5,
                                                                 (sixBit(c, Blue) * (l + 1)) >> 5));
        }
        if (progress && lastLight > firstLight)
            progress(100 * (l - firstLight) / (lastLight - firstLight));
    }
}

} // namespace tintory
