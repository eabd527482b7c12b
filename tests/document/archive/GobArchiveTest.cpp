// GOB archives: read back what is written, every entry byte for byte; every
// offset, length and name checked against the file; names the 13-byte field
// cannot hold refused; entries addressed as ARCHIVE:NAME.
#include "document/archive/GobArchive.h"
#include "document/DocumentTestSupport.h"
#include "document/archive/ArchiveLock.h"
#include "document/archive/ArchivePaths.h"
#include "document/archive/NamedFiles.h"
#include "document/formats/DocumentFiles.h"
#include "document/model/DocumentState.h"
#include "support/EndedProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tintory {
namespace {

using testing::CountingBytes;

// The test names and sizes fix the layout that later offsets rely on. After an 8-byte header the
// entries start at 8, 776 and 9096, and the empty last entry takes no bytes, so the directory also
// starts at 9096.
GobArchive ThreeEntries() {
    return {{{"SECBASE.PAL", CountingBytes(768, 1)},
             {"SECBASE.CMP", CountingBytes(8320, 2)},
             {"EMPTY.TXT", QByteArray()}}};
}

class GobArchiveFile : public testing::TemporaryWorkingFolder {};

TEST_F(GobArchiveFile, WhatIsWrittenIsReadBackEntryForEntry) {
    // The writer hands back an optional error, so false means the file was written. These are
    // assertions that stop the test because the rest reads that file.
    ASSERT_FALSE(WriteGobArchive(file("LEVEL.GOB"), ThreeEntries()));
    const QByteArray bytes = readBytes(file("LEVEL.GOB"));
    EXPECT_TRUE(bytes.startsWith(QByteArray("GOB\n", 4)));
    // The directory is a 4-byte count and then 21 bytes an entry: offset 4, length 4, name 13. The
    // sum here is 8 + 9088 + 4 + 63 = 9163 bytes.
    EXPECT_EQ(bytes.size(), 8 + 768 + 8320 + 4 + 3 * 21);
    const GobRead read = ReadGobArchive(file("LEVEL.GOB"));
    ASSERT_TRUE(read.archive) << read.error.toStdString();
    ASSERT_EQ(read.archive->entries.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(read.archive->entries[i].name, ThreeEntries().entries[i].name);
        EXPECT_EQ(read.archive->entries[i].bytes, ThreeEntries().entries[i].bytes);
    }
    EXPECT_TRUE(IsGobArchive(file("LEVEL.GOB")));
}

TEST_F(GobArchiveFile, PutReplacesInPlaceWithoutRegardToCaseOrAppends) {
    // The archive is changed in memory alone. The first put matches entry 1 in another case and
    // swaps its bytes, the second matches nothing and goes to the end as entry 3.
    GobArchive archive = ThreeEntries();
    archive.put({"secbase.cmp", "new"});
    archive.put({"OTHER.BM", "bm"});
    ASSERT_EQ(archive.entries.size(), 4);
    EXPECT_EQ(archive.entries[1].name, "SECBASE.CMP"); // the entry keeps its place and name
    EXPECT_EQ(archive.entries[1].bytes, "new");
    EXPECT_EQ(archive.entries[0].bytes, CountingBytes(768, 1));
    EXPECT_EQ(archive.entries[3].name, "OTHER.BM");
    EXPECT_EQ(archive.find("Other.bm"), 3);
    EXPECT_EQ(archive.find("MISSING"), -1);
}

TEST_F(GobArchiveFile, ArchivesThatLieAreRefusedByWhatIsWrong) {
    const QByteArray good = GobArchiveBytes(ThreeEntries());
    // Each call patches a fresh copy of the good archive, so a case carries one fault and its
    // refusal cannot come from another. Numbers in the file are little-endian whatever the
    // machine.
    const auto withWord = [&](int at, quint32 value) {
        QByteArray bytes = good;
        qToLittleEndian(value, bytes.data() + at);
        return bytes;
    };
    // Byte 9096, where the entry count stands. The records follow at 9100, 9121 and 9142, each
    // with its length 4 bytes in and its name 8 bytes in.
    const int directory = 8 + 768 + 8320;
    // The third entry made to claim the colour map's bytes again.
    QByteArray twice = withWord(directory + 4 + 42, 8 + 768);
    // Bytes 776 to 9096 are a valid range on their own, so checking each entry against the file's
    // end is not enough. Together the lengths come to 768 + 8320 + 8320 = 17408, more than the
    // whole file of 9163 bytes.
    qToLittleEndian(quint32(8320), twice.data() + directory + 4 + 42 + 4);
    QByteArray unended = good;
    // Overwrites all 13 bytes of the first record's name, the terminator included. A reader
    // looking for a NUL without a bound would run on into the next record.
    unended.replace(directory + 4 + 8, 13, QByteArray(13, 'X'));
    // The two huge values catch sums done in 32 bits. A count of 0xFFFFFFFF would put the
    // directory's end at 9096 + 4 - 21 = 9079, and an offset of 0xFFFFFFF0 plus 768 wraps to 752,
    // both seemingly inside the file. Taking 5 bytes off the end leaves the directory's start
    // valid but cuts into its last record.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"no magic", "PAL\n" + good.mid(4), "not a GOB archive"},
        {"too short", "GOB\n", "not a GOB archive"},
        {"directory beyond the end", withWord(4, quint32(good.size())), "directory lies outside"},
        {"count beyond the end", withWord(directory, 1000000), "reaches beyond the end"},
        {"count that overflows", withWord(directory, 0xFFFFFFFF), "reaches beyond the end"},
        {"entry beyond the end", withWord(directory + 4 + 21 + 4, 100000), "\"SECBASE.CMP\" lies"},
        {"offset beyond the end", withWord(directory + 4, 0xFFFFFFF0), "\"SECBASE.PAL\" lies"},
        {"cut short", good.left(good.size() - 5), "reaches beyond the end"},
        {"a name without its NUL", unended, "not ended"},
        {"entries claiming the same bytes twice", twice, "claim more bytes"},
    };
    for (const auto& c : cases) {
        writeBytes(file("BAD.GOB"), c.bytes);
        const GobRead read = ReadGobArchive(file("BAD.GOB"));
        EXPECT_FALSE(read.archive) << c.name;
        // The message has to name the file as well as the fault, since the caller has only this
        // text to show.
        EXPECT_TRUE(read.error.contains(file("BAD.GOB"))) << c.name;
        EXPECT_TRUE(read.error.contains(c.reason)) << c.name << ": " << read.error.toStdString();
    }
}

