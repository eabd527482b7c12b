// tintory-cli gob create, remove, rename and put --as: each change one whole
// rewrite or none, the entries byte for byte, the name fields of untouched
// entries byte for byte, and names the game cannot load warned about.
#include "cli/CliTestSupport.h"
#include "document/archive/GobArchive.h"

#include <QtEndian>

namespace tintory {
namespace {

using testing::PseudoRandomBytes;

// Runs gob create, put, rename and remove on small archives in the fixture's folder and reads the
// results back two ways. archive() and names() parse the file, to check entries, their order and
// their content. Refusals are checked on the raw bytes: a test keeps the archive's bytes, runs the
// commands that must fail, and compares. Exit code 2 stands for arguments that contradict each
// other, 1 for a request the archive or a name does not allow.
class GobEditCommand : public testing::CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        // The three inputs differ in size and seed, so an entry holding the wrong file's bytes
        // shows up. LONGNAME1.BM is 9 + 2 characters with the dot between, 12 in all: it fits an
        // entry's name field but breaks the 8 + 3 form, so it is stored with a warning.
        writeBytes("A.PAL", PseudoRandomBytes(768, 1));
        writeBytes("B.CMP", PseudoRandomBytes(8320, 2));
        writeBytes("LONGNAME1.BM", PseudoRandomBytes(40, 3));
    }
    GobArchive archive(const QString& name) const {
        const GobRead read = ReadGobArchive(file(name));
        // EXPECT, as ASSERT needs a function that returns void. An unreadable archive marks the
        // test as failed and the caller goes on with an empty one, so check the number of entries
        // before indexing them.
        EXPECT_TRUE(read.archive) << read.error.toStdString();
        return read.archive.value_or(GobArchive{});
    }
    QStringList names(const QString& archiveName) const {
        QStringList list;
        for (const GobEntry& entry : archive(archiveName).entries)
            list << entry.name;
        return list;
    }
};

TEST_F(GobEditCommand, CreateMakesTheArchiveOfTheFilesInOrderAndRefusesAnExistingOne) {
    const testing::CliRun made =
        run({"gob", "create", "NEW.GOB", "B.CMP", "A.PAL", "LONGNAME1.BM"});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    // A name outside 8 + 3 is a warning on stderr; the exit code stays 0 and the entry is written.
    EXPECT_TRUE(made.err.contains("\"LONGNAME1.BM\" (longer than 8 + 3 characters)"))
        << made.err.toStdString();
    const GobArchive created = archive("NEW.GOB");
    ASSERT_EQ(created.entries.size(), 3);
    EXPECT_EQ(created.entries[0].name, "B.CMP");
    EXPECT_EQ(created.entries[0].bytes, readBytes("B.CMP"));
    EXPECT_EQ(created.entries[1].bytes, readBytes("A.PAL"));

    const QByteArray before = readBytes("NEW.GOB");
    expectFailure({"gob", "create", "NEW.GOB", "A.PAL"}, 1, "exists already");
    EXPECT_EQ(readBytes("NEW.GOB"), before);
    // The same file twice would give two entries of one name. That is a fault in the arguments, so
    // the code is 2, where the archive that exists gave 1.
    expectFailure({"gob", "create", "TWO.GOB", "A.PAL", "A.PAL"}, 2, "\"A.PAL\"");
}

TEST_F(GobEditCommand, PutAsNamesTheEntryAndSaysWhatItDid) {
    ASSERT_EQ(run({"gob", "create", "LEVEL.GOB", "A.PAL", "B.CMP"}).exitCode, 0);
    testing::CliRun put = run({"gob", "put", "LEVEL.GOB", "LONGNAME1.BM", "--as", "b.cmp"});
    ASSERT_EQ(put.exitCode, 0) << put.err.toStdString();
    // The message repeats the name as typed, b.cmp, although it was matched to B.CMP without
    // regard to case. The entry keeps its stored spelling and its place, as the list of names
    // below shows.
    EXPECT_EQ(put.out, "replaced b.cmp\n");
    put = run({"gob", "put", "LEVEL.GOB", "A.PAL", "--as", "WALL.BM"});
    EXPECT_EQ(put.out, "added WALL.BM\n");
    EXPECT_EQ(names("LEVEL.GOB"), (QStringList{"A.PAL", "B.CMP", "WALL.BM"}));
    EXPECT_EQ(archive("LEVEL.GOB").entries[1].bytes, readBytes("LONGNAME1.BM"));
    // Without --as the entries are named after the files. This also puts B.CMP's own content back
    // in place of the 40 bytes just checked.
    put = run({"gob", "put", "LEVEL.GOB", "A.PAL", "B.CMP"});
    EXPECT_EQ(put.out, "replaced A.PAL\nreplaced B.CMP\n");

    const QByteArray before = readBytes("LEVEL.GOB");
    // One --as name cannot serve two files.
    expectFailure({"gob", "put", "LEVEL.GOB", "A.PAL", "B.CMP", "--as", "X.BM"}, 2, "--as");
    // THIRTEENCHARS has 13 characters. The name field is 13 bytes and one is for the NUL, so 12 is
    // the limit.
    expectFailure({"gob", "put", "LEVEL.GOB", "A.PAL", "--as", "THIRTEENCHARS"}, 1,
                  "longer than the 12 characters");
    EXPECT_EQ(readBytes("LEVEL.GOB"), before);
}

