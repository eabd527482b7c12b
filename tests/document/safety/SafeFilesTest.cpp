// What a real machine does to reads and writes: a full disk, a file size
// limit, FIFOs and devices where a file belongs, names that meet through
// links, and a pair of which only one file can be written. Every failure is
// told, names the file, and leaves the old files byte for byte.
#include "document/DocumentTestSupport.h"
#include "document/archive/ArchivePaths.h"
#include "document/archive/NamedFiles.h"
#include "document/formats/DocumentFiles.h"
#include "document/model/DocumentState.h"
#include "document/storage/FileIdentity.h"
#include "support/FileSystemTraps.h"

#include <QFileInfo>
#include <csignal>
#include <sys/resource.h>

namespace tintory {
namespace {

using testing::CountingBytes;
using testing::FullDisk;

class SafeFiles : public testing::TemporaryWorkingFolder {
protected:
    // A document with something in every table, named `palette` and `colorMap`.
    GlobalModule document(const QString& palette, const QString& colorMap) {
        GlobalModule state;
        ResetDocument(state);
        state.Palette(7, 1) = 100;
        state.ColorMap(3, 4) = 5;
        const SplitResult p = SplitPath(palette);
        const SplitResult c = SplitPath(colorMap);
        state.PaletteFolder = p.folder;
        state.PaletteFileName = p.fileName;
        state.ColorMapFolder = c.folder;
        state.ColorMapFileName = c.fileName;
        return state;
    }
};

// The old file stays whole and the reason is the system's own.
void ExpectRefusedWrite(const FileError& error, const QString& path, const char* reason) {
    ASSERT_TRUE(error) << path.toStdString();
    EXPECT_TRUE(error->contains(path)) << error->toStdString();
    EXPECT_TRUE(error->contains(reason)) << error->toStdString();
}

TEST_F(SafeFiles, AFullDiskKeepsTheOldFilesAndSaysWhy) {
    FullDisk disk;
    if (!disk.ready())
        GTEST_SKIP() << disk.skipReason().toStdString();
    const QByteArray oldPalette = CountingBytes(kPaletteFileSize, 3);
    const QByteArray oldColorMap = CountingBytes(kColorMapFileSize, 4);
    writeBytes(disk.file("A.PAL"), oldPalette);
    writeBytes(disk.file("A.CMP"), oldColorMap);
    ASSERT_TRUE(disk.fill());

    ExpectRefusedWrite(WritePaletteFile(disk.file("A.PAL"), Palette{}), disk.file("A.PAL"),
                       "No space left on device");
    ExpectRefusedWrite(WriteWholeFile(disk.file("NEW.png"), QByteArray(5000, 'p')),
                       disk.file("NEW.png"), "No space left on device");
    const SaveResult saved = SaveDocument(document(disk.file("A.PAL"), disk.file("A.CMP")));
    EXPECT_FALSE(saved.ok());
    EXPECT_TRUE(saved.message().contains(disk.file("A.PAL"))) << saved.message().toStdString();
    EXPECT_TRUE(saved.message().contains(disk.file("A.CMP"))) << saved.message().toStdString();
    EXPECT_TRUE(saved.message().contains("No space left on device"));

    EXPECT_EQ(readBytes(disk.file("A.PAL")), oldPalette);
    EXPECT_EQ(readBytes(disk.file("A.CMP")), oldColorMap);
    EXPECT_EQ(disk.names(), QStringList({"A.CMP", "A.PAL"})); // no temporary file left
}

TEST_F(SafeFiles, AWriteBeyondTheFileSizeLimitKeepsTheOldFile) {
    // The same failure as a full disk, for any user: the system refuses the
    // bytes after the limit once the buffer reaches it.
    writeBytes(file("A.CMP"), CountingBytes(kColorMapFileSize, 9));
    struct rlimit previous {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = previous;
    limited.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const FileError error = WriteColorMapFile(file("A.CMP"), ColorMap{}, std::nullopt);
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousSignal);

    ExpectRefusedWrite(error, file("A.CMP"), "File too large");
    EXPECT_EQ(readBytes(file("A.CMP")), CountingBytes(kColorMapFileSize, 9));
    EXPECT_EQ(QDir(path()).entryList(QDir::Files | QDir::Hidden), QStringList{"A.CMP"});
}

TEST_F(SafeFiles, ATargetThatIsNotAnOrdinaryFileIsRefusedUntouched) {
    ASSERT_TRUE(testing::MakeFifo(file("fifo.PAL")));
    QStringList specials{"fifo.PAL"};
    // Copies of /dev/null and /dev/full, where the superuser may make them.
    if (testing::MakeCharacterDevice(file("null.PAL"), 1, 3) &&
        testing::MakeCharacterDevice(file("full.CMP"), 1, 7))
        specials << "null.PAL"
                 << "full.CMP";
    for (const QString& name : specials) {
        const FileError error = name.endsWith(".PAL")
                                    ? WritePaletteFile(file(name), Palette{})
                                    : WriteColorMapFile(file(name), ColorMap{}, std::nullopt);
        ExpectRefusedWrite(error, file(name), "not an ordinary file");
        EXPECT_TRUE(testing::IsSpecialFile(file(name))) << name.toStdString();
    }
    // A link to a FIFO leads to it: refused the same.
    ASSERT_TRUE(QFile::link(file("fifo.PAL"), file("link.PAL")));
    ExpectRefusedWrite(WritePaletteFile(file("link.PAL"), Palette{}), file("link.PAL"),
                       "not an ordinary file");
    specials << "link.PAL";
    specials.sort();
    EXPECT_EQ(QDir(path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                         QDir::NoDotAndDotDot,
                                     QDir::Name),
              specials); // nothing else, no temporary file
}

TEST_F(SafeFiles, AWriteThroughALinkReplacesTheFileItLeadsTo) {
    QDir().mkdir("real");
    ASSERT_TRUE(QFile::link("real/OUT.PAL", file("dangling.PAL"))); // not there yet
    ASSERT_FALSE(WritePaletteFile(file("dangling.PAL"), Palette{}));
    EXPECT_TRUE(QFileInfo(file("dangling.PAL")).isSymLink());
    EXPECT_EQ(QFileInfo(file("real/OUT.PAL")).size(), kPaletteFileSize);
}

TEST_F(SafeFiles, NamesThatMeetThroughLinksAreOneFile) {
    QDir().mkdir("real");
    ASSERT_TRUE(QFile::link("real", file("alias")));
    ASSERT_TRUE(QFile::link("OUT.PAL", file("LINK.CMP"))); // to a file not written yet
    ASSERT_TRUE(QFile::link("LINK.CMP", file("CHAIN.CMP")));
    writeBytes(file("HARD.PAL"), "old");
    ASSERT_EQ(::link(QFile::encodeName(file("HARD.PAL")), QFile::encodeName(file("HARD.CMP"))), 0);
    const struct {
        const char* first;
        const char* second;
        bool meet;
    } cases[] = {
        {"real/O.X", "alias/O.X", true},         {"OUT.PAL", "LINK.CMP", true},
        {"OUT.PAL", "CHAIN.CMP", true},          {"HARD.PAL", "HARD.CMP", true},
        {"alias/../real/O.X", "real/O.X", true}, {"real/O.X", "real/O.Y", false},
        {"OUT.PAL", "alias/OUT.PAL", false},     {"OUT.PAL", "out.pal", false}, // folder tells case
    };
    for (const auto& c : cases)
        EXPECT_EQ(NamesMeet(file(c.first), file(c.second)), c.meet) << c.first << " " << c.second;

    for (const auto& c : cases) {
        if (!c.meet)
            continue;
        const SaveResult saved = SaveDocument(document(file(c.first), file(c.second)));
        EXPECT_FALSE(saved.ok()) << c.first;
        EXPECT_EQ(saved.errors().size(), 1); // one reason, told once
    }
    EXPECT_FALSE(QFileInfo::exists(file("real/O.X")));
    EXPECT_FALSE(QFileInfo::exists(file("OUT.PAL")));
    EXPECT_EQ(readBytes(file("HARD.PAL")), "old");
}

TEST_F(SafeFiles, APairIsSavedWholeOrNotAtAll) {
    const QByteArray oldPalette = CountingBytes(kPaletteFileSize, 1);
    const QByteArray oldColorMap = CountingBytes(kColorMapFileSize, 2);
    QDir().mkdir("taken.CMP");
    ASSERT_TRUE(testing::MakeFifo(file("fifo.CMP")));
    const struct {
        const char* palette;
        const char* colorMap;
        QStringList unwritten; // every file the message must name
    } cases[] = {
        {"missing/A.PAL", "A.CMP", {"missing/A.PAL", "A.CMP"}},
        {"", "A.CMP", {"A.CMP"}}, // an empty name leads to the folder itself
        {"A.PAL", "taken.CMP", {"A.PAL", "taken.CMP"}},
        {"A.PAL", "fifo.CMP", {"A.PAL", "fifo.CMP"}},
        {"missing/A.PAL", "missing/A.CMP", {"missing/A.PAL", "missing/A.CMP"}},
    };
    for (const auto& c : cases) {
        writeBytes(file("A.PAL"), oldPalette);
        writeBytes(file("A.CMP"), oldColorMap);
        const SaveResult saved = SaveDocument(document(file(c.palette), file(c.colorMap)));
        ASSERT_TRUE(saved.palette) << c.palette;
        ASSERT_TRUE(saved.colorMap) << c.colorMap;
        for (const QString& name : c.unwritten)
            EXPECT_TRUE(saved.message().contains(file(name))) << saved.message().toStdString();
        EXPECT_EQ(readBytes(file("A.PAL")), oldPalette) << c.palette << " " << c.colorMap;
        EXPECT_EQ(readBytes(file("A.CMP")), oldColorMap) << c.palette << " " << c.colorMap;
    }
    EXPECT_EQ(QDir(path()).entryList(QDir::Files | QDir::Hidden), QStringList({"A.CMP", "A.PAL"}));
}

TEST_F(SafeFiles, ASecondCommitThatFailsSaysWhichFileHoldsWhat) {
    // Both files are ready; then a folder takes the colour map's place before
    // the pair is put in place.
    writeBytes(file("A.PAL"), CountingBytes(kPaletteFileSize, 1));
    PreparedWrite palette(file("A.PAL"));
    PreparedWrite colorMap(file("A.CMP"));
    ASSERT_FALSE(palette.prepare(QByteArray(kPaletteFileSize, '\7')));
    ASSERT_FALSE(colorMap.prepare(QByteArray(kColorMapFileSize, '\7')));
    ASSERT_TRUE(QDir().mkpath("A.CMP/inside"));

    const SaveResult saved = CommitPair(palette, colorMap);
    EXPECT_FALSE(saved.palette);
    ASSERT_TRUE(saved.colorMap);
    EXPECT_TRUE(saved.colorMap->contains(file("A.PAL") + "\" now holds the new palette"))
        << saved.colorMap->toStdString();
    EXPECT_TRUE(saved.colorMap->contains(file("A.CMP") + "\" was not created"));
    EXPECT_EQ(readBytes(file("A.PAL")), QByteArray(kPaletteFileSize, '\7'));
    EXPECT_EQ(QDir(path()).entryList(QDir::Files | QDir::Hidden), QStringList{"A.PAL"});
}

TEST_F(SafeFiles, ReadsOpenOrdinaryFilesOnlyAndNeverWait) {
    ASSERT_TRUE(testing::MakeFifo(file("fifo.PAL")));
    ASSERT_TRUE(QFile::link("/dev/zero", file("zero.CMP")));
    ASSERT_TRUE(QFile::link(file("fifo.PAL"), file("link.PAL")));
    for (const char* name : {"fifo.PAL", "link.PAL"}) {
        const PaletteRead read = ReadPaletteFile(file(name));
        EXPECT_FALSE(read.palette);
        EXPECT_TRUE(read.error.contains(file(name))) << read.error.toStdString();
        EXPECT_TRUE(read.error.contains("not an ordinary file")) << read.error.toStdString();
    }
    const ColorMapRead zero = ReadColorMapFile(file("zero.CMP"));
    EXPECT_FALSE(zero.colorMap);
    EXPECT_TRUE(zero.error.contains("not an ordinary file")) << zero.error.toStdString();
    EXPECT_TRUE(testing::IsSpecialFile(file("fifo.PAL")));
}

// A read sets aside what the file holds, not what the limit allows, and a file
// whose size tells nothing (those of /proc say 0) or less than it holds is
// read to its end or the limit all the same.
TEST_F(SafeFiles, AReadTakesWhatTheFileHoldsNotWhatTheLimitAllows) {
    writeBytes(file("SMALL.PAL"), QByteArray(768, '\x21'));
    QString error;
    const auto small = ReadFilePrefix(file("SMALL.PAL"), 0, qint64(1) << 30, error);
    ASSERT_TRUE(small) << error.toStdString();
    EXPECT_EQ(small->size(), 768);
    EXPECT_LT(small->capacity(), 1 << 20);

    const auto cut = ReadFilePrefix(file("SMALL.PAL"), 0, 10, error);
    ASSERT_TRUE(cut) << error.toStdString();
    EXPECT_EQ(*cut, QByteArray(10, '\x21'));

    if (QFileInfo("/proc/self/status").size() != 0)
        GTEST_SKIP() << "/proc/self/status tells its size here";
    const auto told = ReadFilePrefix("/proc/self/status", 1, 1 << 20, error);
    ASSERT_TRUE(told) << error.toStdString();
    EXPECT_TRUE(told->startsWith("Name:")) << told->left(40).toStdString();
    EXPECT_TRUE(told->contains("\nPid:"));
}

} // namespace
} // namespace tintory