TEST_F(GobArchiveFile, NamesTheFieldCannotHoldAreRefusedAndNothingIsWritten) {
    // A good archive stands at the target first, so a refused write that had already truncated or
    // partly replaced it would show in the comparison after the loop.
    writeBytes(file("KEEP.GOB"), GobArchiveBytes(ThreeEntries()));
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {{"THIRTEENCHARS", "longer than the 12"},
                 {"", "no name"},
                 {"\u00e9t\u00e9\u4e2d.PAL", "characters"}};
    for (const auto& c : cases) {
        GobArchive archive = ThreeEntries();
        // The entry is appended directly and not through put, so it is the writer that has to
        // check the name. The literal is UTF-8, hence the explicit conversion.
        archive.entries.append({QString::fromUtf8(c.name), "x"});
        const FileError error = WriteGobArchive(file("KEEP.GOB"), archive);
        ASSERT_TRUE(error) << c.name;
        EXPECT_TRUE(error->contains(file("KEEP.GOB"))) << error->toStdString();
        EXPECT_TRUE(error->contains(c.reason)) << error->toStdString();
    }
    EXPECT_EQ(readBytes(file("KEEP.GOB")), GobArchiveBytes(ThreeEntries()));
    GobArchive twelve = ThreeEntries();
    // The boundary on the accepted side: 12 characters and the closing NUL fill the 13-byte field
    // exactly, while THIRTEENCHARS above would leave no room for the NUL.
    twelve.entries.append(GobEntry{"TWELVECHARS.", "x"});
    EXPECT_FALSE(WriteGobArchive(file("KEEP.GOB"), twelve));
}

