// The colour map tools on a palette shaped like a game's, each beside two
// baselines: the same loops with every candidate measured for every cell, one
// after the other (PlainBaseline) or four at a time in vector lanes
// (LaneBaseline); see BaselineSearches.h. Before anything is timed, the
// baselines must give the tools' own colour maps cell for cell, so that every
// figure is of the same work; `--check` runs only that comparison.
// The engine's rule has a benchmark of its own (EngineRuleBench.cpp).
// Goal: the tools at least 10 times faster than the plain baseline.

#include "BaselineSearches.h"
#include "BaselineToolLoops.h"
#include "BenchPalettes.h"

#include "tools/color/ColorMapCalculation.h"
#include "tools/color/DistanceHaze.h"
#include "tools/color/ZeroLightFilter.h"

#include "CheckedBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

using namespace tintory;

const Palette& BenchPalette() {
    static const Palette palette = bench::GameLikePalette();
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
