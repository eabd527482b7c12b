/*
 * Turns ARGB pictures into the palette indices of a texture. Candidate sets can be narrowed step
 * by step, from a range to the entries that palettes share and then to those an opaque pixel may
 * use. MakeTextureIndices takes one of three paths: it keeps the picture's own indices when its
 * colour table equals the palette, spreads the error by Floyd-Steinberg, or maps each pixel alone.
 * The last two share one NearestCandidate per picture, so repeated colours profit from its memory.
 */
#include "tools/picture/TextureMaking.h"

#include "tools/picture/NearestCandidate.h"
#include "tools/search/FindNearestColor.h"

#include <algorithm>

namespace tintory {

namespace {

int Alpha(uint32_t argb) {
    return int(argb >> 24);
}
RgbColor Rgb(uint32_t argb) {
    return {int(argb >> 16 & 0xFF), int(argb >> 8 & 0xFF), int(argb & 0xFF)};
}
bool IsClear(uint32_t argb) {
    return Alpha(argb) < kClearAlpha;
}

// Every entry must match in order, since the indices are then reused unchanged; the table's alpha
// is not compared.
bool TableIsPalette(const SourcePicture& picture, const EntryColors& colors) {
    if (picture.table.size() != std::size_t(kPaletteSize))
        return false;
    for (int i = 0; i < kPaletteSize; ++i)
        if (Rgb(picture.table[std::size_t(i)]) != colors[std::size_t(i)])
            return false;
    return true;
}

// Starting from all zeros lets the mapping loops simply skip a see-through pixel: its index 0 is
// already in place.
IndexedPicture Blank(const SourcePicture& picture, bool transparent) {
    IndexedPicture indices;
    indices.width = picture.width;
    indices.height = picture.height;
    indices.indices.assign(picture.argb.size(), 0);
    indices.zeroIsClear = transparent;
    return indices;
}

void FloydSteinberg(const SourcePicture& picture, bool transparent, NearestCandidate& nearest,
                    const EntryColors& colors, IndexedPicture& out) {
    const int width = picture.width;
    // Received error in sixteenths per channel, for this row and the next, one
    // column of margin at each end.
    std::vector<std::array<int, 3>> row(std::size_t(width) + 2, {0, 0, 0});
    std::vector<std::array<int, 3>> below(std::size_t(width) + 2, {0, 0, 0});
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t at = std::size_t(y) * std::size_t(width) + std::size_t(x);
            const uint32_t pixel = picture.argb[at];
            if (transparent && IsClear(pixel))
                continue; // index 0, passing nothing on
            const RgbColor own = Rgb(pixel);
            const std::array<int, 3>& received = row[std::size_t(x) + 1];
            const auto value = [&](int channel, int k) {
                // Rounds sixteenths to the nearest whole. Received error stays within 16 * 255 =
                // 4080 either way, so adding 16 * 256 keeps the dividend positive and the division
                // rounds down: -9 gives 4095 / 16 - 256 = -1, where a plain (-9 + 8) / 16 would
                // truncate to 0.
                return std::clamp(channel + (received[k] + 8 + 16 * 256) / 16 - 256, 0, 255);
            };
            const int red = value(own.red, 0);
            const int green = value(own.green, 1);
            const int blue = value(own.blue, 2);
            const int index = nearest.find(red, green, blue);
            out.indices[at] = uint8_t(index);
            const RgbColor& chosen = colors[std::size_t(index)];
            // Measured from the clamped value, so whatever the clamp cut off is not passed on.
            const int error[3] = {red - chosen.red, green - chosen.green, blue - chosen.blue};
            // The weights sum to 16, so the whole error is handed on: an error of 10 sends 70
            // right, 30 below left, 50 below and 10 below right. Slot x + 1 belongs to column x,
            // so the edge columns write into the margins, which are never read.
            for (int k = 0; k < 3; ++k) {
                row[std::size_t(x) + 2][k] += 7 * error[k];
                below[std::size_t(x)][k] += 3 * error[k];
                below[std::size_t(x) + 1][k] += 5 * error[k];
                below[std::size_t(x) + 2][k] += error[k];
            }
        }
        // The errors gathered for the next row become current, and the used row is zeroed so that
        // its old errors are not added again two rows down.
        row.swap(below);
        std::fill(below.begin(), below.end(), std::array<int, 3>{0, 0, 0});
    }
}

} // namespace

