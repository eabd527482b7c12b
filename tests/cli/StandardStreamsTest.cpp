// "-" for standard input and -o - for standard output, so that commands pipe:
// what goes through a pipe is byte for byte what a file would hold, and binary
// data is never written to a terminal.
#include "cli/CliTestSupport.h"

#include <QImage>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>

namespace tintory {
namespace {

using testing::PseudoRandomBytes;
using testing::SixBitBytes;

// Checks that commands behave the same through standard streams as with files. The first test runs
// each command both ways on the inputs made in SetUp and compares exit code, messages and bytes.
// The next two feed bad data through standard input and give a dash to commands that take files
// only. The last puts a pseudo-terminal in place of standard output and checks that no bytes
// arrive there.
class StandardStreams : public testing::CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        writeBytes("IN.PAL", SixBitBytes(768, 1));
        writeBytes("IN.CMP", PseudoRandomBytes(8320, 2));
        QImage picture(4, 2, QImage::Format_RGB32);
        picture.fill(qRgb(200, 40, 10));
        ASSERT_TRUE(picture.save(file("PIC.png")));
    }
};

TEST_F(StandardStreams, APipeCarriesWhatAFileWouldHold) {
    const struct {
        QStringList piped;   // reads "-" from IN.PAL or IN.CMP, or writes -o -
        QByteArray input;    // its standard input
        QStringList written; // the same with files, writing OUT
    } cases[] = {
        {{"desaturate", "IN.PAL", "-o", "-"}, {}, {"desaturate", "IN.PAL", "-o", "OUT"}},
        {{"desaturate", "-", "-o", "-"},
         readBytes("IN.PAL"),
         {"desaturate", "IN.PAL", "-o", "OUT"}},
        {{"calc", "-", "-o", "-"}, readBytes("IN.PAL"), {"calc", "IN.PAL", "-o", "OUT"}},
        {{"haze", "IN.PAL", "-", "-o", "-"},
         readBytes("IN.CMP"),
         {"haze", "IN.PAL", "IN.CMP", "-o", "OUT"}},
        {{"tail", "-", "--preset", "quarter", "-o", "-"},
         readBytes("IN.CMP"),
         {"tail", "IN.CMP", "--preset", "quarter", "-o", "OUT"}},
        {{"render", "-", "IN.CMP", "-o", "-"},
         readBytes("IN.PAL"),
         {"render", "IN.PAL", "IN.CMP", "-o", "OUT"}},
        {{"diff", "IN.CMP", "-"}, readBytes("IN.CMP"), {"diff", "IN.CMP", "IN.CMP"}},
        {{"texture", "make", "-", "PIC.png", "-o", "-"},
         readBytes("IN.PAL"),
         {"texture", "make", "IN.PAL", "PIC.png", "-o", "OUT"}},
    };
    for (const auto& c : cases) {
        const std::string shown = c.piped.join(' ').toStdString();
        // The output of the row before must go: diff writes no file, and would otherwise be
        // compared with what render left in OUT.
        QFile::remove(file("OUT"));
        const auto byFile = run(c.written);
        const auto piped = runReading(c.piped, c.input);
        // The two runs are compared with each other and not with 0, because a row claims only that
        // the pipe changes nothing.
        ASSERT_EQ(piped.exitCode, byFile.exitCode) << shown << "\n" << piped.err.toStdString();
        EXPECT_EQ(piped.err, byFile.err) << shown;
        // A command that made no OUT, such as diff, is judged by what its file run printed.
        const QByteArray expected = exists("OUT") ? readBytes("OUT") : byFile.outBytes;
        // Without this, two runs that both produced nothing would count as equal.
        EXPECT_FALSE(expected.isEmpty()) << shown;
        EXPECT_EQ(piped.outBytes, expected) << shown;
    }
    // A dash taken for a file name would have left a file of that name behind.
    EXPECT_FALSE(exists("-"));
}

