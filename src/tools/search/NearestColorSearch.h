#pragma once
// The nearest-colour search the colour map tools run: FindNearestColor's
// answer for every target, to the index, found without measuring every
// candidate (SumOrderedCandidates.h), and kept for targets that come again:
// the answer for the last target always (the calculation's light 0 is black
// for every colour), and on request the answers for many targets (the haze
// meets the same colour map cell value again and again).

#include "tools/ColorTables.h"
#include "tools/search/SumOrderedCandidates.h"

#include <optional>
#include <vector>

namespace tintory {

// How a tool searches: the fast search, or the plain scan of every candidate
// (the reference that benchmarks and tests measure the fast one against).
enum class SearchMethod { Indexed, PlainScan };

class NearestColorSearch {
public:
    // Searches the entries firstCandidate..255 (firstCandidate in 0..255) of
    // `palette`, which must outlive the search. `rememberedTargets` sizes the
    // memory of earlier answers: 0 keeps only the last one.
    NearestColorSearch(const Palette& palette, int firstCandidate, int rememberedTargets,
                       SearchMethod method = SearchMethod::Indexed);

    // FindNearestColor(palette, red, green, blue, firstCandidate).
    int Find(double red, double green, double blue);

private:
    struct RememberedAnswer {
        double red = 0;
        double green = 0;
        double blue = 0;
        int index = -1; // -1: empty
        bool Answers(double r, double g, double b) const {
            return index >= 0 && red == r && green == g && blue == b;
        }
    };

    RememberedAnswer& SlotFor(double red, double green, double blue);

    const Palette& palette_;
    int firstCandidate_;
    std::optional<SumOrderedCandidates> candidates_; // empty for the plain scan

    RememberedAnswer last_;
    std::vector<RememberedAnswer> remembered_;
    int slotShift_ = 64;
};

} // namespace tintory
