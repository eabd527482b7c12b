#pragma once
// The nearest candidate entry to a colour, as textures are made and pictures
// previewed: the smallest squared distance in 8-bit RGB between the colour and
// the entry's widened colour, the lowest index on a tie. One search for
// texture make, the light preview and tintory-cli preview, so that what the
// preview shows is what the texture holds.

#include "tools/ColorTables.h"
#include "tools/picture/DrawingColor.h"
#include "tools/search/PackedSquaresScan.h"

#include <array>
#include <cstdint>

namespace tintory {

// The widened colours of the 256 entries, as the nearest search measures them.
using EntryColors = std::array<RgbColor, kPaletteSize>;
// Which entries a pixel may become.
using CandidateEntries = std::array<bool, kPaletteSize>;

// The search over `candidates`, at least one of which must be set, with a
// small memory of the last answers for each colour's slot: a picture of few
// colours, the usual texture, is searched once per colour.
class NearestCandidate {
public:
    NearestCandidate(const EntryColors& colors, const CandidateEntries& candidates);
    int find(int red, int green, int blue);

private:
    // The candidates packed at the start of a palette, in increasing index,
    // the rest of it copies of the last one (which, coming later, never win a
    // tie): the palette the exact search by squares runs over from its entry
    // 0, and for each of its entries the candidate it stands for.
    struct Packed {
        Palette palette;
        std::array<uint8_t, kPaletteSize> entry{};
    };
    static Packed Pack(const EntryColors& colors, const CandidateEntries& candidates);

    static constexpr int kSlotBits = 14;
    static constexpr uint32_t kEmpty = 0xFFFFFFFF; // no colour's key reaches it
    Packed packed_;
    PackedSquaresScan search_;
    std::array<uint32_t, std::size_t(1) << kSlotBits> remembered_;
};

} // namespace tintory