TEST_F(StandardStreams, StandardInputIsCheckedAsAFileIs) {
    // One byte short of a palette, nothing at all for the colour map, and a text palette where raw
    // bytes are expected.
    const struct {
        QStringList arguments;
        QByteArray input;
        const char* named;
    } cases[] = {
        {{"desaturate", "-", "-o", "OUT.PAL"}, SixBitBytes(767, 3), "fewer than the 768 bytes"},
        {{"calc", "IN.PAL", "-", "-o", "OUT.CMP"}, QByteArray(), "standard input"},
        {{"desaturate", "-", "-o", "OUT.PAL"},
         "JASC-PAL\r\n0100\r\n1\r\n8 16 255\r\n",
         "JASC palette"},
    };
    for (const auto& c : cases) {
        const auto result = runReading(c.arguments, c.input);
        EXPECT_EQ(result.exitCode, 1) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(result.err.contains(c.named)) << result.err.toStdString();
        // Exactly the files from SetUp, so a refused run left neither its output nor a leftover.
        EXPECT_EQ(files(), (QStringList{"IN.CMP", "IN.PAL", "PIC.png"}));
    }
}

// Where a command takes no stream, "-" is refused rather than made a file.
TEST_F(StandardStreams, ACommandOfFilesOnlyRefusesTheDash) {
    const QStringList cases[] = {
        {"export", "IN.PAL", "--format", "gpl", "-o", "-"},
        {"import", "-", "-o", "OUT.PAL"},
        {"preview", "IN.PAL", "IN.CMP", "-", "-o", "OUT.png"},
        {"copy", "IN.PAL", "IN.CMP", "-", "OUT.CMP"},
        {"swap", "-", "IN.CMP", "OUT.PAL", "OUT.CMP", "--entries", "40,41"},
        {"texture", "export", "WALL.BM", "IN.PAL", "-o", "-"},
    };
    // WALL.BM does not exist here, so the last row passes only if the dash is reported and not the
    // missing file.
    for (const QStringList& arguments : cases)
        expectRefused(arguments, "'-' names no file here");
}

TEST_F(StandardStreams, BinaryDataIsNotWrittenToATerminal) {
    // This is the master side, where whatever is written to the terminal can be read. O_NOCTTY
    // keeps it from becoming the controlling terminal of the test process.
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    // The other side can be opened only after grantpt and unlockpt have been called on the master,
    // in this order.
    ASSERT_EQ(::grantpt(terminal), 0);
    ASSERT_EQ(::unlockpt(terminal), 0);
    // ptsname returns a buffer that a later call may overwrite; the QByteArray keeps a copy.
    const QByteArray screen = ::ptsname(terminal);
    // Held open so that the terminal stays up between the runs.
    const int held = ::open(screen.constData(), O_RDWR | O_NOCTTY);
    ASSERT_GE(held, 0);
    for (const QStringList& arguments :
         {QStringList{"calc", "IN.PAL", "-o", "-"}, QStringList{"render", "IN.PAL", "-o", "-"}}) {
        // The callback makes the terminal the standard output, so the command meets a real
        // terminal there instead of a pipe.
        const auto result = run(arguments, [screen] {
            const int descriptor = ::open(screen.constData(), O_WRONLY | O_NOCTTY);
            ::dup2(descriptor, STDOUT_FILENO);
        });
        EXPECT_EQ(result.exitCode, 1) << arguments.join(' ').toStdString();
        EXPECT_TRUE(result.err.contains("Not writing binary data to the terminal"))
            << result.err.toStdString();
        pollfd waiting{terminal, POLLIN, 0};
        // With a timeout of 0 poll answers at once. The command has ended by now, so anything it
        // wrote would already be readable, and 0 means there is nothing.
        EXPECT_EQ(::poll(&waiting, 1, 0), 0) << "bytes reached the terminal";
    }
    ::close(held);
    ::close(terminal);
}

} // namespace
} // namespace tintory
