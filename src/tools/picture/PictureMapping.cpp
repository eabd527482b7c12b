/*
 * Maps a colour picture to palette indices in two stages, so that a palette change repeats only
 * the second. FindPictureColors reduces the pixels to a sorted list of distinct colours plus one
 * place per pixel; NearestOfColors answers each distinct colour, and IndicesOfColors spreads the
 * answers back over the pixels. The answers run parallel to the distinct list, so the three must
 * be given the same PictureColors.
 */
#include "tools/picture/PictureMapping.h"

#include "tools/picture/NearestCandidate.h"
#include "tools/search/FindNearestColor.h"

#include <array>
#include <bitset>

namespace tintory {

namespace {

constexpr uint32_t kColorCount = 1u << 24;
constexpr uint32_t kWordBits = 64;
constexpr uint32_t kWordCount = kColorCount / kWordBits;

// Which of the 2^24 colours a picture has, one bit each (2 MB), and for each
// word of bits how many colours come before it: the place of a colour among
// the picture's colours in increasing order is then a count, not a lookup.
class ColorSet {
public:
    // Setting a bit twice changes nothing, so duplicates need no sorting or search. The second
    // pass over the words then makes the running counts that placeOf relies on. Colours must lie
    // in 0..2^24 - 1; kNoColor, being -1, would index far past the words.
    explicit ColorSet(const std::vector<DrawingColor>& colors)
        : words_(kWordCount, 0), before_(kWordCount, 0) {
        for (const DrawingColor color : colors)
            words_[uint32_t(color) / kWordBits] |= uint64_t(1) << (uint32_t(color) % kWordBits);
        uint32_t count = 0;
        for (uint32_t w = 0; w < kWordCount; ++w) {
            before_[w] = count;
            count += uint32_t(std::bitset<64>(words_[w]).count());
        }
        size_ = count;
    }

    // Walks the words upwards and takes the lowest set bit first, bits & (bits - 1) clearing it,
    // so the list comes out in increasing order, the order placeOf counts in.
    std::vector<DrawingColor> members() const {
        std::vector<DrawingColor> colors;
        colors.reserve(size_);
        for (uint32_t w = 0; w < kWordCount; ++w)
            for (uint64_t bits = words_[w]; bits != 0; bits &= bits - 1)
                colors.push_back(DrawingColor(w * kWordBits + uint32_t(__builtin_ctzll(bits))));
        return colors;
    }

