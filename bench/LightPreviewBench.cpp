// The light preview's work after a change of the palette: mapping a 256 x 256
// colour texture to entries 32..255 again, then drawing it at one light at a
// zoom of 4 and as the sheet of all 32 lights. Goal: the whole redraw in at
// most 30 ms, so the preview follows the editor without a visible pause.
#include "tools/picture/LightPicture.h"
#include "tools/picture/PictureMapping.h"

#include <benchmark/benchmark.h>
#include <vector>

using namespace tintory;

namespace {

Palette GamePalette() {
    Palette palette;
    for (int i = 0; i < kPaletteSize; ++i) {
        palette(i, Red) = int16_t(4 * (i * 37 % 64));
        palette(i, Green) = int16_t(4 * (i * 11 % 61));
        palette(i, Blue) = int16_t(4 * ((i * 23 + 7) % 59));
    }
    return palette;
}

// A texture of smooth gradients with noise: some thousands of distinct colours.
ColorPicture Texture() {
    ColorPicture picture{256, 256, {}};
    uint32_t seed = 7;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int noise = int(seed >> 28);
            picture.colors.push_back(
                MakeDrawingColor((x + noise) % 256, (y + noise) % 256, (x + y) / 2 % 256));
        }
    return picture;
}

ColorMap ShiftingColorMap() {
    ColorMap colorMap;
    for (int l = 0; l < kLightCount; ++l)
        for (int c = 0; c < kPaletteSize; ++c)
            colorMap(l, c) = int16_t((c * l / 31 + l) % kPaletteSize);
    return colorMap;
}

void BM_MapTexture256(benchmark::State& run) {
    const Palette palette = GamePalette();
    const ColorPicture texture = Texture();
    for (auto _ : run)
        benchmark::DoNotOptimize(MapToPalette(texture, palette));
}
BENCHMARK(BM_MapTexture256)->Unit(benchmark::kMillisecond);

void BM_DrawTexture256AtZoom4AndSheet(benchmark::State& run) {
    const Palette palette = GamePalette();
    const ColorMap colorMap = ShiftingColorMap();
    const IndexedPicture picture = MapToPalette(Texture(), palette);
    std::vector<uint32_t> view(1024 * 1024), sheet(size_t(8 * 256) * (4 * 256));
    const PixelBuffer viewPixels{view.data(), 1024, 1024, 1024};
    const PixelBuffer sheetPixels{sheet.data(), 8 * 256, 4 * 256, 8 * 256};
    for (auto _ : run) {
        DrawPictureAtLight(viewPixels, picture, palette, colorMap, 20, {4, 1});
        DrawLightSheet(sheetPixels, picture, palette, colorMap);
        benchmark::DoNotOptimize(view.data());
        benchmark::DoNotOptimize(sheet.data());
    }
}
BENCHMARK(BM_DrawTexture256AtZoom4AndSheet)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
