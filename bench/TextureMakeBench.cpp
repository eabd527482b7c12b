// texture make on a 1024 x 1024 colour picture, without dithering and with
// Floyd-Steinberg, beside ImageMagick's remap of the same picture to the same
// candidate colours (convert PICTURE -dither None|FloydSteinberg -remap
// PALETTE.png), run in the same benchmark run. ImageMagick measures colour
// distance its own way, so the share of pixels on which the two agree is
// reported (the counter "agree"), not required. Goal: Tintory at least as
// fast. Before anything is timed, the tool's indices are checked against the
// plain scan of the same rule (BaselineTextureMaking.h).
#include "BaselineTextureMaking.h"
#include "BenchPalettes.h"
#include "CheckedBenchmarkMain.h"
#include "document/formats/TexturePicture.h"
#include "tools/ReservedColors.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>

using namespace tintory;

namespace {

constexpr int kSide = 1024;

// Smooth gradients under noise: many colours, most between the palette's.
SourcePicture ColourPicture() {
    SourcePicture picture{kSide, kSide, {}, {}, {}};
    uint32_t seed = 5;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int noise = int(seed >> 27) - 16;
            const int red = std::clamp(x / 4 + noise, 0, 255);
            const int green = std::clamp(y / 4 - noise, 0, 255);
            const int blue =
                std::clamp(int(128 + 127 * std::sin((x + y) / 97.0)) + noise / 2, 0, 255);
            picture.argb.push_back(0xFF000000u | uint32_t(red) << 16 | uint32_t(green) << 8 |
                                   uint32_t(blue));
        }
    return picture;
}

struct Setup {
    SourcePicture picture = ColourPicture();
    EntryColors colors = WidenedEntryColors(bench::RampPalette());
    CandidateEntries candidates = CandidatesInRange(kFirstOrdinaryColor, kPaletteSize - 1);
};

const Setup& TheSetup() {
    static const Setup setup;
    return setup;
}

TextureMaking Making(Dither dither) {
    TextureMaking making;
    making.colors = TheSetup().colors;
    making.candidates = TheSetup().candidates;
    making.dither = dither;
    return making;
}

bool ToolAgreesWithPlainScan() {
    const Setup& setup = TheSetup();
    for (const Dither dither : {Dither::None, Dither::FloydSteinberg}) {
        const IndexedPicture made = MakeTextureIndices(setup.picture, Making(dither), false);
        if (made.indices != bench::PlainTextureIndices(setup.picture, setup.colors,
                                                       setup.candidates,
                                                       dither == Dither::FloydSteinberg))
            return false;
    }
    return true;
}

void BM_TextureMake1024(benchmark::State& run, Dither dither) {
    const TextureMaking making = Making(dither);
    for (auto _ : run) {
        IndexedPicture made = MakeTextureIndices(TheSetup().picture, making, false);
        benchmark::DoNotOptimize(made);
    }
}
BENCHMARK_CAPTURE(BM_TextureMake1024, None, Dither::None)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TextureMake1024, FloydSteinberg, Dither::FloydSteinberg)
    ->Unit(benchmark::kMillisecond);

// ImageMagick's convert: "magick" (version 7) or "convert" (6), whichever
// says it is ImageMagick; empty when neither is installed.
QStringList ImageMagick() {
    for (const QStringList& command :
         {QStringList{"magick"}, QStringList{"/usr/bin/convert"}, QStringList{"convert"}}) {
        QProcess probe;
        probe.start(command.front(), command.mid(1) + QStringList{"-version"});
        if (probe.waitForFinished(10000) && probe.readAllStandardOutput().contains("ImageMagick"))
            return command;
    }
    return {};
}

void BM_ImageMagickRemap1024(benchmark::State& run, const char* dither, Dither ours) {
    const QStringList magick = ImageMagick();
    if (magick.isEmpty()) {
        run.SkipWithError("ImageMagick is not installed (scripts/install-deps.sh bench)");
        return;
    }
    const Setup& setup = TheSetup();
    QTemporaryDir folder;
    QImage picture(kSide, kSide, QImage::Format_RGB32);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            picture.setPixel(x, y, setup.picture.argb[std::size_t(y) * kSide + x]);
    QImage palette(kPaletteSize - kFirstOrdinaryColor, 1, QImage::Format_RGB32);
    for (int i = kFirstOrdinaryColor; i < kPaletteSize; ++i)
        palette.setPixel(i - kFirstOrdinaryColor, 0,
                         qRgb(setup.colors[i].red, setup.colors[i].green, setup.colors[i].blue));
    const QString in = folder.filePath("picture.png");
    const QString map = folder.filePath("palette.png");
    const QString out = folder.filePath("remapped.png");
    picture.save(in);
    palette.save(map);
    const QStringList arguments =
        magick.mid(1) + QStringList{in, "-dither", dither, "-remap", map, out};
    for (auto _ : run) {
        QProcess convert;
        convert.start(magick.front(), arguments);
        if (!convert.waitForFinished(120000) || convert.exitCode() != 0) {
            run.SkipWithError("ImageMagick's remap failed");
            return;
        }
    }
    // Each colour ImageMagick chose, as the lowest candidate of that colour.
    const QImage remapped = QImage(out).convertToFormat(QImage::Format_RGB32);
    const IndexedPicture made = MakeTextureIndices(setup.picture, Making(ours), false);
    int64_t agree = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const RgbColor theirs{qRed(remapped.pixel(x, y)), qGreen(remapped.pixel(x, y)),
                                  qBlue(remapped.pixel(x, y))};
            agree += theirs == setup.colors[std::size_t(made.indexAt(x, y))];
        }
    run.counters["agree"] = double(agree) / double(kSide * kSide);
}
BENCHMARK_CAPTURE(BM_ImageMagickRemap1024, None, "None", Dither::None)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_ImageMagickRemap1024, FloydSteinberg, "FloydSteinberg", Dither::FloydSteinberg)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return bench::RunCheckedBenchmarks(
        argc, argv, ToolAgreesWithPlainScan,
        "texture make's indices differ from the plain scan of the same rule; nothing timed",
        "texture make gives the plain scan's indices, with and without dithering");
}
