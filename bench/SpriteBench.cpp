// Reading a 256 x 256 sprite, as FME and as WAX (one action whose 32 views
// share the frame), compressed cells of runs left out and literal pixels as a
// drawn figure packs: the work the preview does before drawing it.
// Goal: at most 1 ms each.
#include "document/formats/Sprite.h"

#include <QtEndian>
#include <benchmark/benchmark.h>
#include <cstdint>

using namespace tintory;

namespace {

constexpr int kSide = 256;

void Append32(QByteArray& bytes, qint64 value) {
    char le[4];
    qToLittleEndian(uint32_t(value), le);
    bytes.append(le, 4);
}

// The cell: each column from the bottom up, a run left out, then literal
// pixels, then another run left out, their lengths varying by column.
QByteArray Cell() {
    QByteArray runs;
    QByteArray table;
    const qint64 tableEnd = 24 + 4 * kSide;
    uint32_t seed = 3;
    for (int x = 0; x < kSide; ++x) {
        Append32(table, tableEnd + runs.size());
        seed = seed * 1664525u + 1013904223u;
        const int below = int(seed >> 28) * 4; // 0..60 left out
        const int above = int(seed >> 24 & 15) * 4;
        int literal = kSide - below - above;
        runs += char(128 + below);
        while (literal > 0) {
            const int count = std::min(literal, 127);
            runs += char(count);
            for (int i = 0; i < count; ++i)
                runs += char(32 + (x + i) % 224);
            literal -= count;
        }
        if (above > 0)
            runs += char(128 + above);
    }
    QByteArray cell;
    for (const qint64 value : {qint64(kSide), qint64(kSide), qint64(1),
                               qint64(table.size() + runs.size()), qint64(0), qint64(0)})
        Append32(cell, value);
    return cell + table + runs;
}

QByteArray Frame(qint64 cell) {
    QByteArray frame;
    for (const qint64 value : {qint64(-128), qint64(-256), qint64(0), cell})
        Append32(frame, value);
    return frame + QByteArray(16, '\0');
}

QByteArray Fme() {
    return Frame(32) + Cell();
}

QByteArray Wax() {
    QByteArray bytes;
    for (const qint64 value : {qint64(0x00011000), qint64(1), qint64(1), qint64(1)})
        Append32(bytes, value);
    bytes += QByteArray(16 + 4 * 32, '\0');
    const qint64 cell = bytes.size();
    bytes += Cell();
    const qint64 frame = bytes.size();
    bytes += Frame(cell);
    const qint64 view = bytes.size();
    bytes += QByteArray(16, '\0');
    Append32(bytes, frame);
    bytes += QByteArray(4 * 31, '\0');
    const qint64 action = bytes.size();
    for (const qint64 value : {qint64(64), qint64(64), qint64(8), qint64(0)})
        Append32(bytes, value);
    bytes += QByteArray(12, '\0');
    for (int slot = 0; slot < 32; ++slot)
        Append32(bytes, view);
    const QByteArray pointer = [&] {
        QByteArray word;
        Append32(word, action);
        return word;
    }();
    bytes.replace(32, 4, pointer);
    return bytes;
}

template <typename Parse> void Decode(benchmark::State& run, const QByteArray& bytes, Parse parse) {
    QString reason;
    if (!parse(bytes, reason)) {
        run.SkipWithError(reason.toStdString().c_str());
        return;
    }
    for (auto _ : run) {
        std::optional<Sprite> sprite = parse(bytes, reason);
        benchmark::DoNotOptimize(sprite);
    }
}

void BM_DecodeFme256(benchmark::State& run) {
    Decode(run, Fme(), ParseFmeSprite);
}
BENCHMARK(BM_DecodeFme256)->Unit(benchmark::kMicrosecond);

void BM_DecodeWax256(benchmark::State& run) {
    Decode(run, Wax(), ParseWaxSprite);
}
BENCHMARK(BM_DecodeWax256)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
