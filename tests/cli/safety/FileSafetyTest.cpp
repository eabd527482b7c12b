// tintory-cli on a real machine's traps: a full disk, a file size limit,
// FIFOs and devices given as files, output names that meet through links or
// lead round a loop of links, and empty names. Each is refused with a line
// naming the file (or the argument) and writes nothing.
#include "cli/CliTestSupport.h"
#include "document/archive/GobArchive.h"
#include "support/FileSystemTraps.h"

#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace tintory {
namespace {

using testing::FullDisk;
using testing::PseudoRandomBytes;

// Holds a palette and a colour map that the commands accept, so that when a test's command fails
// the cause is the trap it set and not its input.
class FileSafety : public testing::CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        writeBytes("P.PAL", PseudoRandomBytes(768, 5));
        writeBytes("C.CMP", PseudoRandomBytes(8320, 6));
    }
};

TEST_F(FileSafety, EmptyNamesAreUsageErrorsNamingTheArgument) {
    // `argument` is the placeholder the message must use for the empty name. The colour map of
    // calc may be left out, but given as "" it is an error and does not count as left out.
    const struct {
        QStringList arguments;
        const char* argument;
    } cases[] = {
        {{"haze", "P.PAL", "", "-o", "O.CMP"}, "COLORMAP"},
        {{"calc", "P.PAL", "", "-o", "O.CMP"}, "COLORMAP"},
        {{"desaturate", "", "-o", "O.PAL"}, "PALETTE"},
        {{"copy", "P.PAL", "C.CMP", "O.PAL", ""}, "OUT_COLORMAP"},
        {{"preview", "P.PAL", "C.CMP", "", "-o", "O.png"}, "PICTURE"},
    };
    for (const auto& c : cases)
        expectRefused(c.arguments, QString(c.argument) + " is an empty name");
}

// An option given "" names no file and no value: a usage error naming the
// option, whatever the command, before any file is read.
TEST_F(FileSafety, EmptyValuesOfEveryOptionAreUsageErrorsNamingTheOption) {
    // Each command would be complete without the added option, except that the rows testing -o or
    // --output, and gob extract, lack their output. A.GOB is not there, so that row also shows the
    // empty value being found before the archive is looked for.
    const struct {
        QStringList command; // a whole command but for the option
        QString option;
    } cases[] = {
        {{"tail", "C.CMP", "-o", "O.CMP"}, "--values"},
        {{"tail", "C.CMP", "-o", "O.CMP"}, "--from"},
        {{"tail", "C.CMP", "-o", "O.CMP"}, "--preset"},
        {{"tail", "C.CMP", "--preset", "quarter"}, "-o"},
        {{"tail", "C.CMP", "--preset", "quarter"}, "--output"},
        {{"check", "P.PAL", "C.CMP"}, "--against"},
        {{"calc", "P.PAL", "-o", "O.CMP"}, "--gamma"},
        {{"calc", "P.PAL", "-o", "O.CMP"}, "--colors"},
        {{"calc", "P.PAL", "-o", "O.CMP"}, "--lights"},
        {{"calc", "P.PAL", "-o", "O.CMP"}, "--method"},
        {{"haze", "P.PAL", "C.CMP", "-o", "O.CMP"}, "--color"},
        {{"haze", "P.PAL", "C.CMP", "-o", "O.CMP"}, "--amount"},
        {{"filter", "P.PAL", "C.CMP", "-o", "O.CMP"}, "--colors"},
        {{"tone", "P.PAL", "-o", "O.PAL"}, "--mode"},
        {{"desaturate", "P.PAL", "-o", "O.PAL"}, "--range"},
        {{"ramp", "P.PAL", "-o", "O.PAL"}, "--space"},
        {{"swap", "P.PAL", "C.CMP", "O.PAL", "O.CMP"}, "--entries"},
        {{"import", "P.PAL", "-o", "O.PAL"}, "--format"},
        {{"export", "P.PAL", "-o", "O.act"}, "--format"},
        {{"render", "P.PAL", "-o", "O.png"}, "--scale"},
        {{"preview", "P.PAL", "C.CMP", "P.PAL", "-o", "O.png"}, "--light"},
        {{"preview", "P.PAL", "C.CMP", "P.PAL", "-o", "O.png"}, "--frame"},
        {{"gob", "extract", "A.GOB"}, "-o"},
    };
    for (const auto& c : cases) {
        // Both spellings are tried, the empty value as an argument of its own and as "--gamma=".
        // The second check expects just the end of the message and leaves the option's name open.
        expectRefused(c.command + QStringList{c.option, ""}, c.option + " is an empty name");
        expectRefused(c.command + QStringList{c.option + "="}, " is an empty name");
    }
}

