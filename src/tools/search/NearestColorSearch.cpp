/*
 * Answers nearest-colour queries from the last answer, then from a hash table of earlier ones, and
 * only then by searching the candidates. A plain scan leaves the candidates unset and bypasses
 * both memories. Since the palette is held by reference and answers aren't dropped, its colours
 * must stay unchanged while a search is in use.
 */
#include "tools/search/NearestColorSearch.h"

#include "tools/search/FindNearestColor.h"

#include <cstring>

namespace tintory {

namespace {

uint64_t BitsOf(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The shift that turns a 64-bit hash into a slot of a table with room for
// about twice `targets` answers (at most 8192 slots).
int SlotShiftFor(int targets) {
    // For 1000 targets, 2048 is the first power of two not below 2000: 11 bits, shift 53.
    int bits = 4;
    while (bits < 13 && (1 << bits) < 2 * targets)
        ++bits;
    return 64 - bits;
}

} // namespace

NearestColorSearch::NearestColorSearch(const Palette& palette, int firstCandidate,
                                       int rememberedTargets, SearchMethod method)
    : palette_(palette), firstCandidate_(firstCandidate) {
    if (method == SearchMethod::PlainScan)
        return;
    candidates_.emplace(palette, firstCandidate);
    if (rememberedTargets > 0) {
        slotShift_ = SlotShiftFor(rememberedTargets);
        remembered_.resize(size_t(1) << (64 - slotShift_));
    }
}

int NearestColorSearch::Find(double red, double green, double blue) {
    if (!candidates_)
        return FindNearestColor(palette_, red, green, blue, firstCandidate_);
    // -0 and +0 give the same distances; make them the same key.
    red += 0.0;
    green += 0.0;
    blue += 0.0;
    if (last_.Answers(red, green, blue))
        return last_.index;
    if (remembered_.empty()) {
        last_ = RememberedAnswer{red, green, blue, candidates_->Nearest(red, green, blue)};
        return last_.index;
    }
    // Each target has just one slot; a different target found there is overwritten.
    RememberedAnswer& slot = SlotFor(red, green, blue);
    if (!slot.Answers(red, green, blue))
        slot = RememberedAnswer{red, green, blue, candidates_->Nearest(red, green, blue)};
    last_ = slot;
    return slot.index;
}

NearestColorSearch::RememberedAnswer& NearestColorSearch::SlotFor(double red, double green,
                                                                  double blue) {
    uint64_t hash = BitsOf(red) * 0x9E3779B97F4A7C15ull;
    hash = (hash ^ BitsOf(green)) * 0xC2B2AE3D27D4EB4Full;
    hash = (hash ^ BitsOf(blue)) * 0x165667B19E3779F9ull;
    hash ^= hash >> 29;
    hash *= 0x94D049BB133111EBull;
    // The top bits pick the slot, which keeps it below the table's size of 2^(64 - slotShift_).
    return remembered_[hash >> slotShift_];
}

} // namespace tintory
