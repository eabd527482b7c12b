// Reading a 256 x 256 RLE wall texture, the size of the game's largest walls,
// the work the light preview and the preview command do before drawing it.
// Goal: at most 1 ms, well inside the light preview's redraw.
#include "document/formats/BmTexture.h"

#include <QtEndian>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>

using namespace tintory;

namespace {

void Append16(QByteArray& bytes, int value) {
    char le[2];
    qToLittleEndian(uint16_t(value), le);
    bytes.append(le, 2);
}
void Append32(QByteArray& bytes, qint64 value) {
    char le[4];
    qToLittleEndian(uint32_t(value), le);
    bytes.append(le, 4);
}

// Each column from the bottom up: runs of 1 to 16 equal indices, every fourth
// run copied rather than repeated, as a drawn wall of bricks and noise packs.
QByteArray RleTexture() {
    constexpr int side = 256;
    QByteArray data;
    QByteArray offsets;
    uint32_t seed = 11;
    for (int x = 0; x < side; ++x) {
        Append32(offsets, data.size());
        for (int filled = 0, run = 0; filled < side; ++run) {
            seed = seed * 1664525u + 1013904223u;
            const int length = std::min(int(seed >> 28) + 1, side - filled);
            const char index = char(32 + (seed >> 8) % 224);
            if (run % 4 == 3) {
                data += char(length);
                for (int i = 0; i < length; ++i)
                    data += char(index + i);
            } else {
                data += char(128 + length);
                data += index;
            }
            filled += length;
        }
    }
    QByteArray bytes("BM\x20\x1E", 4);
    for (int value : {side, side, side, side})
        Append16(bytes, value);
    bytes += char(0x36);
    bytes += char(8);
    Append16(bytes, 1);
    Append32(bytes, data.size());
    bytes += QByteArray(12, '\0');
    return bytes + data + offsets;
}

void BM_DecodeRleTexture256(benchmark::State& run) {
    const QByteArray bytes = RleTexture();
    QString reason;
    if (!ParseBmTexture(bytes, reason)) {
        run.SkipWithError(reason.toStdString().c_str());
        return;
    }
    for (auto _ : run) {
        std::optional<BmTexture> texture = ParseBmTexture(bytes, reason);
        benchmark::DoNotOptimize(texture);
    }
}
BENCHMARK(BM_DecodeRleTexture256)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
