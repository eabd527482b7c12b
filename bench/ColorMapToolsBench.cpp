// The colour map tools on a palette shaped like a game's, each beside two
// baselines: the same loops with every candidate measured for every cell, one
// after the other (PlainBaseline) or four at a time in vector lanes
// (LaneBaseline); see BaselineSearches.h. Before anything is timed, the
// baselines must give the tools' own colour maps cell for cell, so that every
// figure is of the same work; `--check` runs only that comparison.
// The engine's rule is timed beside the curve, against its own plain writing
// (BaselineEngineRule.h), for all 256 candidates and for 32..255.
// Goal: the tools at least 10 times faster than the plain baseline.

#include "BaselineEngineRule.h"
#include "BaselineSearches.h"
#include "BaselineToolLoops.h"

#include "tools/color/ColorMapCalculation.h"
#include "tools/color/DistanceHaze.h"
#include "tools/color/EngineColorMap.h"
#include "tools/color/ZeroLightFilter.h"

#include "CheckedBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

using namespace tintory;

void SetEntry(Palette& palette, int index, int red, int green, int blue) {
    palette(index, Red) = int16_t(red);
    palette(index, Green) = int16_t(green);
    palette(index, Blue) = int16_t(blue);
}

// Like a game palette: bright luminescent colours and engine-fixed entries
// below 32, then a grey ramp and thirteen colour ramps of 16 shades from near
// black to full, with a few entries repeated (the games repeat black and some
// shades), all in the file's steps of 4.
Palette GameLikePalette() {
    Palette palette;
    for (int i = 0; i < 24; ++i)
        SetEntry(palette, i, 252 - 4 * (i % 6) * 8, 4 * ((i * 37) % 64), 4 * ((i * 11) % 64));
    for (int i = 24; i < 32; ++i)
        SetEntry(palette, i, 4 * (i - 24) * 8, 4 * (i - 24) * 8, 4 * (i - 24) * 8);
    const int hues[13][3] = {{63, 0, 0},  {63, 32, 0},  {63, 63, 0}, {32, 63, 0}, {0, 63, 0},
                             {0, 63, 32}, {0, 63, 63},  {0, 32, 63}, {0, 0, 63},  {32, 0, 63},
                             {63, 0, 63}, {48, 36, 24}, {40, 48, 56}};
    for (int shade = 0; shade < 16; ++shade)
        SetEntry(palette, 32 + shade, 4 * (shade * 63 / 15), 4 * (shade * 63 / 15),
                 4 * (shade * 63 / 15));
    for (int ramp = 0; ramp < 13; ++ramp)
        for (int shade = 0; shade < 16; ++shade)
            SetEntry(palette, 48 + 16 * ramp + shade, 4 * (hues[ramp][0] * (shade + 1) / 16),
                     4 * (hues[ramp][1] * (shade + 1) / 16),
                     4 * (hues[ramp][2] * (shade + 1) / 16));
    // Repeats: black three more times, a few mid shades again.
    const int repeats[][2] = {{40, 32}, {48, 32}, {64, 32}, {120, 70}, {200, 150}, {250, 100}};
    for (const auto& repeat : repeats)
        SetEntry(palette, repeat[0], palette(repeat[1], Red), palette(repeat[1], Green),
                 palette(repeat[1], Blue));
    return palette;
}

const Palette& BenchPalette() {
    static const Palette palette = GameLikePalette();
    return palette;
}

// The colour map a user hazes or filters: the calculation's, with defaults.
const ColorMap& CalculatedColorMap() {
    static const ColorMap colorMap = [] {
        ColorMap computed;
        CalculateColorMap(BenchPalette(), computed, CalculationParameters{});
        return computed;
    }();
    return colorMap;
}

// The parameters timed: the defaults, and for the filter a violet filter.
// The filter's default black colour sends every cell to one target, which
// says little; violet makes every colour its own search.
const CalculationParameters kCalculation{};
const HazeParameters kHaze{};
FilterParameters VioletFilter() {
    FilterParameters parameters;
    parameters.filterColor = {160, 80, 200};
    return parameters;
}
const FilterParameters kFilter = VioletFilter();

ColorMap FastCalculation() {
    ColorMap colorMap;
    CalculateColorMap(BenchPalette(), colorMap, kCalculation);
    return colorMap;
}
template <bool ExcludeLow> ColorMap FastEngineRule() {
    ColorMap colorMap;
    CalculateEngineColorMap(BenchPalette(), colorMap, {0, 255, 0, 31}, ExcludeLow);
    return colorMap;
}
template <bool ExcludeLow> ColorMap PlainEngineRule() {
    ColorMap colorMap;
    bench::PlainEngineRule(BenchPalette(), ExcludeLow ? 32 : 0).Calculate(colorMap, 0, 255, 0, 31);
    return colorMap;
}
ColorMap FastHaze() {
    ColorMap colorMap = CalculatedColorMap();
    AddDistanceHaze(BenchPalette(), colorMap, kHaze);
    return colorMap;
}
ColorMap FastFilter() {
    ColorMap colorMap = CalculatedColorMap();
    ApplyZeroLightFilter(BenchPalette(), colorMap, kFilter);
    return colorMap;
}