TEST_F(GobArchiveFile, ArchiveEntryPathsNeedAnArchiveBeforeTheColon) {
    writeBytes(file("LEVEL.GOB"), GobArchiveBytes(ThreeEntries()));
    writeBytes(file("plain.txt"), "not an archive");
    // The split looks at the disk and not only at the text: what stands before the colon must be
    // an archive that is there, which is why both files are made first.
    const auto entry = SplitArchiveEntryPath(file("LEVEL.GOB") + ":SECBASE.PAL");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->archive, file("LEVEL.GOB"));
    EXPECT_EQ(entry->entry, "SECBASE.PAL");
    // In turn: a file that is not an archive, a file that does not exist, an empty entry name, and
    // two texts without an entry part. Each yields no value, so the caller can treat the text as
    // an ordinary path.
    for (const QString& text : {file("plain.txt") + ":X.PAL", file("none.GOB") + ":X.PAL",
                                file("LEVEL.GOB") + ":", QString("LEVEL.PAL"), file("LEVEL.GOB")})
        EXPECT_FALSE(SplitArchiveEntryPath(text)) << text.toStdString();
}

TEST_F(GobArchiveFile, OneRuleSaysWhatAColonMeans) {
    using Kind = PathMeaning::Kind;
    writeBytes(file("LEVEL.GOB"), GobArchiveBytes(ThreeEntries()));
    writeBytes(file("plain.gob"), "not an archive");
    // A colon is an ordinary character in a file name here, so this folder shares its beginning
    // with the archive next to it.
    ASSERT_TRUE(QDir(file("")).mkdir("LEVEL.GOB:d"));
    // The link's target does not exist. The name is taken in the folder, yet there is no archive
    // behind it, and the table expects the same answer as for a name that is free.
    ASSERT_TRUE(QFile::link(file("gone"), file("LINK.GOB")));
    // The kind decides what else is filled in: for File both parts stay empty, and for the other
    // kinds the archive and the entry text are given even when they cannot be used, so that a
    // message can name them. A missing archive is told from a loose file by its .gob ending in
    // either case, as NEW.gob against NOTES shows.
    const struct {
        QString text;
        Kind kind;
        QString archive;
        QString entry;
    } cases[] = {
        {file("LEVEL.GOB:SECBASE.PAL"), Kind::ArchiveEntry, file("LEVEL.GOB"), "SECBASE.PAL"},
        // A folder whose name holds the colon: a file in it, whatever the archive.
        {file("LEVEL.GOB:d/X.PAL"), Kind::File, {}, {}},
        {file("LEVEL.GOB:"), Kind::BadEntryName, file("LEVEL.GOB"), ""},
        {file("LEVEL.GOB:A\\B"), Kind::BadEntryName, file("LEVEL.GOB"), "A\\B"},
        // Several colons: only the last one can end an archive's name.
        {file("X:LEVEL.GOB:SECBASE.PAL"), Kind::MissingArchive, file("X:LEVEL.GOB"), "SECBASE.PAL"},
        {file("NEW.gob:X.PAL"), Kind::MissingArchive, file("NEW.gob"), "X.PAL"},
        {file("LINK.GOB:X.PAL"), Kind::MissingArchive, file("LINK.GOB"), "X.PAL"},
        // An archive's name that another file has taken: never a loose file.
        {file("plain.gob:X.PAL"), Kind::NotAnArchive, file("plain.gob"), "X.PAL"},
        {file("NOTES:X.PAL"), Kind::File, {}, {}},
        {"C:X.PAL", Kind::File, {}, {}},
        {file("LEVEL.GOB"), Kind::File, {}, {}},
    };
    for (const auto& c : cases) {
        const PathMeaning meaning = MeaningOfPath(c.text);
        EXPECT_EQ(meaning.kind, c.kind) << c.text.toStdString();
        EXPECT_EQ(meaning.archive, c.archive) << c.text.toStdString();
        EXPECT_EQ(meaning.entry, c.entry) << c.text.toStdString();
    }
}

