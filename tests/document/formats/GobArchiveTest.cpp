// GOB archives: read back what is written, every entry byte for byte; every
// offset, length and name checked against the file; names the 13-byte field
// cannot hold refused; entries addressed as ARCHIVE:NAME.
#include "document/formats/GobArchive.h"
#include "document/DocumentTestSupport.h"

#include <QtEndian>

namespace tintory {
namespace {

using testing::CountingBytes;

// Built anew on each call, so a test may change its copy and still compare with a fresh one. The
// last entry is empty on purpose: a length of zero has to survive writing and reading.
GobArchive ThreeEntries() {
    return {{{"SECBASE.PAL", CountingBytes(768, 1)},
             {"SECBASE.CMP", CountingBytes(8320, 2)},
             {"EMPTY.TXT", QByteArray()}}};
}

class GobArchiveFile : public testing::TemporaryWorkingFolder {};

TEST_F(GobArchiveFile, WhatIsWrittenIsReadBackEntryForEntry) {
    // A FileError converts to true when there is an error, so a successful write is the false
    // case.
    ASSERT_FALSE(WriteGobArchive(file("LEVEL.GOB"), ThreeEntries()));
    const QByteArray bytes = readBytes(file("LEVEL.GOB"));
    EXPECT_TRUE(bytes.startsWith(QByteArray("GOB\n", 4)));
    // The 8 bytes of header are followed by the entries' bytes without padding, then the 4-byte
    // count and 21 bytes for each entry: 4 of offset, 4 of length and 13 of name. That makes 9163
    // here.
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
    GobArchive archive = ThreeEntries();
    archive.put({"secbase.cmp", "new"});
    archive.put({"OTHER.BM", "bm"});
    // Three entries became four: the first put found its name in another case and replaced the
    // bytes, the second found none and was added at the end.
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
    // Each call damages a fresh copy of the good archive in one 32-bit little-endian word, so a
    // refusal can be traced to that word.
    const auto withWord = [&](int at, quint32 value) {
        QByteArray bytes = good;
        qToLittleEndian(value, bytes.data() + at);
        return bytes;
    };
    // The directory starts where the last entry's bytes end, at 9096. Its count comes first, so
    // entry n begins at directory + 4 + 21 * n.
    const int directory = 8 + 768 + 8320;
    QByteArray unended = good;
    // Past the count, the offset and the length lies the first entry's name. Thirteen bytes
    // replace thirteen, so nothing after it moves and only the missing NUL is wrong.
    unended.replace(directory + 4 + 8, 13, QByteArray(13, 'X'));
    // Two values are chosen to wrap in 32-bit arithmetic. A count of 0xFFFFFFFF times 21 becomes
    // -21 as a signed number, and offset 0xFFFFFFF0 plus length 768 becomes 752, which would look
    // as if it lay inside the file.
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
    };
    for (const auto& c : cases) {
        writeBytes(file("BAD.GOB"), c.bytes);
        const GobRead read = ReadGobArchive(file("BAD.GOB"));
        EXPECT_FALSE(read.archive) << c.name;
        EXPECT_TRUE(read.error.contains(file("BAD.GOB"))) << c.name;
        EXPECT_TRUE(read.error.contains(c.reason)) << c.name << ": " << read.error.toStdString();
    }
}

TEST_F(GobArchiveFile, NamesTheFieldCannotHoldAreRefusedAndNothingIsWritten) {
    writeBytes(file("KEEP.GOB"), GobArchiveBytes(ThreeEntries()));
    // THIRTEENCHARS fills all 13 bytes and leaves no room for the NUL. The last name is only 8
    // characters, 12 bytes in UTF-8, so its length cannot be the reason it is refused.
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {{"THIRTEENCHARS", "longer than the 12"},
                 {"", "no name"},
                 {"\u00e9t\u00e9\u4e2d.PAL", "characters"}};
    for (const auto& c : cases) {
        GobArchive archive = ThreeEntries();
        archive.entries.append({QString::fromUtf8(c.name), "x"});
        const FileError error = WriteGobArchive(file("KEEP.GOB"), archive);
        ASSERT_TRUE(error) << c.name;
        EXPECT_TRUE(error->contains(file("KEEP.GOB"))) << error->toStdString();
        EXPECT_TRUE(error->contains(c.reason)) << error->toStdString();
    }
    // The archive written at the start is still there byte for byte after three refused writes to
    // the same path.
    EXPECT_EQ(readBytes(file("KEEP.GOB")), GobArchiveBytes(ThreeEntries()));
    GobArchive twelve = ThreeEntries();
    // Twelve characters and the NUL fill the field exactly, so this is the longest name accepted.
    twelve.entries.append(GobEntry{"TWELVECHARS.", "x"});
    EXPECT_FALSE(WriteGobArchive(file("KEEP.GOB"), twelve));
}

TEST_F(GobArchiveFile, ArchiveEntryPathsNeedAnArchiveBeforeTheColon) {
    writeBytes(file("LEVEL.GOB"), GobArchiveBytes(ThreeEntries()));
    writeBytes(file("plain.txt"), "not an archive");
    const auto entry = SplitArchiveEntryPath(file("LEVEL.GOB") + ":SECBASE.PAL");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->archive, file("LEVEL.GOB"));
    EXPECT_EQ(entry->entry, "SECBASE.PAL");
    // In turn: a file that exists but is no archive, an archive that does not exist, an empty
    // entry name, a bare name without an entry, and an archive's path alone.
    for (const QString& text : {file("plain.txt") + ":X.PAL", file("none.GOB") + ":X.PAL",
                                file("LEVEL.GOB") + ":", QString("LEVEL.PAL"), file("LEVEL.GOB")})
        EXPECT_FALSE(SplitArchiveEntryPath(text)) << text.toStdString();
}

} // namespace
} // namespace tintory