template <typename Search> ColorMap BaselineCalculation() {
    ColorMap colorMap;
    bench::CalculateColorMapWith<Search>(BenchPalette(), colorMap, kCalculation);
    return colorMap;
}
template <typename Search> ColorMap BaselineHaze() {
    ColorMap colorMap = CalculatedColorMap();
    bench::AddDistanceHazeWith<Search>(BenchPalette(), colorMap, kHaze);
    return colorMap;
}
template <typename Search> ColorMap BaselineFilter() {
    ColorMap colorMap = CalculatedColorMap();
    bench::ApplyZeroLightFilterWith<Search>(BenchPalette(), colorMap, kFilter);
    return colorMap;
}

// Reports the first cell where `baseline` differs from `fast`; true when none does.
bool SameCells(const char* name, const ColorMap& fast, const ColorMap& baseline) {
    for (int l = 0; l < kLightCount; ++l)
        for (int c = 0; c < kPaletteSize; ++c)
            if (fast(l, c) != baseline(l, c)) {
                std::fprintf(stderr, "%s: cell (light %d, colour %d) is %d, the tool gives %d\n",
                             name, l, c, baseline(l, c), fast(l, c));
                return false;
            }
    return true;
}

bool BaselinesGiveTheToolsColorMaps() {
    using bench::LaneScanSearch;
    using bench::PlainScanSearch;
    const ColorMap calculation = FastCalculation();
    const ColorMap haze = FastHaze();
    const ColorMap filter = FastFilter();
    bool same =
        SameCells("Calculate/PlainBaseline", calculation, BaselineCalculation<PlainScanSearch>());
    same =
        SameCells("Calculate/LaneBaseline", calculation, BaselineCalculation<LaneScanSearch>()) &&
        same;
    same = SameCells("Engine/PlainBaseline", FastEngineRule<false>(), PlainEngineRule<false>()) &&
           same;
    same = SameCells("EngineExcludeLow/PlainBaseline", FastEngineRule<true>(),
                     PlainEngineRule<true>()) &&
           same;
    same = SameCells("Haze/PlainBaseline", haze, BaselineHaze<PlainScanSearch>()) && same;
    same = SameCells("Haze/LaneBaseline", haze, BaselineHaze<LaneScanSearch>()) && same;
    same = SameCells("Filter/PlainBaseline", filter, BaselineFilter<PlainScanSearch>()) && same;
    same = SameCells("Filter/LaneBaseline", filter, BaselineFilter<LaneScanSearch>()) && same;
    return same;
}

template <ColorMap (*Run)()> void Time(benchmark::State& state) {
    for (auto _ : state) {
        ColorMap colorMap = Run();
        benchmark::DoNotOptimize(colorMap);
    }
}

BENCHMARK(Time<FastCalculation>)->Name("Calculate/Fast")->Unit(benchmark::kMicrosecond);
BENCHMARK(Time<BaselineCalculation<bench::PlainScanSearch>>)
    ->Name("Calculate/PlainBaseline")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Time<BaselineCalculation<bench::LaneScanSearch>>)
    ->Name("Calculate/LaneBaseline")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Time<FastEngineRule<false>>)->Name("Engine/Fast")->Unit(benchmark::kMicrosecond);
BENCHMARK(Time<PlainEngineRule<false>>)
    ->Name("Engine/PlainBaseline")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Time<FastEngineRule<true>>)->Name("EngineExcludeLow/Fast")->Unit(benchmark::kMicrosecond);
BENCHMARK(Time<PlainEngineRule<true>>)
    ->Name("EngineExcludeLow/PlainBaseline")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Time<FastHaze>)->Name("Haze/Fast")->Unit(benchmark::kMicrosecond);
BENCHMARK(Time<BaselineHaze<bench::PlainScanSearch>>)
    ->Name("Haze/PlainBaseline")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Time<BaselineHaze<bench::LaneScanSearch>>)
    ->Name("Haze/LaneBaseline")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Time<FastFilter>)->Name("Filter/Fast")->Unit(benchmark::kMicrosecond);
BENCHMARK(Time<BaselineFilter<bench::PlainScanSearch>>)
    ->Name("Filter/PlainBaseline")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Time<BaselineFilter<bench::LaneScanSearch>>)
    ->Name("Filter/LaneBaseline")
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return tintory::bench::RunCheckedBenchmarks(
        argc, argv, BaselinesGiveTheToolsColorMaps,
        "The baselines do not do the tools' work; nothing is timed.",
        "Every baseline gives the tools' colour maps in every cell.");
}
