/*
 * Measures candidates one by one with a single scan that serves two distance rules: sums of
 * absolute differences in double precision and sums of squares in whole numbers. The lambda each
 * public function passes fixes the arithmetic and the type of the distances compared.
 */
#include "tools/search/FindNearestColor.h"

namespace tintory {

namespace {

// Every candidate first..255 in turn; only a strictly smaller distance takes
// over, so ties go to the lowest index.
template <typename Channel, typename Distance>
int PlainScan(const Palette& palette, Channel red, Channel green, Channel blue, int firstCandidate,
              Distance distance) {
    // With firstCandidate 255 the loop below has no turns and 255 is the answer.
    int best = firstCandidate;
    auto bestDistance =
        distance(red, green, blue, palette(best, Red), palette(best, Green), palette(best, Blue));
    for (int i = firstCandidate + 1; i < kPaletteSize; ++i) {
        const auto candidate =
            distance(red, green, blue, palette(i, Red), palette(i, Green), palette(i, Blue));
        // If entries 40 and 41 both lie at distance 1, 41 fails this test and 40 stays; <= would
        // return 41.
        if (candidate < bestDistance) {
            bestDistance = candidate;
            best = i;
        }
    }
    return best;
}

} // namespace

int FindNearestColor(const Palette& palette, double red, double green, double blue,
                     int firstCandidate) {
    return PlainScan(palette, red, green, blue, firstCandidate,
                     [](double r, double g, double b, double pr, double pg, double pb) {
                         return ColorDistance(r, g, b, pr, pg, pb);
                     });
}

int FindNearestBySquares(const Palette& palette, int red, int green, int blue, int firstCandidate) {
    return PlainScan(palette, red, green, blue, firstCandidate,
                     [](int r, int g, int b, int pr, int pg, int pb) {
                         return SquaredDistance(r, g, b, pr, pg, pb);
                     });
}

} // namespace tintory
