#pragma once
// Where the pixels of textures and sprites stored under a palette go when
// entries of that palette are swapped: after Swap entries, a pixel stored as
// index i should be stored as to[i] for the picture to look as it did. A
// default order moves nothing; each swap moves the places of its two entries.

#include "tools/ColorTables.h"

#include <array>
#include <cstdint>

namespace tintory {

struct IndexOrder {
    std::array<uint8_t, kPaletteSize> to{};

    IndexOrder() {
        for (int i = 0; i < kPaletteSize; ++i)
            to[std::size_t(i)] = uint8_t(i);
    }
    // Entries a and b exchange places: what went to a goes to b, and the other way.
    void swap(int a, int b) {
        for (uint8_t& place : to)
            place = place == a ? uint8_t(b) : place == b ? uint8_t(a) : place;
    }
    bool operator==(const IndexOrder& other) const { return to == other.to; }
    bool operator!=(const IndexOrder& other) const { return !(*this == other); }
};

// The order that takes pixels stored as `from` placed them to where `to`
// places them: both count from the same first storing.
inline IndexOrder OrderBetween(const IndexOrder& from, const IndexOrder& to) {
    IndexOrder between;
    for (int i = 0; i < kPaletteSize; ++i)
        between.to[from.to[std::size_t(i)]] = to.to[std::size_t(i)];
    return between;
}

} // namespace tintory
