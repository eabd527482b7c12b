#pragma once
// The two searches the colour map tools' fast nearest-colour search is timed
// against. Both measure every candidate firstCandidate..255 with
// ColorDistance, the distance FindNearestColor defines, and keep the lowest
// index among equal distances, so each gives FindNearestColor's answer. Both
// convert the palette's channels to double once, when they are built, as the
// fast search does; neither orders the candidates by sum nor remembers an
// earlier target.
//
// PlainScanSearch: one candidate after the other.
// LaneScanSearch: four candidates at a time in vector lanes, AVX2 where the
// processor has it (checked when the program runs), else SSE2: the lanes of
// the fast search, run over every candidate.

#include "tools/ColorTables.h"
#include "tools/search/FindNearestColor.h"

#include <array>
#include <cstdint>
#include <limits>

namespace tintory::bench {

class PlainScanSearch {
public:
    PlainScanSearch(const Palette& palette, int firstCandidate) : firstCandidate_(firstCandidate) {
        for (int i = firstCandidate; i < kPaletteSize; ++i) {
            red_[i] = palette(i, Red);
            green_[i] = palette(i, Green);
            blue_[i] = palette(i, Blue);
        }
    }

    int Find(double red, double green, double blue) const {
        int best = firstCandidate_;
        double bestDistance =
            ColorDistance(red, green, blue, red_[best], green_[best], blue_[best]);
        for (int i = firstCandidate_ + 1; i < kPaletteSize; ++i) {
            const double distance = ColorDistance(red, green, blue, red_[i], green_[i], blue_[i]);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = i;
            }
        }
        return best;
    }

private:
    int firstCandidate_;
    std::array<double, kPaletteSize> red_{};
    std::array<double, kPaletteSize> green_{};
    std::array<double, kPaletteSize> blue_{};
};

class LaneScanSearch {
public:
    static constexpr int kLanes = 4;

    LaneScanSearch(const Palette& palette, int firstCandidate)
        : find_(__builtin_cpu_supports("avx2") ? FindWithAvx2 : FindWithSse2) {
        // The candidates from slot 0 on, then entries infinitely far away up to
        // the next whole block of lanes: their distance is never smaller.
        const int count = kPaletteSize - firstCandidate;
        blocks_ = (count + kLanes - 1) / kLanes;
        for (int slot = 0; slot < blocks_ * kLanes; ++slot) {
            const bool candidate = slot < count;
            const int entry = firstCandidate + slot;
            const int block = slot / kLanes, lane = slot % kLanes;
            red_[block][lane] = candidate ? palette(entry, Red) : kInfinity;
            green_[block][lane] = candidate ? palette(entry, Green) : kInfinity;
            blue_[block][lane] = candidate ? palette(entry, Blue) : kInfinity;
            index_[block][lane] = candidate ? entry : kPaletteSize;
        }
    }

    int Find(double red, double green, double blue) const { return find_(*this, red, green, blue); }

    // The scan on each instruction set; AVX2 only where the processor has it.
    static int FindWithSse2(const LaneScanSearch& search, double red, double green, double blue) {
        return search.Scan(red, green, blue);
    }
    __attribute__((target("avx2"))) static int FindWithAvx2(const LaneScanSearch& search,
                                                            double red, double green, double blue) {
        return search.Scan(red, green, blue);
    }

private:
    typedef double Values __attribute__((vector_size(8 * kLanes)));
    typedef int64_t Whole __attribute__((vector_size(8 * kLanes)));
    static constexpr double kInfinity = std::numeric_limits<double>::infinity();

    // Each lane keeps its nearest candidate; the candidates come in ascending
    // index, so a strictly smaller distance keeps the lowest index of a tie.
    // The lanes then give the smallest distance and the lowest index at it.
    inline __attribute__((always_inline)) int Scan(double red, double green, double blue) const {
        const Values targetRed = Values{} + red;
        const Values targetGreen = Values{} + green;
        const Values targetBlue = Values{} + blue;
        const Whole magnitude = Whole{} + std::numeric_limits<int64_t>::max();
        Values bestDistance = Values{} + kInfinity;
        Whole bestIndex = Whole{} + kPaletteSize;
        for (int block = 0; block < blocks_; ++block) {
            const Values redDifference = targetRed - red_[block];
            const Values greenDifference = targetGreen - green_[block];
            const Values blueDifference = targetBlue - blue_[block];
            Values distance = Values(Whole(redDifference) & magnitude) +
                              Values(Whole(greenDifference) & magnitude);
            distance = distance + Values(Whole(blueDifference) & magnitude);
            const Whole nearer = distance < bestDistance;
            bestDistance = nearer ? distance : bestDistance;
            bestIndex = nearer ? index_[block] : bestIndex;
        }
        double smallest = bestDistance[0];
        for (int lane = 1; lane < kLanes; ++lane)
            smallest = bestDistance[lane] < smallest ? bestDistance[lane] : smallest;
        int64_t lowest = kPaletteSize;
        for (int lane = 0; lane < kLanes; ++lane)
            if (bestDistance[lane] == smallest && bestIndex[lane] < lowest)
                lowest = bestIndex[lane];
        return int(lowest);
    }

    int (*find_)(const LaneScanSearch&, double, double, double);
    int blocks_ = 0;
    // Block b holds slots 4b..4b+3.
    std::array<Values, kPaletteSize / kLanes> red_{};
    std::array<Values, kPaletteSize / kLanes> green_{};
    std::array<Values, kPaletteSize / kLanes> blue_{};
    std::array<Whole, kPaletteSize / kLanes> index_{};
};

} // namespace tintory::bench
