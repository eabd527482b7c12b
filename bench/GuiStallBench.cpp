// How long the editor's window stops answering while it does what a user
// waits on. Each figure is the longest stall of the GUI event loop (see
// EventLoopStallProbe) from the moment the action starts until its result is
// shown; the goal is at most 100 ms for every one of them:
// - opening a pair from a 100 MB archive, and the archive dialog on it;
// - the texture chooser on an archive of 500 textures, thumbnails drawn;
// - the health check and the compare view following one change;
// - each tool's live preview while a 4096 x 4096 colour picture is shown in the
//   light preview, and opening that picture, with the memory the editor holds
//   for it once shown (the growth of its resident set, in MB).
// The editor runs on Qt's offscreen platform. Each benchmark is one action per
// repetition; its time is the stall (manual time), and the repetitions' least
// and largest are reported beside the mean.
#include "EventLoopStallProbe.h"

#include "document/archive/GobArchive.h"
#include "support/BmFixtures.h"
#include "windows/commands/DocumentLoading.h"
#include "windows/commands/FileForms.h"
#include "windows/dialogs/ArchiveOpen.h"
#include "windows/parts/DialogWindow.h"
#include "windows/secondary/HealthCheck.h"
#include "windows/secondary/LightPreview.h"
#include "windows/secondary/TextureOpen.h"
#include "windows/support/DocumentFixtures.h"
#include "windows/support/EditorFixture.h"
#include "windows/support/ToolDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <memory>
#include <unistd.h>

using namespace tintory;
using namespace tintory::testing;
using tintory::bench::LongestStall;

namespace {

constexpr int kLargeSide = 4096;
constexpr qint64 kLargeArchiveBytes = qint64(100) << 20;
constexpr int kTextureCount = 500;

// The files every benchmark uses, made once in a folder of their own.
struct Fixtures {
    WorkFolder folder;
    QString bigArchive;     // 100 MB: a pair among large entries
    QString textureArchive; // 500 BM textures of 64 x 64
    QString largePicture;   // 4096 x 4096 colour PNG, many distinct colours
};

Fixtures& Files() {
    static Fixtures* files = [] {
        auto* made = new Fixtures;
        const QDir here(made->folder.path());
        GobArchive big;
        big.entries.append({"LEVEL.PAL", PaletteFileBytes(3)});
        big.entries.append({"LEVEL.CMP", ColorMapFileBytes(3)});
        const int fillers = 10;
        for (int i = 0; i < fillers; ++i)
            big.entries.append({QString("FILL%1.DAT").arg(i),
                                QByteArray(int(kLargeArchiveBytes / fillers), char('a' + i))});
        made->bigArchive = here.filePath("BIG.GOB");
        if (WriteGobArchive(made->bigArchive, big))
            qFatal("cannot write the large archive");

        GobArchive textures;
        for (int t = 0; t < kTextureCount; ++t) {
            BmPixels pixels{64, 64, std::vector<uint8_t>(64 * 64)};
            for (std::size_t p = 0; p < pixels.rows.size(); ++p)
                pixels.rows[p] = uint8_t((p * 7 + std::size_t(t) * 13) % 256);
            textures.entries.append(
                {QString("TEX%1.BM").arg(t, 3, 10, QChar('0')), MakeBm(pixels)});
        }
        made->textureArchive = here.filePath("TEXTURES.GOB");
        if (WriteGobArchive(made->textureArchive, textures))
            qFatal("cannot write the texture archive");

        QImage picture(kLargeSide, kLargeSide, QImage::Format_RGB32);
        uint32_t seed = 7;
        for (int y = 0; y < kLargeSide; ++y) {
            auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < kLargeSide; ++x) {
                seed = seed * 1664525u + 1013904223u;
                const int noise = int(seed >> 27);
                row[x] = qRgb((x / 16 + noise) % 256, (y / 16 + noise) % 256, (x + y) / 32 % 256);
            }
        }
        made->largePicture = here.filePath("large.png");
        if (!picture.save(made->largePicture, "PNG", 100))
            qFatal("cannot write the large picture");
        return made;
    }();
    return *files;
}

