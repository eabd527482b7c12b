#include "tools/picture/PictureMapping.h"

#include "tools/search/FindNearestColor.h"
#include "tools/search/NearestColorSearch.h"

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
        const uint64_t lower = (uint64_t(1) << (uint32_t(color) % kWordBits)) - 1;
        return before_[word] + uint32_t(std::bitset<64>(words_[word] & lower).count());
    }

private:
    std::vector<uint64_t> words_;
    std::vector<uint32_t> before_;
    uint32_t size_ = 0;
};

} // namespace

PictureColors FindPictureColors(const ColorPicture& picture) {
    const ColorSet set(picture.colors);
    PictureColors found{set.members(), {}};
    found.slotOfPixel.reserve(picture.colors.size());
    for (const DrawingColor color : picture.colors)
        found.slotOfPixel.push_back(set.placeOf(color));
    return found;
}

ColorAnswers NearestOfColors(const PictureColors& colors, const Palette& palette,
                             const ColorAnswers* before) {
    ColorAnswers answers{palette, {}};
    answers.nearest.reserve(colors.distinct.size());
    std::vector<int> changed; // the candidates that differ from `before`, in increasing order
    std::array<bool, kPaletteSize> isChanged{};
    if (before) {
        for (int i = kFirstMappedEntry; i < kPaletteSize; ++i)
            if (palette(i, Red) != before->palette(i, Red) ||
                palette(i, Green) != before->palette(i, Green) ||
                palette(i, Blue) != before->palette(i, Blue)) {
                changed.push_back(i);
                isChanged[i] = true;
            }
    }
    NearestColorSearch search(palette, kFirstMappedEntry, 0);
    for (std::size_t c = 0; c < colors.distinct.size(); ++c) {
        const RgbColor rgb = SplitColor(colors.distinct[c]);
        const int kept = before ? before->nearest[c] : -1;
        if (kept < 0 || isChanged[kept]) {
            answers.nearest.push_back(uint8_t(search.Find(rgb.red, rgb.green, rgb.blue)));
            continue;
        }
        // The kept answer is still the nearest of the unchanged entries.
        int best = kept;
        double bestDistance = ColorDistance(rgb.red, rgb.green, rgb.blue, palette(kept, Red),
                                            palette(kept, Green), palette(kept, Blue));
        for (const int i : changed) {
            const double distance = ColorDistance(rgb.red, rgb.green, rgb.blue, palette(i, Red),
                                                  palette(i, Green), palette(i, Blue));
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
    IndexedPicture mapped{width, height, std::vector<uint8_t>(colors.slotOfPixel.size())};
    for (std::size_t i = 0; i < colors.slotOfPixel.size(); ++i)
        mapped.indices[i] = answers.nearest[colors.slotOfPixel[i]];
    return mapped;
}

IndexedPicture MapToPalette(const PictureColors& colors, int width, int height,
                            const Palette& palette) {
    return IndicesOfColors(colors, NearestOfColors(colors, palette), width, height);
}

IndexedPicture MapToPalette(const ColorPicture& picture, const Palette& palette) {
    return MapToPalette(FindPictureColors(picture), picture.width, picture.height, palette);
}

IndexedPicture PictureIndices(const PreviewPicture& picture, const Palette& palette) {
    if (const auto* indexed = std::get_if<IndexedPicture>(&picture))
        return *indexed;
    return MapToPalette(std::get<ColorPicture>(picture), palette);
}

bool FollowsPalette(const PreviewPicture& picture) {
    return std::holds_alternative<ColorPicture>(picture);
}

} // namespace tintory