TEST_F(FileSafety, AFullDiskLeavesTheOldFileAndSaysWhy) {
    FullDisk disk;
    if (!disk.ready())
        GTEST_SKIP() << disk.skipReason().toStdString();
    // The old file has to be written while there is still room, before fill().
    const QByteArray old = PseudoRandomBytes(768, 7);
    QFile target(disk.file("T.PAL"));
    ASSERT_TRUE(target.open(QIODevice::WriteOnly) && target.write(old) == old.size());
    // Closing flushes what QFile still buffers, so the old bytes are on the disk before it is
    // filled. It also lets the same object be opened again for reading below.
    target.close();
    ASSERT_TRUE(disk.fill());

    // Only the output is on the full disk. The palette is read from the test's own folder, so
    // reading cannot be what fails.
    const testing::CliRun result = run({"desaturate", "P.PAL", "-o", disk.file("T.PAL")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains(disk.file("T.PAL")) &&
                result.err.contains("No space left on device"))
        << result.err.toStdString();
    ASSERT_TRUE(target.open(QIODevice::ReadOnly));
    EXPECT_EQ(target.readAll(), old);
    // No partly written file may be left beside the old one.
    EXPECT_EQ(disk.names(), QStringList{"T.PAL"});
}

// A shell's `ulimit -f`, for the child the tool runs in: the system sends
// SIGXFSZ, which ends a program that does not ignore it (the test's own
// disposition is not inherited: the default).
std::function<void()> LimitFileSizeTo(rlim_t bytes) {
    return [bytes] {
        std::signal(SIGXFSZ, SIG_DFL);
        struct rlimit limit {};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    };
}

TEST_F(FileSafety, AFileSizeLimitIsAnErrorThatSaysWhyNotAKill) {
    writeBytes("O.CMP", PseudoRandomBytes(8320, 7));
    const struct {
        QStringList arguments;
        const char* named;
    } cases[] = {
        {{"calc", "P.PAL", "C.CMP", "-o", "O.CMP"}, "O.CMP"},
        {{"copy", "P.PAL", "C.CMP", "O.PAL", "O.CMP"}, "O.CMP"},
    };
    for (const auto& c : cases) {
        const QStringList before = files();
        const testing::CliRun result = run(c.arguments, LimitFileSizeTo(4096));
        EXPECT_EQ(result.exitCode, 1) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(result.err.contains(c.named)) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains("File too large")) << result.err.toStdString();
        EXPECT_EQ(files(), before);
        EXPECT_EQ(readBytes("O.CMP"), PseudoRandomBytes(8320, 7));
    }
}

TEST_F(FileSafety, AnArchiveWriteUnderAZeroFileSizeLimitSaysWhy) {
    const QByteArray archive = GobArchiveBytes({{{"README.TXT", "old"}}});
    writeBytes("A.GOB", archive);
    writeBytes("NEW.PAL", PseudoRandomBytes(768, 8));
    // `ulimit -f 0`: not a byte may be written, the archive's lock included,
    // which is written before any output.
    const testing::CliRun result = run({"gob", "put", "A.GOB", "NEW.PAL"}, LimitFileSizeTo(0));
    EXPECT_EQ(result.exitCode, 1) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains("File too large")) << result.err.toStdString();
    EXPECT_EQ(readBytes("A.GOB"), archive);
}

