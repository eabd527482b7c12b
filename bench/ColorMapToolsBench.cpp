// The colour map tools on a palette shaped like a game's, each beside its
// baseline: the same loops with the plain scan of every candidate for every
// cell. Goal: the tools at least 10 times faster than their baselines.

#include "tools/color/ColorMapCalculation.h"
#include "tools/color/DistanceHaze.h"
#include "tools/color/ZeroLightFilter.h"

#include <benchmark/benchmark.h>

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

void Calculate(benchmark::State& state, SearchMethod method) {
    for (auto _ : state) {
        ColorMap colorMap;
        CalculateColorMap(BenchPalette(), colorMap, CalculationParameters{}, {}, method);
        benchmark::DoNotOptimize(colorMap);
    }
}

void Haze(benchmark::State& state, SearchMethod method) {
    for (auto _ : state) {
        ColorMap colorMap = CalculatedColorMap();
        AddDistanceHaze(BenchPalette(), colorMap, HazeParameters{}, {}, method);
        benchmark::DoNotOptimize(colorMap);
    }
}

// The filter's default black colour sends every cell to one target, which
// says little; a violet filter makes every colour its own search.
void Filter(benchmark::State& state, SearchMethod method) {
    FilterParameters parameters;
    parameters.filterColor = {160, 80, 200};
    for (auto _ : state) {
        ColorMap colorMap = CalculatedColorMap();
        ApplyZeroLightFilter(BenchPalette(), colorMap, parameters, method);
        benchmark::DoNotOptimize(colorMap);
    }
}

BENCHMARK_CAPTURE(Calculate, Fast, SearchMethod::Indexed)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Calculate, PlainBaseline, SearchMethod::PlainScan)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Haze, Fast, SearchMethod::Indexed)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Haze, PlainBaseline, SearchMethod::PlainScan)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Filter, Fast, SearchMethod::Indexed)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Filter, PlainBaseline, SearchMethod::PlainScan)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