// A name given twice, a rename in case alone, and the names of folders.
TEST_F(GobEditCommand, NamesGivenTwiceRenamesInCaseAndFolderNamesAreToldApart) {
    ASSERT_EQ(run({"gob", "create", "LEVEL.GOB", "A.PAL", "B.CMP"}).exitCode, 0);
    // The two spellings mean one entry, so the arguments are refused before the question of what
    // is left to remove comes up.
    expectFailure({"gob", "remove", "LEVEL.GOB", "B.CMP", "b.cmp"}, 2, "is given twice");
    // The new name matches the entry being renamed when case is ignored. The search for a clash
    // has to leave that entry out, or a change of case alone would be refused as a duplicate.
    const testing::CliRun renamed = run({"gob", "rename", "LEVEL.GOB", "A.PAL", "a.pal"});
    ASSERT_EQ(renamed.exitCode, 0) << renamed.err.toStdString();
    EXPECT_EQ(names("LEVEL.GOB"), (QStringList{"a.pal", "B.CMP"}));
    for (const QString folder : {".", ".."})
        expectFailure({"gob", "put", "LEVEL.GOB", "A.PAL", "--as", folder}, 1,
                      "its name is that of a folder");
    EXPECT_EQ(names("LEVEL.GOB"), (QStringList{"a.pal", "B.CMP"}));
}

TEST_F(GobEditCommand, RemoveAndRenameChangeAllOrNothing) {
    ASSERT_EQ(run({"gob", "create", "LEVEL.GOB", "A.PAL", "B.CMP", "LONGNAME1.BM"}).exitCode, 0);
    const QByteArray before = readBytes("LEVEL.GOB");
    // a.pal does exist. A remove that worked name by name would have dropped it before it met
    // NONE.BM, and the comparison of bytes below would fail.
    expectFailure({"gob", "remove", "LEVEL.GOB", "a.pal", "NONE.BM"}, 1, "no entry \"NONE.BM\"");
    // Names clash without regard to case, and the message gives the stored spelling, B.CMP, not
    // the one typed.
    expectFailure({"gob", "rename", "LEVEL.GOB", "A.PAL", "b.cmp"}, 1, "an entry \"B.CMP\"");
    expectFailure({"gob", "rename", "LEVEL.GOB", "NONE.PAL", "C.PAL"}, 1, "no entry");
    EXPECT_EQ(readBytes("LEVEL.GOB"), before);

    ASSERT_EQ(run({"gob", "remove", "LEVEL.GOB", "a.pal", "LONGNAME1.BM"}).exitCode, 0);
    EXPECT_EQ(names("LEVEL.GOB"), QStringList{"B.CMP"});
    // DARKER.CMPX is 11 characters and fits the field, but its extension has four letters: renamed
    // with a warning, like a long name at create.
    const testing::CliRun renamed = run({"gob", "rename", "LEVEL.GOB", "b.cmp", "DARKER.CMPX"});
    ASSERT_EQ(renamed.exitCode, 0) << renamed.err.toStdString();
    EXPECT_TRUE(renamed.err.contains("longer than 8 + 3")) << renamed.err.toStdString();
    EXPECT_EQ(names("LEVEL.GOB"), QStringList{"DARKER.CMPX"});
    EXPECT_EQ(archive("LEVEL.GOB").entries[0].bytes, readBytes("B.CMP"));
}

TEST_F(GobEditCommand, UntouchedNameFieldsKeepTheirBytesAfterTheNul) {
    // The game's archives leave bytes after the NUL of a name; an entry that
    // did not change keeps them, one renamed is written anew.
    QByteArray bytes = GobArchiveBytes({{{"A.PAL", "aa"}, {"B.CMP", "bb"}, {"C.BM", "cc"}}});
    // Bytes 4 to 7 of the archive hold the directory's offset, little-endian.
    const qint64 directory = qFromLittleEndian<quint32>(bytes.constData() + 4);
    // The directory is a 4-byte count and then 21 bytes an entry: 8 bytes before the name and 13
    // of name. The offset taken from the first archive serves for the rewritten one too, because a
    // rename leaves the sizes of the contents, and so the directory's place, as they were.
    const auto field = [&](const QByteArray& archiveBytes, int entry) {
        return archiveBytes.mid(directory + 4 + entry * 21 + 8, 13);
    };
    // Writes five bytes at 7 to 11 of each name field. The longest name, A.PAL, has its NUL at 5,
    // so no name changes, and five bytes replaced by five move nothing else.
    for (int entry = 0; entry < 3; ++entry)
        bytes.replace(directory + 4 + entry * 21 + 8 + 7, 5, "\x01junk");
    writeBytes("LEVEL.GOB", bytes);
    ASSERT_EQ(run({"gob", "rename", "LEVEL.GOB", "C.BM", "D.BM"}).exitCode, 0);
    const QByteArray after = readBytes("LEVEL.GOB");
    EXPECT_EQ(field(after, 0), field(bytes, 0));
    EXPECT_EQ(field(after, 1), field(bytes, 1));
    // Four letters and nine zeros fill the 13 bytes: nothing of the junk is left in the renamed
    // field.
    EXPECT_EQ(field(after, 2), QByteArray("D.BM", 4) + QByteArray(9, '\0'));
}

} // namespace
} // namespace tintory
