/*
 * Answers nearest-entry queries through a small direct-mapped memory in front of the exact search.
 * Pack squeezes the candidates into a full palette for search_, and find maps the slot found back
 * to the real entry number.
 */
#include "tools/picture/NearestCandidate.h"

namespace tintory {

NearestCandidate::Packed NearestCandidate::Pack(const EntryColors& colors,
                                                const CandidateEntries& candidates) {
    Packed packed;
    int count = 0;
    for (int i = 0; i < kPaletteSize; ++i)
        if (candidates[std::size_t(i)])
            packed.entry[std::size_t(count++)] = uint8_t(i);
    // Needs at least one candidate: with none set, count - 1 would be -1.
    for (int slot = count; slot < kPaletteSize; ++slot)
        packed.entry[std::size_t(slot)] = packed.entry[std::size_t(count - 1)];
    for (int slot = 0; slot < kPaletteSize; ++slot) {
        const RgbColor& color = colors[packed.entry[std::size_t(slot)]];
        packed.palette(slot, Red) = int16_t(color.red);
        packed.palette(slot, Green) = int16_t(color.green);
        packed.palette(slot, Blue) = int16_t(color.blue);
    }
    return packed;
}

NearestCandidate::NearestCandidate(const EntryColors& colors, const CandidateEntries& candidates)
    : packed_(Pack(colors, candidates)), search_(packed_.palette, 0) {
    remembered_.fill(kEmpty);
}

int NearestCandidate::find(int red, int green, int blue) {
    const uint32_t key = uint32_t(red) << 16 | uint32_t(green) << 8 | uint32_t(blue);
    uint32_t& slot = remembered_[(key * 2654435761u) >> (32 - kSlotBits)];
    // The upper 24 bits of an empty slot equal white's key, so without the kEmpty test white would
    // be answered 255 unsearched.
    if (slot != kEmpty && (slot >> 8) == key)
        return int(slot & 0xFF);
    const int index = packed_.entry[std::size_t(search_.Find(red, green, blue).index)];
    slot = key << 8 | uint32_t(index);
    return index;
}

} // namespace tintory
