// Regen of both views at a 1920 x 1080 client area: what every command and, with
// the two paints, every step of a live resize costs. Goal: at most 2 ms.
#include "windows/Main.h"

#include <QApplication>
#include <QMenuBar>
#include <benchmark/benchmark.h>

using namespace tintory;

namespace {

// A document with every cell and entry different, so nothing is uniform.
void FillDocument(GlobalModule& state) {
    for (int i = 0; i < kPaletteSize; ++i) {
        state.Palette(i, Red) = int16_t(4 * (i % 64));
        state.Palette(i, Green) = int16_t(4 * ((i * 7) % 64));
        state.Palette(i, Blue) = int16_t(4 * ((i * 13) % 64));
    }
    for (int l = 0; l < kLightCount; ++l)
        for (int c = 0; c < kPaletteSize; ++c)
            state.ColorMap(l, c) = int16_t((c * l / 31 + l) % 256);
}

void BM_RegenAt1920x1080(benchmark::State& run) {
    GlobalModule state;
    Main window(state);
    window.show();
    FillDocument(state);
    window.resize(1920, 1080 + window.menuBar()->sizeHint().height());
    QCoreApplication::processEvents();
    if (window.centralWidget()->size() != QSize(1920, 1080)) {
        window.resize(window.size() + (QSize(1920, 1080) - window.centralWidget()->size()));
        QCoreApplication::processEvents();
    }
    state.ShowIndexNumbers = 1;
    for (auto _ : run)
        window.Regen();
    run.counters["client_w"] = window.centralWidget()->width();
    run.counters["client_h"] = window.centralWidget()->height();
}
BENCHMARK(BM_RegenAt1920x1080)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

} // namespace

int main(int argc, char** argv) {
    // The window is drawn into its own images; no screen is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
