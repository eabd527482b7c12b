// The light preview's work, timed as the plain functions its worker thread
// runs (windows/parts/PreviewRendering.h):
// - after a palette change with a 256 x 256 colour texture shown: mapping it
//   to entries 32..255 again, drawing it at zoom 4 and as the sheet of all 32
//   lights (goal: at most 30 ms);
// - opening a 1024 x 1024 colour picture: its distinct colours found, mapped,
//   drawn at zoom 1 and in the strip of 32 tiles;
// - one palette edit with that picture shown: the mapping again from the
//   colours found at opening and their answers before the edit, and the
//   redraw (goal: at most 60 ms).
// Each 1024 x 1024 figure stands beside a baseline that maps the same way a
// careful engineer would without the colours found at opening: a hash map of
// the answers, reserved for the picture's colours, searched with the same
// exact search. `--check` only checks that the baseline gives the same indices.
// Decoding a BM texture is timed by its own program beside this one.
#include "document/formats/TexturePicture.h"
#include "tools/picture/LightPicture.h"
#include "tools/picture/NearestCandidate.h"
#include "tools/picture/PictureMapping.h"
#include "windows/parts/PreviewRendering.h"

#include "CheckedBenchmarkMain.h"

#include <benchmark/benchmark.h>
#include <unordered_map>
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

// The palette after one edit of an entry the picture maps to.
Palette EditedPalette() {
    Palette palette = GamePalette();
    palette(140, Red) = 128;
    palette(140, Green) = 100;
    palette(140, Blue) = 60;
    return palette;
}

// Smooth gradients with noise, of side x side pixels: many thousands of
// distinct colours, each coming again, as in a photograph or a painted texture.
ColorPicture Texture(int side) {
    ColorPicture picture{side, side, {}, {}};
    picture.colors.reserve(std::size_t(side) * std::size_t(side));
    uint32_t seed = 7;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int noise = int(seed >> 28);
            const int gx = x * 256 / side, gy = y * 256 / side;
            picture.colors.push_back(
                MakeDrawingColor((gx + noise) % 256, (gy + noise) % 256, (gx + gy) / 2 % 256));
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

// The baseline mapping: each pixel's colour looked up in a hash map of the
// answers so far, searched when new with texture make's own search.
IndexedPicture HashMapMapping(const ColorPicture& picture, const Palette& palette) {
    IndexedPicture mapped{picture.width, picture.height, {}};
    mapped.indices.reserve(picture.colors.size());
    std::unordered_map<DrawingColor, uint8_t> nearest;
    nearest.reserve(std::min<std::size_t>(picture.colors.size(), 1 << 16));
    NearestCandidate search(WidenedEntryColors(palette),
                            CandidatesInRange(kFirstMappedEntry, kPaletteSize - 1));
    for (const DrawingColor color : picture.colors) {
        auto found = nearest.find(color);
        if (found == nearest.end()) {
            const RgbColor rgb = SplitColor(color);
            found =
                nearest.emplace(color, uint8_t(search.find(rgb.red, rgb.green, rgb.blue))).first;
        }
        mapped.indices.push_back(found->second);
    }
    return mapped;
}

// A request as the preview makes it for `picture` at light 20, zoom 1.
PreviewRequest Request(PictureMappingState known, const Palette& palette) {
    return {std::move(known), palette, ShiftingColorMap(), 20, 1, 64};
}

// The same drawing as RenderPreview, from indices mapped elsewhere.
void DrawAsThePreview(IndexedPicture indices, const PreviewRequest& request) {
    PreviewRequest drawn = request;
    drawn.known.indices = std::make_shared<const IndexedPicture>(std::move(indices));
    drawn.known.source = nullptr; // unused once the indices are known for this palette
    benchmark::DoNotOptimize(RenderPreview(drawn));
}

void BM_MapTexture256(benchmark::State& run) {
    const Palette palette = GamePalette();
    const ColorPicture texture = Texture(256);
    for (auto _ : run)
        benchmark::DoNotOptimize(MapToPalette(texture, WidenedEntryColors(palette)));
}
BENCHMARK(BM_MapTexture256)->Unit(benchmark::kMillisecond);

void BM_DrawTexture256AtZoom4AndSheet(benchmark::State& run) {
    const Palette palette = GamePalette();
    const ColorMap colorMap = ShiftingColorMap();
    const IndexedPicture picture = MapToPalette(Texture(256), WidenedEntryColors(palette));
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

void BM_OpenColorPicture1024(benchmark::State& run) {
    const auto source = std::make_shared<const PreviewPicture>(Texture(1024));
    const Palette palette = GamePalette();
    for (auto _ : run)
        benchmark::DoNotOptimize(RenderPreview(Request({source, {}, {}, {}}, palette)));
}
BENCHMARK(BM_OpenColorPicture1024)
    ->Name("OpenColorPicture1024/Preview")
    ->Unit(benchmark::kMillisecond);

void BM_OpenColorPicture1024Baseline(benchmark::State& run) {
    const ColorPicture picture = Texture(1024);
    const Palette palette = GamePalette();
    const PreviewRequest request = Request({}, palette);
    for (auto _ : run)
        DrawAsThePreview(HashMapMapping(picture, palette), request);
}
BENCHMARK(BM_OpenColorPicture1024Baseline)
    ->Name("OpenColorPicture1024/HashMapBaseline")
    ->Unit(benchmark::kMillisecond);

// One palette edit with the picture shown: its colours were found at opening,
// and their answers under the palette before the edit are known.
void BM_PaletteEditWithColorPicture1024(benchmark::State& run) {
    const auto source = std::make_shared<const PreviewPicture>(Texture(1024));
    // As the preview holds the picture once it is shown under the palette before the edit.
    const PictureMappingState known = *MapPreviewPicture({source, {}, {}, {}}, GamePalette());
    const Palette edited = EditedPalette();
    for (auto _ : run)
        benchmark::DoNotOptimize(RenderPreview(Request(known, edited)));
}
BENCHMARK(BM_PaletteEditWithColorPicture1024)
    ->Name("PaletteEditWithColorPicture1024/Preview")
    ->Unit(benchmark::kMillisecond);

void BM_PaletteEditWithColorPicture1024Baseline(benchmark::State& run) {
    const ColorPicture picture = Texture(1024);
    const Palette edited = EditedPalette();
    const PreviewRequest request = Request({}, edited);
    for (auto _ : run)
        DrawAsThePreview(HashMapMapping(picture, edited), request);
}
BENCHMARK(BM_PaletteEditWithColorPicture1024Baseline)
    ->Name("PaletteEditWithColorPicture1024/HashMapBaseline")
    ->Unit(benchmark::kMillisecond);

bool BaselineGivesThePreviewsIndices() {
    const ColorPicture picture = Texture(1024);
    const auto source = std::make_shared<const PreviewPicture>(picture);
    for (const Palette& palette : {GamePalette(), EditedPalette()}) {
        const auto rendered = RenderPreview(Request({source, {}, {}, {}}, palette));
        if (!rendered ||
            rendered->known.indices->indices != HashMapMapping(picture, palette).indices)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    return tintory::bench::RunCheckedBenchmarks(
        argc, argv, BaselineGivesThePreviewsIndices,
        "The baseline does not give the preview's indices; nothing is timed.",
        "The baseline gives the preview's indices for every pixel.");
}