TEST_F(GobArchiveFile, AWriterWaitsForTheLockAndThenSaysWhoHoldsIt) {
    writeBytes(file("LEVEL.GOB"), GobArchiveBytes(ThreeEntries()));
    const QByteArray before = readBytes(file("LEVEL.GOB"));
    // The wait is a setting shared beyond this test, so the old value is kept and put back at the
    // end. The short one keeps the test from waiting out the usual time.
    const auto wait = ArchiveLockWait();
    SetArchiveLockWait(std::chrono::milliseconds(300));
    {
        QString reason;
        // The lock lasts as long as this object, up to the end of the block. The write below runs
        // in the same process and must still be kept out, so a kind of lock that a process may
        // take twice would fail this test.
        const auto held = ArchiveLock::Take(file("LEVEL.GOB"), reason);
        ASSERT_TRUE(held) << reason.toStdString();
        const FileError error = WriteWholeFile(file("LEVEL.GOB:NEW.PAL"), "x");
        ASSERT_TRUE(error);
        // The message must name the lock file, the process holding it, which is this one, and the
        // time waited: 300 milliseconds given as 0.3.
        for (const QString& named :
             {file("LEVEL.GOB.lock"), QString("process %1").arg(::getpid()), QString("0.3")})
            EXPECT_TRUE(error->contains(named)) << error->toStdString();
        EXPECT_EQ(readBytes(file("LEVEL.GOB")), before);
    }
    // Released, the lock is there for the next writer.
    EXPECT_FALSE(WriteWholeFile(file("LEVEL.GOB:NEW.PAL"), "x"));
    // Three entries and NEW.PAL make four, so the failed attempt left nothing behind that the
    // second one added to.
    EXPECT_EQ(ReadGobArchive(file("LEVEL.GOB")).archive->entries.size(), 4);
    SetArchiveLockWait(wait);
}

TEST_F(GobArchiveFile, ALockFileThatIsNotOursIsNeverWrittenInto) {
    const QByteArray precious = "a file of the user's own\n";
    const struct {
        const char* name;
        // Puts the obstacle at the lock's path, given the path of an innocent file to point it at,
        // and returns whether that worked. A case that could not be set up stops the test and does
        // not pass by accident.
        std::function<bool(const QString& lock, const QString& other)> make;
        const char* refusal; // empty: the write goes on
    } cases[] = {
        {"a link to another file",
         [](const QString& lock, const QString& other) { return QFile::link(other, lock); },
         "cannot be opened"},
        {"a second name of another file",
         [](const QString& lock, const QString& other) {
             // A hard link is an ordinary file to any check of its type, so only the count of its
             // names gives it away.
             return ::link(QFile::encodeName(other).constData(),
                           QFile::encodeName(lock).constData()) == 0;
         },
         "more than one name"},
        {"a FIFO",
         [](const QString& lock, const QString&) {
             // Opening a FIFO for reading or writing alone normally waits for the other end, so a
             // lock taker that did this would hang here instead of reporting an error.
             return ::mkfifo(QFile::encodeName(lock).constData(), 0644) == 0;
         },
         "not an ordinary file"},
        {"a folder", [](const QString& lock, const QString&) { return QDir().mkdir(lock); },
         "cannot be opened"},
    };
    for (const auto& c : cases) {
        // The obstacle of the case before still occupies the lock's path and would make the next
        // one fail to be created, so each case starts from an empty folder.
        QDir(file("")).removeRecursively();
        QDir().mkpath(file(""));
        writeBytes(file("LEVEL.GOB"), GobArchiveBytes(ThreeEntries()));
        writeBytes(file("OTHER.TXT"), precious);
        const QByteArray before = readBytes(file("LEVEL.GOB"));
        ASSERT_TRUE(c.make(file("LEVEL.GOB.lock"), file("OTHER.TXT"))) << c.name;
        const FileError error = WriteWholeFile(file("LEVEL.GOB:NEW.PAL"), "x");
        ASSERT_TRUE(error) << c.name;
        EXPECT_TRUE(error->contains(c.refusal)) << c.name << ": " << error->toStdString();
        // For the link and the second name, writing into the lock file would mean writing into
        // this one. The archive is compared too, because a write that cannot take the lock must
        // not go ahead without it.
        EXPECT_EQ(readBytes(file("OTHER.TXT")), precious) << c.name;
        EXPECT_EQ(readBytes(file("LEVEL.GOB")), before) << c.name;
    }
}

