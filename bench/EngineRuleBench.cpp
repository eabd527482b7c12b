// The colour map calculation by the engine's rule on three palettes (one
// shaped like a game's, the example palette's ramps, random colours), for all
// 256 candidates and for 32..255, beside two baselines: the rule written
// plainly (BaselineEngineRule.h) and a vector scan with packed keys and a
// table of answers per target (BaselinePackedKeyEngineRule.h). Before
// anything is timed, both baselines must give the tool's colour map cell for
// cell; `--check` runs only that comparison.
// Goal: the tool at least as fast as the packed-key baseline on every palette.

#include "BaselineEngineRule.h"
#include "BaselinePackedKeyEngineRule.h"
#include "BenchPalettes.h"
#include "CheckedBenchmarkMain.h"

#include "tools/color/EngineColorMap.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

using namespace tintory;

struct BenchCase {
    const char* name;
    Palette palette;
    int firstCandidate;
};

const BenchCase kCases[] = {
    {"GameLike", bench::GameLikePalette(), 0}, {"GameLikeExcludeLow", bench::GameLikePalette(), 32},
    {"Ramps", bench::RampPalette(), 0},        {"RampsExcludeLow", bench::RampPalette(), 32},
    {"Random", bench::RandomPalette(), 0},     {"RandomExcludeLow", bench::RandomPalette(), 32},
};

ColorMap Tool(const BenchCase& c) {
    ColorMap colorMap;
    CalculateEngineColorMap(c.palette, colorMap, {0, 255, 0, 31}, c.firstCandidate == 32);
    return colorMap;
}
ColorMap Plain(const BenchCase& c) {
    ColorMap colorMap;
    bench::PlainEngineRule(c.palette, c.firstCandidate).Calculate(colorMap, 0, 255, 0, 31);
    return colorMap;
}
ColorMap PackedKey(const BenchCase& c) {
    ColorMap colorMap;
    bench::PackedKeyEngineRule(c.palette, c.firstCandidate).Calculate(colorMap, 0, 255, 0, 31);
    return colorMap;
}

bool SameCells(const std::string& name, const ColorMap& tool, const ColorMap& baseline) {
    for (int l = 0; l < kLightCount; ++l)
        for (int c = 0; c < kPaletteSize; ++c)
            if (tool(l, c) != baseline(l, c)) {
                std::fprintf(stderr, "%s: cell (light %d, colour %d) is %d, the tool gives %d\n",
                             name.c_str(), l, c, baseline(l, c), tool(l, c));
                return false;
            }
    return true;
}

bool BaselinesGiveTheToolsColorMaps() {
    bool same = true;
    for (const BenchCase& c : kCases) {
        const ColorMap tool = Tool(c);
        same = SameCells(std::string(c.name) + "/PlainBaseline", tool, Plain(c)) && same;
        same = SameCells(std::string(c.name) + "/PackedKeyBaseline", tool, PackedKey(c)) && same;
    }
    return same;
}

void RegisterBenchmarks() {
    using Run = ColorMap (*)(const BenchCase&);
    const std::pair<const char*, Run> runs[] = {
        {"Tool", Tool}, {"PackedKeyBaseline", PackedKey}, {"PlainBaseline", Plain}};
    for (const BenchCase& c : kCases)
        for (const auto& [runName, run] : runs)
            benchmark::RegisterBenchmark((std::string("Engine/") + c.name + "/" + runName).c_str(),
                                         [&c, run = run](benchmark::State& state) {
                                             for (auto _ : state) {
                                                 ColorMap colorMap = run(c);
                                                 benchmark::DoNotOptimize(colorMap);
                                             }
                                         })
                ->Unit(benchmark::kMicrosecond);
}

} // namespace

int main(int argc, char** argv) {
    RegisterBenchmarks();
    return tintory::bench::RunCheckedBenchmarks(
        argc, argv, BaselinesGiveTheToolsColorMaps,
        "A baseline gives another colour map than the engine rule: nothing timed.",
        "Both baselines give the engine rule's colour map cell for cell.");
}