double ResidentMegabytes() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

LightPreview* OpenLightPreview(Main& main) {
    Control<QAction>(&main, "colormap_light_preview")->trigger();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<LightPreview*>(window))
            return preview;
    qFatal("no light preview");
}

// Opens `path` in `preview` and returns the longest stall until it is shown.
double OpenPictureStall(LightPreview& preview, const QString& path) {
    bool opened = false, ready = false;
    const QMetaObject::Connection a =
        QObject::connect(&preview, &LightPreview::pictureOpened, [&](bool) { opened = true; });
    const QMetaObject::Connection b =
        QObject::connect(&preview, &LightPreview::pictureReady, [&] { ready = opened; });
    const double stall = LongestStall([&] { preview.openPicture(path); },
                                      [&] { return ready && !preview.rendering(); });
    QObject::disconnect(a);
    QObject::disconnect(b);
    return stall;
}

void Report(benchmark::State& run, double stallSeconds) {
    run.SetIterationTime(stallSeconds);
    run.counters["stall_ms"] = stallSeconds * 1000;
}

void BM_OpenPairFromLargeArchive(benchmark::State& run) {
    const QString archive = Files().bigArchive;
    for (auto _ : run) {
        StartedEditor editor;
        Main& main = editor.main();
        Report(run, LongestStall([&] {
                   OpenDocumentPair(main, &main, archive + ":LEVEL.PAL", archive + ":LEVEL.CMP");
               }));
    }
}

void BM_ArchiveDialogOnLargeArchive(benchmark::State& run) {
    const QString archive = Files().bigArchive;
    for (auto _ : run) {
        StartedEditor editor;
        Main& main = editor.main();
        // Opening the dialog, then picking the palette, whose preview reads it.
        const double opening = LongestStall([&] { OpenArchiveForm(main, archive); },
                                            [] { return DialogWindow::current() != nullptr; });
        auto* list = Control<QListWidget>(DialogWindow::current(), "PaletteEntries");
        const double picking = LongestStall([&] { list->setCurrentRow(0); });
        DialogWindow::current()->close();
        Report(run, std::max(opening, picking));
    }
}

void BM_TextureChooserOf500Textures(benchmark::State& run) {
    const QString archive = Files().textureArchive;
    for (auto _ : run) {
        StartedEditor editor;
        std::unique_ptr<TextureOpen> chooser;
        Report(run, LongestStall([&] {
                   // What "Open texture" does once the archive is chosen.
                   const GobRead read = ReadGobArchive(archive);
                   chooser = std::make_unique<TextureOpen>(archive, *read.archive, editor.state,
                                                           &editor.main());
                   chooser->show();
               }));
    }
}

// One palette edit, as the Replace of an entry makes it.
void EditPalette(Main& main, int round) {
    main.document().apply("Edit", [round](GlobalModule& document) {
        document.Palette(100, Red) = int16_t(4 * (round % 64));
    });
}

void BM_HealthCheckFollowsAChange(benchmark::State& run) {
    StartedEditor editor;
    FillSampleDocument(editor.state);
    auto* check = new HealthCheck(editor.main(), editor.main().document());
    check->show();
    int round = 0;
    for (auto _ : run)
        Report(run, LongestStall([&] { EditPalette(editor.main(), ++round); }));
    delete check;
}

void BM_CompareFollowsAChange(benchmark::State& run) {
    StartedEditor editor;
    FillSampleDocument(editor.state);
    ColorMap other = editor.state.ColorMap;
    for (int c = 0; c < kPaletteSize; c += 3)
        other(5, c) = int16_t(255 - other(5, c));
    editor.main().compareWith(other, "OTHER.CMP");
    int round = 0;
    for (auto _ : run)
        Report(run, LongestStall([&] { EditPalette(editor.main(), ++round); }));
}

// The editor with the large picture shown in its light preview.
struct EditorWithLargePicture {
    StartedEditor editor;
    LightPreview* preview = nullptr;
    double openingStall = 0;
    double residentGrowth = 0; // MB