TEST_F(GobArchiveFile, ALockFileOfAnotherUserIsLockedButNotWritten) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can give a file to another user";
    writeBytes(file("LEVEL.GOB"), GobArchiveBytes(ThreeEntries()));
    writeBytes(file("LEVEL.GOB.lock"), "theirs\n");
    ASSERT_EQ(::chown(QFile::encodeName(file("LEVEL.GOB.lock")).constData(), 65534, 65534), 0);
    // Ownership alone is no reason to refuse: the entry is written, and the contents of the lock
    // file stay as the other user left them.
    EXPECT_FALSE(WriteWholeFile(file("LEVEL.GOB:NEW.PAL"), "x"));
    EXPECT_EQ(readBytes(file("LEVEL.GOB.lock")), "theirs\n");
}

TEST_F(GobArchiveFile, AReadOfTheArchiveRemovesTheCopyAKilledRewriteLeft) {
    writeBytes(file("LEVEL.GOB"), GobArchiveBytes(ThreeEntries()));
    const pid_t ended = testing::EndedProcessId();
    ASSERT_GT(ended, 0);
    // The process number in the temporary name tells a leftover from a write in progress. The
    // first number belongs to a process that has ended, the second to this test, which is still
    // running.
    const QString left = QString(".LEVEL.GOB.tintory-%1-x1").arg(ended);
    const QString running = QString(".LEVEL.GOB.tintory-%1-x2").arg(::getpid());
    writeBytes(file(left), QByteArray(4096, 'x'));
    writeBytes(file(running), "a write of this program's own, maybe on another thread");
    // The read itself does the clearing up, so no later write is needed to get rid of the
    // leftover.
    ASSERT_TRUE(ReadGobArchive(file("LEVEL.GOB")).archive);
    EXPECT_FALSE(QFileInfo::exists(file(left)));
    EXPECT_TRUE(QFileInfo::exists(file(running)));
}

// The document's files as entries of an archive: "ARCHIVE:NAME" read and
// written through the same readers and writers as loose files.
class ArchiveEntries : public testing::TemporaryWorkingFolder {
protected:
    void SetUp() override {
        // The override replaces the base's SetUp, which therefore has to be called by hand, and
        // before the first file is written.
        TemporaryWorkingFolder::SetUp();
        writeBytes(file("LEVEL.GOB"), GobArchiveBytes(Level()));
    }
    // The palette and colour map stand between two other entries, so a rewrite that shifts or
    // drops a neighbour shows. SHORT.PAL exists but is far too small for a palette.
    static GobArchive Level() {
        return {{{"README.TXT", "other"},
                 {"SECBASE.PAL", CountingBytes(768, 5)},
                 {"SECBASE.CMP", CountingBytes(8320, 6)},
                 {"SHORT.PAL", "xx"}}};
    }
    // Reads the file again on every call, so the checks see what was stored and not what a writer
    // held in memory. It may be called only while the file is a readable archive, because the
    // result is dereferenced unchecked.
    GobArchive onDisk() { return *ReadGobArchive(file("LEVEL.GOB")).archive; }
};