TEST_F(FileSafety, AnOutputThatIsALoopOfLinksIsRefusedByName) {
    // Two kinds of loop: T.X leads to itself, and L1.X and L2.X lead to each other. A link can be
    // made before its target exists, which is why L2.X may come first.
    ASSERT_TRUE(QFile::link("T.X", file("T.X")));
    ASSERT_TRUE(QFile::link("L2.X", file("L1.X")));
    ASSERT_TRUE(QFile::link("L1.X", file("L2.X")));
    for (const char* name : {"T.X", "L1.X"}) {
        const testing::CliRun result = run({"desaturate", "P.PAL", "-o", name});
        EXPECT_EQ(result.exitCode, 1) << name;
        EXPECT_TRUE(result.err.contains(name)) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains("Too many levels of symbolic links"))
            << result.err.toStdString();
        // The name must still be a link, not a plain file put in its place.
        EXPECT_TRUE(QFileInfo(file(name)).isSymLink()) << name;
    }
    EXPECT_EQ(QFileInfo(file("T.X")).symLinkTarget(), file("T.X"));
    // Links that lead nowhere are listed only with QDir::System, and QDir::Hidden would show a
    // leftover file whose name starts with a dot. Sorting by name gives the order the expected
    // list is written in.
    EXPECT_EQ(QDir(file(".")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                            QDir::NoDotAndDotDot,
                                        QDir::Name),
              QStringList({"C.CMP", "L1.X", "L2.X", "P.PAL", "T.X"}));
    // A link to a file not there yet still leads the write to it.
    ASSERT_TRUE(QFile::link("NEW.PAL", file("D.PAL")));
    EXPECT_EQ(run({"desaturate", "P.PAL", "-o", "D.PAL"}).exitCode, 0);
    // The link itself stays, and the 768 bytes arrive under the name it points to.
    EXPECT_TRUE(QFileInfo(file("D.PAL")).isSymLink());
    EXPECT_EQ(readBytes("NEW.PAL").size(), 768);
}

TEST_F(FileSafety, SpecialFilesAreRefusedAndNeverWaitedOn) {
    ASSERT_TRUE(testing::MakeFifo(file("FIFO")));
    // Opening a FIFO waits until its other end is opened, which nobody does here, so a command
    // that opened it would hang and not fail.
    QStringList targets{"FIFO"};
    if (testing::MakeCharacterDevice(file("NULL"), 1, 3)) // a copy of /dev/null, as root
        targets << "NULL";
    for (const QString& target : targets) {
        expectFailure({"desaturate", "P.PAL", "-o", target}, 1, "not an ordinary file");
        expectFailure({"copy", "P.PAL", "C.CMP", "O.PAL", target}, 1, "not an ordinary file");
        expectFailure({"desaturate", target, "-o", "O.PAL"}, 1, "not an ordinary file");
        // The target must still be the special file, not an ordinary file moved over it. It is
        // tried above as the sole output, as the second of two outputs and as an input.
        EXPECT_TRUE(testing::IsSpecialFile(file(target))) << target.toStdString();
    }
}

TEST_F(FileSafety, OutputNamesThatMeetThroughLinksWriteNothing) {
    // real/O.X and alias/O.X are spelt differently but are one file, which shows only when the
    // links in the folder part are followed.
    QDir(file("")).mkdir("real");
    ASSERT_TRUE(QFile::link("real", file("alias")));
    // OUT.PAL does not exist yet, so the two outputs must be found to meet without either being
    // there. Otherwise the colour map would overwrite the palette just written.
    ASSERT_TRUE(QFile::link("OUT.PAL", file("LINK.CMP")));
    const QStringList cases[] = {
        {"copy", "P.PAL", "C.CMP", "real/O.X", "alias/O.X"},
        {"copy", "P.PAL", "C.CMP", "OUT.PAL", "LINK.CMP"},
    };
    for (const QStringList& arguments : cases)
        expectFailure(arguments, 1, "need a file each");
    EXPECT_FALSE(exists("real/O.X"));
    EXPECT_FALSE(exists("OUT.PAL"));
}

} // namespace
} // namespace tintory