    EditorWithLargePicture() {
        FillSampleDocument(editor.state);
        editor.main().Regen();
        preview = OpenLightPreview(editor.main());
        QCoreApplication::processEvents();
        const double before = ResidentMegabytes();
        openingStall = OpenPictureStall(*preview, Files().largePicture);
        residentGrowth = ResidentMegabytes() - before;
    }
};

void BM_OpenLargePicture(benchmark::State& run) {
    Files();
    for (auto _ : run) {
        EditorWithLargePicture shown;
        Report(run, shown.openingStall);
        run.counters["resident_growth_MB"] = shown.residentGrowth;
    }
}

// A tool's dialog from the menu, and one change of its settings.
struct ToolChange {
    const char* entry;
    std::function<void(QWidget* dialog, int round)> change;
};

void SetSlider(QWidget* dialog, const char* name, int value) {
    Control<QSlider>(dialog, name)->setValue(value);
}

const ToolChange kToolChanges[] = {
    {"palette_tone", [](QWidget* d, int r) { SetSlider(d, "Slider2(0)", 10 + r % 40); }},
    {"colormap_calculate", [](QWidget* d, int r) { SetSlider(d, "Slider1", 30 + r % 40); }},
    {"colormap_haze", [](QWidget* d, int r) { SetSlider(d, "Slider1", 30 + r % 40); }},
    {"colormap_filter", [](QWidget* d, int r) { SetSlider(d, "Slider2(0)", 10 + r % 40); }},
    {"palette_desaturate", [](QWidget* d, int r) { SetSlider(d, "Slider1", 10 + r % 40); }},
    {"palette_ramp",
     [](QWidget* d, int r) {
         Control<QLineEdit>(d, "Text2")->setText(QString::number(120 + r % 40));
     }},
    {"palette_swap",
     [](QWidget* d, int r) {
         Control<QLineEdit>(d, "Text2")->setText(QString::number(60 + r % 40));
     }},
};

void BM_ToolPreviewWithLargePicture(benchmark::State& run) {
    const ToolChange& tool = kToolChanges[run.range(0)];
    run.SetLabel(tool.entry);
    EditorWithLargePicture shown;
    DialogWindow* dialog = OpenFromMenu(shown.editor.main(), tool.entry);
    if (!dialog)
        qFatal("no dialog for %s", tool.entry);
    LongestStall([] {}, [&] { return !shown.preview->rendering(); });
    int round = 0;
    for (auto _ : run) {
        bool ready = false;
        const QMetaObject::Connection c =
            QObject::connect(shown.preview, &LightPreview::pictureReady, [&] { ready = true; });
        Report(run, LongestStall([&] { tool.change(dialog, ++round); },
                                 [&] { return ready && !shown.preview->rendering(); }));
        QObject::disconnect(c);
    }
    dialog->close();
}

template <typename Benchmark> void WithRange(Benchmark* benchmark) {
    benchmark->UseManualTime()
        ->Iterations(1)
        ->Repetitions(5)
        ->ComputeStatistics(
            "min",
            [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics(
            "max",
            [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    WithRange(
        benchmark::RegisterBenchmark("OpenPairFromLargeArchive", BM_OpenPairFromLargeArchive));
    WithRange(benchmark::RegisterBenchmark("ArchiveDialogOnLargeArchive",
                                           BM_ArchiveDialogOnLargeArchive));
    WithRange(benchmark::RegisterBenchmark("TextureChooserOf500Textures",
                                           BM_TextureChooserOf500Textures));
    WithRange(
        benchmark::RegisterBenchmark("HealthCheckFollowsAChange", BM_HealthCheckFollowsAChange));
    WithRange(benchmark::RegisterBenchmark("CompareFollowsAChange", BM_CompareFollowsAChange));
    WithRange(benchmark::RegisterBenchmark("OpenLargePicture", BM_OpenLargePicture));
    WithRange(
        benchmark::RegisterBenchmark("ToolPreviewWithLargePicture", BM_ToolPreviewWithLargePicture)
            ->DenseRange(0, int(std::size(kToolChanges)) - 1));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