TEST_F(ArchiveEntries, ReadsTakeTheEntryWithoutRegardToCase) {
    const PaletteRead palette = ReadPaletteFile(file("LEVEL.GOB") + ":secbase.pal");
    ASSERT_TRUE(palette.palette) << palette.error.toStdString();
    // Palette bytes are scaled by four on reading, so a stored 5 becomes 20. The writing tests
    // check the way back, where 40 is stored as 10.
    EXPECT_EQ((*palette.palette)(0, Red), 4 * 5);
    const ColorMapRead colorMap = ReadColorMapFile(file("LEVEL.GOB") + ":SECBASE.CMP");
    ASSERT_TRUE(colorMap.colorMap);
    EXPECT_TRUE(colorMap.tail);

    const struct {
        const char* entry;
        const char* reason;
    } refusals[] = {{"NONE.PAL", "no entry \"NONE.PAL\""}, {"SHORT.PAL", "2 bytes long"}};
    for (const auto& c : refusals) {
        const PaletteRead read = ReadPaletteFile(file("LEVEL.GOB") + ":" + c.entry);
        EXPECT_FALSE(read.palette);
        // The message gives the full ARCHIVE:NAME text, so an entry at fault is not mistaken for
        // the archive itself.
        EXPECT_TRUE(read.error.contains(file("LEVEL.GOB") + ":" + c.entry));
        EXPECT_TRUE(read.error.contains(c.reason)) << read.error.toStdString();
    }
}

TEST_F(ArchiveEntries, WritesReplaceOrAppendTheEntryAndKeepTheOthers) {
    Palette palette;
    palette(0, Red) = 40;
    ASSERT_FALSE(WritePaletteFile(file("LEVEL.GOB") + ":secbase.PAL", palette));
    // No entry has this name, so it is appended as the fifth. Without a tail to write the entry
    // still comes out at the full 8320 bytes.
    ASSERT_FALSE(WriteColorMapFile(file("LEVEL.GOB") + ":NEW.CMP", ColorMap{}, std::nullopt));
    const GobArchive after = onDisk();
    ASSERT_EQ(after.entries.size(), 5);
    EXPECT_EQ(after.entries[1].name, "SECBASE.PAL");
    EXPECT_EQ(after.entries[1].bytes[0], char(10));
    EXPECT_EQ(after.entries[0].bytes, "other");
    EXPECT_EQ(after.entries[2].bytes, CountingBytes(8320, 6));
    EXPECT_EQ(after.entries[4].name, "NEW.CMP");
    EXPECT_EQ(after.entries[4].bytes.size(), 8320);

    // The name has 16 characters. The refusal must come before the archive is replaced, which the
    // unchanged count of five confirms.
    const FileError tooLong = WritePaletteFile(file("LEVEL.GOB") + ":FAR_TOO_LONG.PAL", palette);
    ASSERT_TRUE(tooLong);
    EXPECT_TRUE(tooLong->contains("longer than the 12")) << tooLong->toStdString();
    EXPECT_EQ(onDisk().entries.size(), 5);
}

