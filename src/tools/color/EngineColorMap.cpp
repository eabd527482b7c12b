#include "tools/color/EngineColorMap.h"

#include "tools/ReservedColors.h"
#include "tools/search/FindNearestColor.h"
#include "tools/search/SumOrderedCandidates.h"

#include <optional>

namespace tintory {

namespace {

// A target this far (squared, in 6-bit units) from its nearest entry or
// further takes the entry nearest to its grey.
constexpr int kGreyFallbackDistance = 128;

// The nearest candidate of the 6-bit palette by squared distance, by the
// sum-ordered search or the plain scan.
class SquaresSearch {
public:
    SquaresSearch(const Palette& sixBit, int firstCandidate, SearchMethod method)
        : sixBit_(sixBit), firstCandidate_(firstCandidate) {
        if (method == SearchMethod::Indexed)
            candidates_.emplace(sixBit, firstCandidate);
    }

    int Find(int red, int green, int blue) const {
        if (candidates_)
            return candidates_->NearestBySquares(red, green, blue);
        return FindNearestBySquares(sixBit_, red, green, blue, firstCandidate_);
    }

    // The engine rule's cell for the target: the nearest entry, or the entry
    // nearest to the target's grey when the nearest is too far.
    int Cell(int red, int green, int blue) const {
        const int nearest = Find(red, green, blue);
        if (SquaredDistance(red, green, blue, sixBit_(nearest, Red), sixBit_(nearest, Green),
                            sixBit_(nearest, Blue)) < kGreyFallbackDistance)
            return nearest;
        const int grey = (30 * red + 59 * green + 11 * blue) / 100;
        return Find(grey, grey, grey);
    }

private:
    const Palette& sixBit_;
    int firstCandidate_;
    std::optional<SumOrderedCandidates> candidates_; // empty for the plain scan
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
    const SquaresSearch search(sixBit, excludeLowColors ? kFirstOrdinaryColor : 0, method);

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
