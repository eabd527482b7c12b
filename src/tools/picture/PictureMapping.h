#pragma once
// Turning a picture into the palette indices the light preview (and
// tintory-cli preview) draws. An indexed picture keeps its own indices. A
// colour picture is mapped as texture make maps it with its defaults, with the
// same search (NearestCandidate): every pixel of alpha 128 or more becomes the
// candidate among kFirstMappedEntry..255 (entries 0..23 glow at every light
// and 24..31 are the game's status-bar colours) whose widened colour is
// nearest, the lowest index on a tie; a pixel of alpha below 128 is index 0,
// see-through, and then no other pixel takes 0. The preview of a picture is
// so exactly the texture Save as texture makes of it.
//
// Each distinct colour is searched once: the distinct colours and which one
// each pixel has are found once (PictureColors), so that mapping again after
// a palette change only searches them and fills the pixels from a flat table
// of answers.

#include "tools/ColorTables.h"
#include "tools/ReservedColors.h"
#include "tools/picture/PreviewPicture.h"
#include "tools/picture/TextureMaking.h"

#include <cstdint>
#include <vector>

namespace tintory {

// The first of the entries a colour picture is mapped to, the ordinary colours.
constexpr int kFirstMappedEntry = kFirstOrdinaryColor;

// The distinct colours of a colour picture's opaque pixels, in increasing
// order, and for each pixel the place of its colour in that list, or
// kClearSlot for a see-through pixel.
struct PictureColors {
    static constexpr uint32_t kClearSlot = 0xFFFFFFFF;
    std::vector<DrawingColor> distinct;
    std::vector<uint32_t> slotOfPixel; // width * height places in `distinct`
    bool anyClear = false;             // whether a pixel is see-through
};

// Finds the distinct colours of `picture` (colours 0..16777215).
PictureColors FindPictureColors(const ColorPicture& picture);

// The candidates of a colour picture: kFirstMappedEntry..255, entry 0 left
// out where a pixel is see-through.
CandidateEntries MappedCandidates(const PictureColors& colors);

// The nearest candidate of each distinct colour, and the entries' colours
// they were found under.
struct ColorAnswers {
    EntryColors colors{};
    std::vector<uint8_t> nearest; // one per PictureColors::distinct
};

// The nearest of MappedCandidates under `entries` (the palette's widened
// colours) for each of `colors.distinct`. Given `before`, the answers under
// earlier entries, only the colours whose answer was an entry that changed
// are searched in full; any other keeps its answer unless a changed entry is
// nearer, or as near with a lower index: the same answers as searching all of
// them again.
ColorAnswers NearestOfColors(const PictureColors& colors, const EntryColors& entries,
                             const ColorAnswers* before = nullptr);

// The picture of `colors`, width x height, each pixel the answer for its
// colour, see-through pixels index 0 (index 0 then see-through).
IndexedPicture IndicesOfColors(const PictureColors& colors, const ColorAnswers& answers, int width,
                               int height);

// The picture mapped under `entries`, the palette's widened colours.
IndexedPicture MapToPalette(const ColorPicture& picture, const EntryColors& entries);

// The indices of `picture`: its own for an indexed picture, else MapToPalette.
IndexedPicture PictureIndices(const PreviewPicture& picture, const EntryColors& entries);

// Whether the indices of `picture` depend on the palette (a colour picture),
// so that they must be mapped again when the palette changes.
bool FollowsPalette(const PreviewPicture& picture);

} // namespace tintory
