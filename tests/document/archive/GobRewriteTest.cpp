// An archive rewritten by copying its kept entries from the old file: every
// byte kept through the system's in-kernel copy and through the plain copy
// the program falls back on; a disk that fills during the copy and an archive
// cut short after its directory was read fail, say so, and leave the archive.
#include "document/DocumentTestSupport.h"
#include "document/archive/GobArchive.h"
#include "document/archive/NamedFiles.h"
#include "document/storage/FileSystemCalls.h"
#include "document/storage/SystemFiles.h"
#include "support/FileSystemTraps.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <unistd.h>

namespace tintory {
namespace {

using testing::CountingBytes;
using testing::FullDisk;

// Bytes without a period a piece-sized slip or repeat could hide behind.
QByteArray ScrambledBytes(qint64 size) {
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 state = 2463534242u;
    for (qint64 i = 0; i < size; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        bytes[i] = char(state);
    }
    return bytes;
}

// Replaces the file system's calls for one test, and puts them back.
class SwappedCalls {
public:
    SwappedCalls() : saved_(ActiveFileSystemCalls()) {}
    ~SwappedCalls() { ActiveFileSystemCalls() = saved_; }
    SwappedCalls(const SwappedCalls&) = delete;
    SwappedCalls& operator=(const SwappedCalls&) = delete;

private:
    FileSystemCalls saved_;
};

// The in-kernel copy failing as it does where it cannot copy between two files.
int gCopyError = 0;
qint64 RefusedCopy(int, qint64, int, qint64) {
    errno = gCopyError;
    return -1;
}
qint64 NothingCopied(int, qint64, int, qint64) {
    return 0;
}

class GobRewrite : public testing::TemporaryWorkingFolder {};

TEST_F(GobRewrite, ALargeEntryIsKeptByteForByteWhicheverCopyTheSystemOffers) {
    // The kept entries start at offsets that change in the rewrite, and the
    // large one is no whole number of the copy's pieces.
    const GobArchive before{{{"SHORT.TXT", "abc"},
                             {"BIG.DAT", ScrambledBytes((qint64(24) << 20) + 12345)},
                             {"SECBASE.PAL", CountingBytes(768, 9)}}};
    const struct {
        const char* name;
        qint64 (*copy)(int, qint64, int, qint64); // null: the system's own
        int error;
    } cases[] = {
        {"the in-kernel copy", nullptr, 0},
        {"another file system", RefusedCopy, EXDEV},
        {"no such call", RefusedCopy, ENOSYS},
        {"a file system without it", RefusedCopy, EINVAL},
        {"a file system that copies nothing", NothingCopied, 0},
    };
    for (const auto& c : cases) {
        writeBytes(file("LEVEL.GOB"), GobArchiveBytes(before));
        SwappedCalls swapped;
        if (c.copy)
            ActiveFileSystemCalls().copyRange = c.copy;
        gCopyError = c.error;
        PreparedWrite write(file("LEVEL.GOB"));
        FileError error = write.prepareEntries(
            {{"short.txt", QByteArray(1001, 's')}, {"NEW.CMP", CountingBytes(8320, 1)}});
        if (!error)
            error = write.commit();
        ASSERT_FALSE(error) << c.name << ": " << error->toStdString();
        GobArchive expected = before;
        expected.entries[0].bytes = QByteArray(1001, 's');
        expected.entries.append({"NEW.CMP", CountingBytes(8320, 1)});
        EXPECT_TRUE(readBytes(file("LEVEL.GOB")) == GobArchiveBytes(expected)) << c.name;
    }
}

TEST_F(GobRewrite, ADiskThatFillsDuringTheCopyLeavesTheArchiveAndSaysWhy) {
    FullDisk disk;
    if (!disk.ready())
        GTEST_SKIP() << disk.skipReason().toStdString();
    // 14 KiB of the disk's 24: room for the lock and a first piece of the
    // new archive, not for the rest.
    const QByteArray archive = GobArchiveBytes({{{"A.BM", ScrambledBytes(14 * 1024)}}});
    const QString path = disk.file("A.GOB");
    writeBytes(path, archive);
    for (const bool plainCopy : {false, true}) {
        SwappedCalls swapped;
        if (plainCopy) {
            ActiveFileSystemCalls().copyRange = RefusedCopy;
            gCopyError = EXDEV;
        }
        const FileError error = WriteWholeFile(path + ":NEW.PAL", QByteArray(768, '\1'));
        ASSERT_TRUE(error) << plainCopy;
        EXPECT_TRUE(error->contains(path)) << error->toStdString();
        EXPECT_TRUE(error->contains("No space left on device")) << error->toStdString();
        EXPECT_EQ(readBytes(path), archive);
        EXPECT_EQ(disk.names(), QStringList({"A.GOB", "A.GOB.lock"})); // no temporary file
    }
}

// Cuts the archive being read to `gCutTo` bytes once its directory is read,
// as another program that does not take the lock might.
QByteArray gArchiveName;
qint64 gDirectoryOffset = 0;
qint64 gCutTo = 0;
qint64 ReadThenCut(int descriptor, void* buffer, qint64 length, qint64 offset) {
    const qint64 got = ReadAtOffset(descriptor, buffer, length, offset);
    if (offset == gDirectoryOffset + 4) {
        EXPECT_EQ(::truncate(gArchiveName.constData(), gCutTo), 0);
    }
    return got;
}

TEST_F(GobRewrite, AnArchiveCutShortAfterItsDirectoryWasReadFailsAndIsLeft) {
    const GobArchive level{
        {{"FIRST.TXT", "first"}, {"BIG.DAT", ScrambledBytes(3 << 20)}, {"LAST.TXT", "last"}}};
    const QByteArray bytes = GobArchiveBytes(level);
    gArchiveName = QFile::encodeName(file("LEVEL.GOB"));
    gDirectoryOffset = 8 + 5 + (3 << 20) + 4;
    gCutTo = 8 + 5 + (1 << 20);
    const struct {
        const char* name;
        bool write;
    } cases[] = {{"a write into the archive", true}, {"a read of an entry", false}};
    for (const auto& c : cases) {
        writeBytes(file("LEVEL.GOB"), bytes);
        SwappedCalls swapped;
        ActiveFileSystemCalls().readAt = ReadThenCut;
        QString error;
        if (c.write) {
            const FileError written = WriteWholeFile(file("LEVEL.GOB:NEW.PAL"), "x");
            error = written.value_or(QString());
        } else {
            EXPECT_FALSE(ReadFilePrefix(file("LEVEL.GOB:BIG.DAT"), 0, 1 << 30, error)) << c.name;
        }
        EXPECT_TRUE(error.contains(file("LEVEL.GOB"))) << c.name << ": " << error.toStdString();
        EXPECT_TRUE(error.contains("cut short")) << c.name << ": " << error.toStdString();
        EXPECT_TRUE(error.contains("\"BIG.DAT\"")) << c.name << ": " << error.toStdString();
        // Left as the other program made it: no archive put together from
        // what was left replaces it, and no temporary file stays (the lock
        // file, which the write made, always does).
        EXPECT_EQ(readBytes(file("LEVEL.GOB")), bytes.left(gCutTo)) << c.name;
        EXPECT_EQ(QDir(path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList({"LEVEL.GOB", "LEVEL.GOB.lock"}))
            << c.name;
    }
}

} // namespace
} // namespace tintory
