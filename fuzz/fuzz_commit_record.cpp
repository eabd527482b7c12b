// Feeds arbitrary bytes to the reader of the records a commit of several
// files leaves beside each of them. A record read is one the writer could
// have written: written back it gives the same bytes, it names at least two
// files and no more than a record can, and asking whether its names could be
// a commit's neither crashes nor changes it. A record whose names pass names
// each file by a clean absolute path, once, with its prepared file beside it.

#include "document/storage/CommitRecord.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Ends the run when a property fails, naming its line in this file.
void Require(bool condition, int line = __builtin_LINE()) {
    if (condition)
        return;
    std::fprintf(stderr, "fuzz_commit_record.cpp:%d: a property failed\n", line);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString problem;
    const std::optional<tintory::CommitRecord> record = tintory::ParseCommitRecord(bytes, problem);
    Require(record.has_value() == problem.isEmpty());
    if (!record)
        return 0;
    Require(tintory::CommitRecordBytes(*record) == bytes);
    Require(record->members.size() >= 2 && record->members.size() <= tintory::kMostCommitMembers);
    Require(record->writer > 0);
    const tintory::CommitRecord copy = *record;
    if (!tintory::CommitRecordNamesProblem(*record).isEmpty())
        return 0;
    Require(copy == *record);
    for (const tintory::CommitMember& member : record->members) {
        Require(QDir::isAbsolutePath(member.target));
        Require(QDir::cleanPath(member.target) == member.target);
        Require(QFileInfo(member.prepared).path() == QFileInfo(member.target).path());
        Require(tintory::IsPreparedNameOf(member.prepared, member.target, record->writer));
    }
    return 0;
}
