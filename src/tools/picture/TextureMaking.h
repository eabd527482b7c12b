#pragma once
// Turning a picture into the palette indices of a texture. Every pixel becomes
// the candidate entry nearest to it: the smallest squared distance in 8-bit
// RGB between the pixel and the entry's colour as paint programs see it (each
// 6-bit value widened, 63 as 255), the lowest index on a tie. A pixel with
// alpha below 128 is see-through: index 0 of a transparent texture, and in a
// transparent texture no other pixel takes index 0.
//
// An indexed picture whose colour table is exactly the palette's colours (256
// entries, alpha aside) keeps its indices, so a texture exported as a picture
// and brought back returns index for index; only in a transparent texture an
// opaque pixel of index 0 takes the candidate nearest to entry 0's colour.
//
// Floyd-Steinberg dithering passes each pixel's error on in whole numbers:
// the error of every channel in sixteenths, 7 to the right, 3 below left, 5
// below, 1 below right; a pixel's value is its own plus what it received,
// rounded to the nearest whole number (halves up) and kept to 0..255. Pixels
// are taken row by row, each row from the left; see-through pixels pass
// nothing on. The same picture gives the same texture on every machine.

#include "tools/ColorTables.h"
#include "tools/picture/DrawingColor.h"
#include "tools/picture/NearestCandidate.h"
#include "tools/picture/PreviewPicture.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tintory {

// Alpha below this is see-through.
constexpr int kClearAlpha = 128;

// A picture to make a texture of, row by row from the top left.
struct SourcePicture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb;   // width * height pixels, 0xAARRGGBB
    std::vector<uint8_t> indices; // of an indexed picture: its pixels' places in `table`
    std::vector<uint32_t> table;  // of an indexed picture: its colour table, 0xAARRGGBB
};

// Entries first..last of `candidates`, the rest not.
CandidateEntries CandidatesInRange(int first, int last);
// Of `candidates`, only the entries whose colour is the same in every one of
// `palettes`.
CandidateEntries SharedCandidates(const CandidateEntries& candidates,
                                  const std::vector<EntryColors>& palettes);

enum class Transparency { Auto, Yes, No };
enum class Dither { None, FloydSteinberg };

struct TextureMaking {
    EntryColors colors{};
    CandidateEntries candidates{};
    Transparency transparency = Transparency::Auto;
    Dither dither = Dither::None;
};

// Whether any pixel of `picture` is see-through (alpha below 128).
bool HasClearPixels(const SourcePicture& picture);
// Whether a texture of these pictures is transparent under `transparency`.
bool MakesTransparentTexture(const std::vector<SourcePicture>& pictures, Transparency transparency);

// The candidates a pixel may become in a texture that is `transparent` or not:
// entry 0 is left out of a transparent one.
CandidateEntries OpaqueCandidates(const CandidateEntries& candidates, bool transparent);
// Whether any candidate is left.
bool AnyCandidate(const CandidateEntries& candidates);

// The indices of `picture` in a texture that is `transparent` or not; at least
// one entry of making.candidates must remain after OpaqueCandidates.
IndexedPicture MakeTextureIndices(const SourcePicture& picture, const TextureMaking& making,
                                  bool transparent);

// The nearest candidate to (red, green, blue) by the plain scan of every
// candidate: the definition the fast search of MakeTextureIndices agrees with.
int NearestCandidateByScan(const EntryColors& colors, const CandidateEntries& candidates, int red,
                           int green, int blue);

} // namespace tintory