    // The place of `color`, one of the set, among the members.
    uint32_t placeOf(DrawingColor color) const {
        const uint32_t word = uint32_t(color) / kWordBits;
        // Keeps only the bits below the colour's own. For the set {3, 64, 70}, colour 70 is bit 6
        // of word 1: one colour comes before that word and one lower bit (64) is set in it, so its
        // place is 2.
        const uint64_t lower = (uint64_t(1) << (uint32_t(color) % kWordBits)) - 1;
        return before_[word] + uint32_t(std::bitset<64>(words_[word] & lower).count());
    }

private:
    std::vector<uint64_t> words_;
    std::vector<uint32_t> before_;
    uint32_t size_ = 0;
};

} // namespace

namespace {

// Whether pixel `at` of `picture` is see-through.
bool IsClearPixel(const ColorPicture& picture, std::size_t at) {
    return !picture.alpha.empty() && picture.alpha[at] < kClearAlpha;
}

} // namespace

// See-through pixels are left out of the set, so a colour hidden under them costs no search and
// placeOf must not be asked for it. Without an alpha list the picture's own colours are counted
// directly, with no copy made.
PictureColors FindPictureColors(const ColorPicture& picture) {
    std::vector<DrawingColor> opaque;
    const std::vector<DrawingColor>* counted = &picture.colors;
    if (!picture.alpha.empty()) {
        opaque.reserve(picture.colors.size());
        for (std::size_t at = 0; at < picture.colors.size(); ++at)
            if (!IsClearPixel(picture, at))
                opaque.push_back(picture.colors[at]);
        counted = &opaque;
    }
    const ColorSet set(*counted);
    PictureColors found{set.members(), {}, false};
    found.slotOfPixel.reserve(picture.colors.size());
    for (std::size_t at = 0; at < picture.colors.size(); ++at) {
        const bool clear = IsClearPixel(picture, at);
        found.anyClear = found.anyClear || clear;
        found.slotOfPixel.push_back(clear ? PictureColors::kClearSlot
                                          : set.placeOf(picture.colors[at]));
    }
    return found;
}

CandidateEntries MappedCandidates(const PictureColors& colors) {
    return OpaqueCandidates(CandidatesInRange(kFirstMappedEntry, kPaletteSize - 1),
                            colors.anyClear);
}

// `before` must come from the same PictureColors, since its answers are read by the same position
// c, and the candidates are then the same too.
ColorAnswers NearestOfColors(const PictureColors& colors, const EntryColors& entries,
                             const ColorAnswers* before) {
    ColorAnswers answers{entries, {}};
    answers.nearest.reserve(colors.distinct.size());
    const CandidateEntries candidates = MappedCandidates(colors);
    std::vector<int> changed; // the candidates that differ from `before`, in increasing order
    std::array<bool, kPaletteSize> isChanged{};
    if (before)
        for (int i = 0; i < kPaletteSize; ++i)
            if (candidates[std::size_t(i)] &&
                entries[std::size_t(i)] != before->colors[std::size_t(i)]) {
                changed.push_back(i);
                isChanged[std::size_t(i)] = true;
            }
    NearestCandidate search(entries, candidates);
    const auto distanceTo = [&entries](const RgbColor& rgb, int i) {
        const RgbColor& entry = entries[std::size_t(i)];
        return SquaredDistance(rgb.red, rgb.green, rgb.blue, entry.red, entry.green, entry.blue);
    };
    for (std::size_t c = 0; c < colors.distinct.size(); ++c) {
        const RgbColor rgb = SplitColor(colors.distinct[c]);
        const int kept = before ? before->nearest[c] : -1;
        // An answer whose own entry changed may have moved away from the colour, and the runner-up
        // was not stored, so only a full search can tell the new nearest.
        if (kept < 0 || isChanged[std::size_t(kept)]) {
            answers.nearest.push_back(uint8_t(search.find(rgb.red, rgb.green, rgb.blue)));
            continue;
        }
        // The kept answer is still the nearest of the unchanged entries.
        int best = kept;
        int bestDistance = distanceTo(rgb, kept);
        for (const int i : changed) {
            const int distance = distanceTo(rgb, i);
            // The index test keeps the lowest-index rule of the full search: if entry 40 was kept
            // at distance 12 and changed entry 30 is now also at 12, 30 wins.
            if (distance < bestDistance || (distance == bestDistance && i < best)) {
                bestDistance = distance;
                best = i;
            }
        }
        answers.nearest.push_back(uint8_t(best));
    }
    return answers;
}

IndexedPicture IndicesOfColors(const PictureColors& colors, const ColorAnswers& answers, int width,
                               int height) {
    IndexedPicture mapped{width, height, std::vector<uint8_t>(colors.slotOfPixel.size()),
                          colors.anyClear};
    for (std::size_t i = 0; i < colors.slotOfPixel.size(); ++i) {
        const uint32_t slot = colors.slotOfPixel[i];
        // kClearSlot is tested first because it is no place in the answers and would read far
        // outside them.
        mapped.indices[i] = slot == PictureColors::kClearSlot ? 0 : answers.nearest[slot];
    }
    return mapped;
}

IndexedPicture MapToPalette(const ColorPicture& picture, const EntryColors& entries) {
    const PictureColors colors = FindPictureColors(picture);
    return IndicesOfColors(colors, NearestOfColors(colors, entries), picture.width, picture.height);
}

// An indexed picture comes back as a copy of itself and `entries` plays no part, which is why
// FollowsPalette is false for it.
IndexedPicture PictureIndices(const PreviewPicture& picture, const EntryColors& entries) {
    if (const auto* indexed = std::get_if<IndexedPicture>(&picture))
        return *indexed;
    return MapToPalette(std::get<ColorPicture>(picture), entries);
}

bool FollowsPalette(const PreviewPicture& picture) {
    return std::holds_alternative<ColorPicture>(picture);
}

} // namespace tintory