TEST_F(ArchiveEntries, APairInOneArchiveIsSavedInOneRewrite) {
    GlobalModule state;
    ResetDocument(state);
    ASSERT_FALSE(
        LoadDocument(state, path(), "LEVEL.GOB:SECBASE.PAL", path(), "LEVEL.GOB:SECBASE.CMP"));
    // One change in each half of the document, so that a save which let the second entry's write
    // start from the old archive would lose the first.
    state.Palette(1, Green) = 8;
    state.ColorMap(2, 3) = 77;
    const SaveResult saved = SaveDocument(state);
    ASSERT_TRUE(saved.ok()) << saved.message().toStdString();
    const GobArchive after = onDisk();
    ASSERT_EQ(after.entries.size(), 4);
    // A colour takes three bytes, so green of colour 1 is byte 4, and 8 is stored as 8 / 4 = 2. In
    // the colour map row 2, column 3 is byte 515.
    EXPECT_EQ(after.entries[1].bytes[3 + 1], char(2));
    EXPECT_EQ(after.entries[2].bytes[256 * 2 + 3], char(77));
    EXPECT_EQ(after.entries[2].bytes.right(128), CountingBytes(8320, 6).right(128)); // the tail
    EXPECT_EQ(after.entries[0].bytes, "other");

    // An entry and its archive's own name are one file: neither is written.
    state.ColorMapFileName = "LEVEL.GOB";
    EXPECT_FALSE(SaveDocument(state).ok());
    EXPECT_EQ(onDisk().entries.size(), 4);
    // The same entry twice, in other case, is one file too.
    state.ColorMapFileName = "LEVEL.GOB:secbase.pal";
    EXPECT_FALSE(SaveDocument(state).ok());
}

TEST_F(ArchiveEntries, APairInTwoArchivesPutsEachEntryIntoItsOwn) {
    writeBytes(file("OTHER.GOB"), GobArchiveBytes({{{"README.TXT", "second"}}}));
    GlobalModule state;
    ResetDocument(state);
    ASSERT_FALSE(
        LoadDocument(state, path(), "LEVEL.GOB:SECBASE.PAL", path(), "LEVEL.GOB:SECBASE.CMP"));
    // Only the colour map's target moves. The palette still belongs to LEVEL.GOB, so one save has
    // to write to two archives.
    state.ColorMapFileName = "OTHER.GOB:SECBASE.CMP";
    state.ColorMap(2, 3) = 77;
    const SaveResult saved = SaveDocument(state);
    ASSERT_TRUE(saved.ok()) << saved.message().toStdString();
    EXPECT_EQ(onDisk().entries.size(), 4); // the colour map already there, nothing added
    const GobArchive other = *ReadGobArchive(file("OTHER.GOB")).archive;
    ASSERT_EQ(other.entries.size(), 2);
    EXPECT_EQ(other.entries[1].name, "SECBASE.CMP");
    EXPECT_EQ(other.entries[1].bytes[256 * 2 + 3], char(77));
}

TEST_F(ArchiveEntries, ADocumentWhoseArchiveWasReplacedByAnotherFileIsNotSavedAsLooseFiles) {
    GlobalModule state;
    ResetDocument(state);
    ASSERT_FALSE(
        LoadDocument(state, path(), "LEVEL.GOB:SECBASE.PAL", path(), "LEVEL.GOB:SECBASE.CMP"));
    // The swap happens after loading, so the document still carries names that pointed into an
    // archive. The save has to look at the file again and not trust what was true at load time.
    writeBytes(file("LEVEL.GOB"), "no longer an archive");
    const SaveResult saved = SaveDocument(state);
    ASSERT_FALSE(saved.ok());
    EXPECT_TRUE(saved.message().contains("is not a GOB archive")) << saved.message().toStdString();
    EXPECT_EQ(readBytes(file("LEVEL.GOB")), "no longer an archive");
    // Hidden files are listed too, so this rules out a loose file named with the colon, a
    // temporary copy and a lock file alike.
    EXPECT_EQ(QDir(path()).entryList(QDir::Files | QDir::Hidden), QStringList{"LEVEL.GOB"});
    // Nor read as a file of that name.
    EXPECT_TRUE(ReadPaletteFile(file("LEVEL.GOB:SECBASE.PAL")).error.contains("not a GOB archive"));
}

} // namespace
} // namespace tintory
