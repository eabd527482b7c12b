// Putting one small entry into an archive of 10, 100 and 500 MB: the archive
// rewritten whole, as one safe write, under its lock. Goal: at most twice the
// time of a synced copy of the same archive (BaselineSyncedCopy.h), and at
// most 64 MB of memory beyond the entry put in. Each figure carries the
// growth of the process's peak resident memory during the rewrite
// (peak_growth_MB, from VmHWM after /proc/self/clear_refs resets it). The
// rewrite is timed with the system's in-kernel copy and without it.
//
// The archives are made in a temporary folder: 1 MiB entries of bytes that
// differ from entry to entry, and the palette X.PAL that is replaced.
#include "BaselineSyncedCopy.h"
#include "CheckedBenchmarkMain.h"
#include "document/archive/GobArchive.h"
#include "document/archive/NamedFiles.h"
#include "document/storage/FileBytes.h"
#include "document/storage/FileSystemCalls.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

using namespace tintory;

namespace {

constexpr qint64 kEntrySize = qint64(1) << 20;

QTemporaryDir& Folder() {
    static QTemporaryDir folder;
    return folder;
}

QString ArchivePath(int megabytes) {
    return Folder().filePath(QString("A%1.GOB").arg(megabytes));
}

QByteArray EntryBytes(int index) {
    QByteArray bytes(kEntrySize, Qt::Uninitialized);
    quint32 state = 2463534242u + quint32(index) * 7919u;
    for (qint64 i = 0; i < bytes.size(); i += 4) {
        state = state * 1664525u + 1013904223u;
        std::memcpy(bytes.data() + i, &state, 4);
    }
    return bytes;
}

// The archive of `megabytes` 1 MiB entries and X.PAL, written piece by piece.
QString MakeArchive(int megabytes) {
    const QString path = ArchivePath(megabytes);
    if (QFile::exists(path))
        return path;
    QList<std::pair<QString, qint64>> layout{{"X.PAL", 768}};
    for (int i = 0; i < megabytes; ++i)
        layout.append({QString("E%1.DAT").arg(i, 5, 10, QChar('0')), kEntrySize});
    const QByteArray directory = GobDirectoryBytes(layout);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(GobHeaderBytes(GobArchiveSize(layout) - directory.size()));
    file.write(QByteArray(768, '\1'));
    for (int i = 0; i < megabytes; ++i)
        file.write(EntryBytes(i));
    file.write(directory);
    return path;
}

FileError PutPalette(const QString& archive, char value) {
    PreparedWrite write(archive + ":x.pal");
    if (FileError error = write.prepare(QByteArray(768, value)))
        return error;
    return write.commit();
}

QByteArray Digest(const QString& path) {
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return hash.result();
}

// Whether the archive holds X.PAL of `value` and every entry as made.
bool HoldsAsMade(const QString& path, int megabytes, char value) {
    const GobRead read = ReadGobArchive(path);
    if (!read.archive || read.archive->entries.size() != megabytes + 1 ||
        read.archive->entries[0].name != "X.PAL" ||
        read.archive->entries[0].bytes != QByteArray(768, value))
        return false;
    for (int i = 0; i < megabytes; ++i)
        if (read.archive->entries[i + 1].bytes != EntryBytes(i))
            return false;
    return true;
}

// The rewrite keeps every entry, and the baseline copies every byte.
bool Check() {
    const QString archive = MakeArchive(4);
    const QString copy = Folder().filePath("CHECK.COPY");
    return !PutPalette(archive, '\2') && HoldsAsMade(archive, 4, '\2') &&
           bench::SyncedCopy(QFile::encodeName(archive).constData(),
                             QFile::encodeName(copy).constData()) &&
           Digest(copy) == Digest(archive) && QFile::remove(copy);
}

long StatusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(std::strlen(field)));
    return -1;
}

// Resets the peak resident memory to what is resident now; false where the
// system does not let it be reset.
bool ResetPeakMemory() {
    std::FILE* file = std::fopen("/proc/self/clear_refs", "w");
    if (!file)
        return false;
    const bool written = std::fputs("5", file) >= 0;
    return std::fclose(file) == 0 && written;
}

// Times `run` once per iteration and sets the peak memory's growth.
template <typename Run> void TimeWithPeakMemory(benchmark::State& state, Run run) {
    double peakGrowth = -1;
    for (auto _ : state) {
        state.PauseTiming();
        const bool reset = ResetPeakMemory();
        const long before = StatusKilobytes("VmRSS:");
        state.ResumeTiming();
        if (!run()) {
            state.SkipWithError("the operation failed");
            return;
        }
        state.PauseTiming();
        if (reset)
            peakGrowth = std::max(peakGrowth, (StatusKilobytes("VmHWM:") - before) / 1024.0);
        state.ResumeTiming();
    }
    state.counters["peak_growth_MB"] = peakGrowth;
    state.SetBytesProcessed(state.iterations() *
                            QFileInfo(ArchivePath(int(state.range(0)))).size());
}

void BM_ArchiveRewrite(benchmark::State& state) {
    const int megabytes = int(state.range(0));
    const QString archive = MakeArchive(megabytes);
    char value = 3;
    TimeWithPeakMemory(state, [&] { return !PutPalette(archive, ++value); });
    if (!HoldsAsMade(archive, megabytes, value))
        state.SkipWithError("the rewrite lost or changed an entry");
}

// The same where the system has no in-kernel copy (as on Windows): 1 MiB
// reads and writes.
qint64 NoKernelCopy(int, qint64, int, qint64) {
    errno = ENOSYS;
    return -1;
}

void BM_ArchiveRewritePlainCopy(benchmark::State& state) {
    const auto kernelCopy = ActiveFileSystemCalls().copyRange;
    ActiveFileSystemCalls().copyRange = NoKernelCopy;
    BM_ArchiveRewrite(state);
    ActiveFileSystemCalls().copyRange = kernelCopy;
}

void BM_SyncedCopyBaseline(benchmark::State& state) {
    const int megabytes = int(state.range(0));
    const QByteArray from = QFile::encodeName(MakeArchive(megabytes));
    const QByteArray to = QFile::encodeName(Folder().filePath("COPY.GOB"));
    TimeWithPeakMemory(state, [&] { return bench::SyncedCopy(from.constData(), to.constData()); });
    if (Digest(QString::fromLocal8Bit(to)) != Digest(QString::fromLocal8Bit(from)))
        state.SkipWithError("the copy differs from the archive");
    QFile::remove(QString::fromLocal8Bit(to));
}

} // namespace

BENCHMARK(BM_SyncedCopyBaseline)
    ->Arg(10)
    ->Arg(100)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5);
BENCHMARK(BM_ArchiveRewrite)
    ->Arg(10)
    ->Arg(100)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5);
BENCHMARK(BM_ArchiveRewritePlainCopy)
    ->Arg(10)
    ->Arg(100)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5);

int main(int argc, char** argv) {
    return tintory::bench::RunCheckedBenchmarks(
        argc, argv, Check, "The archive's rewrite or the synced copy lost bytes.",
        "The archive's rewrite keeps every entry; the synced copy copies every byte.");
}
