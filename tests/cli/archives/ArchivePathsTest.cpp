// tintory-cli on entries of a GOB archive: ARCHIVE:NAME wherever a command
// reads a palette, colour map or picture, and -o ARCHIVE:NAME writing the
// result back into the archive, every other entry byte for byte.
#include "cli/CliTestSupport.h"
#include "document/archive/GobArchive.h"

namespace tintory {
namespace {

using testing::CliRun;
using testing::PseudoRandomBytes;

class ArchivePaths : public testing::CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        QByteArray palette = PseudoRandomBytes(768, 3);
        for (char& b : palette)
            b = char(uint8_t(b) % 64);
        level = {{{"README.TXT", "other"},
                  {"SECBASE.PAL", palette},
                  {"SECBASE.CMP", PseudoRandomBytes(8320, 4)}}};
        writeBytes("LEVEL.GOB", GobArchiveBytes(level));
        writeBytes("SECBASE.PAL", palette);
    }
    GobArchive onDisk() const { return *ReadGobArchive(file("LEVEL.GOB")).archive; }
    GobArchive level;
};

TEST_F(ArchivePaths, CalcRecalculatesALevelsColorMapInPlace) {
    const testing::CliRun inPlace =
        run({"calc", "LEVEL.GOB:SECBASE.PAL", "-o", "LEVEL.GOB:secbase.cmp"});
    ASSERT_EQ(inPlace.exitCode, 0) << inPlace.err.toStdString();
    const testing::CliRun loose = run({"calc", "SECBASE.PAL", "-o", "LOOSE.CMP"});
    ASSERT_EQ(loose.exitCode, 0) << loose.err.toStdString();

    const GobArchive after = onDisk();
    ASSERT_EQ(after.entries.size(), 3);
    EXPECT_EQ(after.entries[2].name, "SECBASE.CMP");
    EXPECT_EQ(after.entries[2].bytes.left(8192), readBytes("LOOSE.CMP").left(8192));
    EXPECT_EQ(after.entries[0].bytes, "other");
    EXPECT_EQ(after.entries[1].bytes, level.entries[1].bytes);
}

TEST_F(ArchivePaths, AMissingEntryIsAFileErrorNamingIt) {
    expectFailure({"desaturate", "LEVEL.GOB:NONE.PAL", "-o", "OUT.PAL"}, 1, "NONE.PAL");
    expectFailure({"desaturate", "SECBASE.PAL", "-o", "LEVEL.GOB:THIRTEEN_CHARS"}, 1,
                  "longer than the 12");
    EXPECT_EQ(onDisk().entries.size(), 3);
}

TEST_F(ArchivePaths, ANameInAnArchiveThatDoesNotExistIsRefused) {
    // A write names the command that makes an archive; a read says it is not there.
    const CliRun written =
        expectFailure({"calc", "SECBASE.PAL", "-o", "NEW.GOB:X.CMP"}, 1, "tintory-cli gob create");
    EXPECT_TRUE(written.err.contains("the archive \"NEW.GOB\" does not exist"))
        << written.err.toStdString();
    expectFailure({"copy", "LEVEL.GOB:SECBASE.PAL", "LEVEL.GOB:SECBASE.CMP", "new.gob:X.PAL",
                   "new.gob:X.CMP"},
                  1, "tintory-cli gob create");
    expectFailure({"desaturate", "NEW.GOB:X.PAL", "-o", "OUT.PAL"}, 1,
                  "the archive \"NEW.GOB\" does not exist");
    // Before a colon that is no archive's name, the name is a plain file's.
    const CliRun loose = run({"desaturate", "SECBASE.PAL", "-o", "NOTES:X.PAL"});
    ASSERT_EQ(loose.exitCode, 0) << loose.err.toStdString();
    EXPECT_EQ(readBytes("NOTES:X.PAL").size(), 768);
}

TEST_F(ArchivePaths, AnEntryNameWithAColonOrSeparatorIsNeverStored) {
    for (const char* output : {"LEVEL.GOB:", "LEVEL.GOB:A\\B.PAL", "LEVEL.GOB:\x01.PAL"})
        expectFailure({"desaturate", "SECBASE.PAL", "-o", QString::fromLatin1(output)}, 1,
                      "LEVEL.GOB");
    EXPECT_EQ(onDisk().entries.size(), 3);
}

} // namespace
} // namespace tintory