// Limits outside the palette are cut to 0..255, and a first above last gives an empty set.
CandidateEntries CandidatesInRange(int first, int last) {
    CandidateEntries candidates{};
    for (int i = std::max(first, 0); i <= std::min(last, kPaletteSize - 1); ++i)
        candidates[std::size_t(i)] = true;
    return candidates;
}

// An entry stays only if its colour is the same in every palette, so an index means one colour
// under all of them. With no palettes the set is returned as it was, and front() is never reached.
CandidateEntries SharedCandidates(const CandidateEntries& candidates,
                                  const std::vector<EntryColors>& palettes) {
    CandidateEntries shared = candidates;
    for (std::size_t i = 0; i < shared.size(); ++i)
        for (const EntryColors& palette : palettes)
            if (palette[i] != palettes.front()[i])
                shared[i] = false;
    return shared;
}

bool HasClearPixels(const SourcePicture& picture) {
    return std::any_of(picture.argb.begin(), picture.argb.end(), IsClear);
}

// Auto decides for all the pictures together: one see-through pixel in any of them makes the
// answer true for the whole set.
bool MakesTransparentTexture(const std::vector<SourcePicture>& pictures,
                             Transparency transparency) {
    if (transparency != Transparency::Auto)
        return transparency == Transparency::Yes;
    return std::any_of(pictures.begin(), pictures.end(), HasClearPixels);
}

CandidateEntries OpaqueCandidates(const CandidateEntries& candidates, bool transparent) {
    CandidateEntries opaque = candidates;
    if (transparent)
        opaque[0] = false;
    return opaque;
}

// Worth asking after narrowing a set, which can remove its last entry, because NearestCandidate
// needs at least one.
bool AnyCandidate(const CandidateEntries& candidates) {
    return std::find(candidates.begin(), candidates.end(), true) != candidates.end();
}

IndexedPicture MakeTextureIndices(const SourcePicture& picture, const TextureMaking& making,
                                  bool transparent) {
    IndexedPicture out = Blank(picture, transparent);
    // On this path neither the dithering nor the candidates affect an index other than 0.
    // picture.indices must hold as many entries as picture.argb.
    if (TableIsPalette(picture, making.colors)) {
        // In a transparent texture index 0 is a hole: an opaque pixel that
        // uses it takes the candidate nearest to entry 0's colour instead.
        const RgbColor& zero = making.colors[0];
        const int zeroInstead =
            transparent
                ? NearestCandidate(making.colors, OpaqueCandidates(making.candidates, transparent))
                      .find(zero.red, zero.green, zero.blue)
                : 0;
        for (std::size_t at = 0; at < out.indices.size(); ++at) {
            const uint8_t index = picture.indices[at];
            if (!(transparent && IsClear(picture.argb[at])))
                out.indices[at] = index == 0 ? uint8_t(zeroInstead) : index;
        }
        return out;
    }
    // When not transparent, alpha is ignored and a see-through pixel is mapped by its colour like
    // any other.
    NearestCandidate nearest(making.colors, OpaqueCandidates(making.candidates, transparent));
    if (making.dither == Dither::FloydSteinberg) {
        FloydSteinberg(picture, transparent, nearest, making.colors, out);
        return out;
    }
    for (std::size_t at = 0; at < out.indices.size(); ++at) {
        const uint32_t pixel = picture.argb[at];
        if (transparent && IsClear(pixel))
            continue;
        const RgbColor rgb = Rgb(pixel);
        out.indices[at] = uint8_t(nearest.find(rgb.red, rgb.green, rgb.blue));
    }
    return out;
}

// Gives -1 when no candidate is set. The strict comparison keeps the earlier entry on a tie, the
// same lowest-index rule as NearestCandidate.
int NearestCandidateByScan(const EntryColors& colors, const CandidateEntries& candidates, int red,
                           int green, int blue) {
    int best = -1;
    int bestDistance = 0;
    for (int i = 0; i < kPaletteSize; ++i) {
        if (!candidates[std::size_t(i)])
            continue;
        const RgbColor& color = colors[std::size_t(i)];
        const int distance = SquaredDistance(red, green, blue, color.red, color.green, color.blue);
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace tintory
