#include "tools/search/FindNearestColor.h"

namespace tintory {

int FindNearestColor(const Palette& palette, double red, double green, double blue,
                     int firstCandidate) {
    int best = firstCandidate;
    double bestDistance =
        ColorDistance(red, green, blue, palette(firstCandidate, Red),
                      palette(firstCandidate, Green), palette(firstCandidate, Blue));
    for (int i = firstCandidate + 1; i < kPaletteSize; ++i) {
        const double distance =
            ColorDistance(red, green, blue, palette(i, Red), palette(i, Green), palette(i, Blue));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

int FindNearestBySquares(const Palette& palette, int red, int green, int blue, int firstCandidate) {
    int best = firstCandidate;
    int bestDistance = SquaredDistance(red, green, blue, palette(best, Red), palette(best, Green),
                                       palette(best, Blue));
    for (int i = firstCandidate + 1; i < kPaletteSize; ++i) {
        const int distance =
            SquaredDistance(red, green, blue, palette(i, Red), palette(i, Green), palette(i, Blue));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

} // namespace tintory
