#pragma once
// Turning a picture into the palette indices the light preview draws. An
// indexed picture keeps its own indices. A colour picture is mapped pixel by
// pixel to the nearest palette entry among 32..255: entries 0..23 glow at every
// light and 24..31 are the game's status-bar colours, so a texture never uses
// them. Each distinct colour is searched once: the distinct colours and which
// one each pixel has are found once (PictureColors), so that mapping again
// after a palette change only searches them and fills the pixels from a flat
// table of answers.

#include "tools/ColorTables.h"
#include "tools/ReservedColors.h"
#include "tools/picture/PreviewPicture.h"

#include <cstdint>
#include <vector>

namespace tintory {

// The entries a colour picture is mapped to, the ordinary colours: kFirstMappedEntry..255.
constexpr int kFirstMappedEntry = kFirstOrdinaryColor;

// The distinct colours of a colour picture, in increasing order, and for each
// pixel the place of its colour in that list.
struct PictureColors {
    std::vector<DrawingColor> distinct;
    std::vector<uint32_t> slotOfPixel; // width * height places in `distinct`
};

// Finds the distinct colours of `picture` (colours 0..16777215).
PictureColors FindPictureColors(const ColorPicture& picture);

// The nearest entry among kFirstMappedEntry..255 of each distinct colour, and
// the palette they were found under.
struct ColorAnswers {
    Palette palette{};
    std::vector<uint8_t> nearest; // one per colors.distinct
};

// FindNearestColor(palette, red, green, blue, kFirstMappedEntry) for each of
// `colors.distinct`. Given `before`, the answers under an earlier palette,
// only the colours whose answer was an entry that changed are searched in
// full; any other keeps its answer unless a changed entry is nearer, or as
// near with a lower index: the same answers as searching all of them again.
ColorAnswers NearestOfColors(const PictureColors& colors, const Palette& palette,
                             const ColorAnswers* before = nullptr);

// The picture of `colors`, width x height, each pixel the answer for its colour.
IndexedPicture IndicesOfColors(const PictureColors& colors, const ColorAnswers& answers, int width,
                               int height);

// The picture of `colors` mapped under `palette`: every pixel's colour replaced
// by FindNearestColor(palette, its red, green, blue, kFirstMappedEntry).
IndexedPicture MapToPalette(const PictureColors& colors, int width, int height,
                            const Palette& palette);

// The same for a picture whose colours have not been found yet.
IndexedPicture MapToPalette(const ColorPicture& picture, const Palette& palette);

// The indices of `picture`: its own for an indexed picture, else MapToPalette.
IndexedPicture PictureIndices(const PreviewPicture& picture, const Palette& palette);

// Whether the indices of `picture` depend on the palette (a colour picture),
// so that they must be mapped again when the palette changes.
bool FollowsPalette(const PreviewPicture& picture);

} // namespace tintory
