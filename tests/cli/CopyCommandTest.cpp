/*
 * Runs the copy command of tintory-cli on palettes and colour maps of pseudo-random bytes and
 * checks the exit status, the messages and the files left behind. The tests first write their
 * inputs into the fixture's folder, then run the program there and read the results back. Exit
 * status 0 means done, 1 a file that could not be read or written, and 2 a wrong command line. The
 * last two tests go beyond copy and cover the usage messages, help and version of the whole
 * program, nested commands such as gob extract included.
 */
#include "cli/CliTestSupport.h"

namespace tintory {
namespace {

using testing::PseudoRandomBytes;

class CopyCommand : public testing::CliFixture {};

TEST_F(CopyCommand, WritesBothFilesBackByteForByteTailIncluded) {
    // Bytes above 63 come back too: 4 * b divided by 4 is b again.
    writeBytes("IN.PAL", PseudoRandomBytes(768, 1));
    // 8320 bytes are the 8192 cells (32 rows of 256) and a tail of 128 bytes, so this map is
    // complete and nothing has to be filled in.
    writeBytes("IN.CMP", PseudoRandomBytes(8320, 2));
    const auto result = run({"copy", "IN.PAL", "IN.CMP", "OUT.PAL", "OUT.CMP"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(readBytes("OUT.PAL"), readBytes("IN.PAL"));
    EXPECT_EQ(readBytes("OUT.CMP"), readBytes("IN.CMP"));
}

TEST_F(CopyCommand, AColorMapWithoutTailGetsTheFixedRampAndLongFilesAreCut) {
    // The palette is 232 bytes too long and the map has its cells but no tail. Both are accepted:
    // the first 768 bytes of the palette are kept, and the map grows by 128 bytes.
    writeBytes("IN.PAL", PseudoRandomBytes(1000, 3));
    writeBytes("IN.CMP", PseudoRandomBytes(8192, 4));
    ASSERT_EQ(run({"copy", "IN.PAL", "IN.CMP", "OUT.PAL", "OUT.CMP"}).exitCode, 0);
    EXPECT_EQ(readBytes("OUT.PAL"), readBytes("IN.PAL").left(768));
    const QByteArray colorMap = readBytes("OUT.CMP");
    // Must stop the test when it fails, as the lines below index up to byte 8319.
    ASSERT_EQ(colorMap.size(), 8320);
    EXPECT_EQ(colorMap.left(8192), readBytes("IN.CMP"));
    // Spot checks of the ramp that was filled in: its byte 3, and its last one, 8319 - 8192 = 127.
    EXPECT_EQ(uint8_t(colorMap[8192 + 3]), 1);
    EXPECT_EQ(uint8_t(colorMap[8319]), 30);
}

TEST_F(CopyCommand, AFailedReadWritesNothingAndNamesTheFile) {
    writeBytes("GOOD.PAL", PseudoRandomBytes(768, 5));
    writeBytes("GOOD.CMP", PseudoRandomBytes(8320, 6));
    // 700 is below the 768 bytes of a palette and 8000 below the 8192 cells of a map; the missing
    // tail alone would not be an error.
    writeBytes("SHORT.PAL", PseudoRandomBytes(700, 7));
    writeBytes("SHORT.CMP", PseudoRandomBytes(8000, 8));
    const struct {
        const char* palette;
        const char* colorMap;
        const char* named;
    } cases[] = {{"MISSING.PAL", "GOOD.CMP", "MISSING.PAL"},
                 {"GOOD.PAL", "MISSING.CMP", "MISSING.CMP"},
                 {"SHORT.PAL", "GOOD.CMP", "SHORT.PAL"},
                 {"GOOD.PAL", "SHORT.CMP", "SHORT.CMP"}};
    // Each case pairs one bad file with a good one, so the message has to name the right one of
    // the two. With a bad colour map the palette reads well, and still OUT.PAL must not appear.
    for (const auto& c : cases) {
        const QStringList before = files();
        const auto result = run({"copy", c.palette, c.colorMap, "OUT.PAL", "OUT.CMP"});
        EXPECT_EQ(result.exitCode, 1) << c.named;
        EXPECT_TRUE(result.err.contains(c.named)) << result.err.toStdString();
        EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
        EXPECT_EQ(files(), before) << "a failed read created or removed a file";
    }
}

TEST_F(CopyCommand, AnUnwritableTargetIsAnErrorThatNamesIt) {
    writeBytes("IN.PAL", PseudoRandomBytes(768, 9));
    writeBytes("IN.CMP", PseudoRandomBytes(8320, 10));
    // The folder "nowhere" is never made, so the palette cannot be written, while OUT.CMP on its
    // own could be.
    const auto result = run({"copy", "IN.PAL", "IN.CMP", "nowhere/OUT.PAL", "OUT.CMP"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains("nowhere/OUT.PAL")) << result.err.toStdString();
    // A pair is written whole or not at all: the colour map is not written
    // either, and the message says so.
    EXPECT_TRUE(result.err.contains("OUT.CMP\" was not written")) << result.err.toStdString();
    EXPECT_FALSE(exists("OUT.CMP"));

    // Both targets unwritable: one line for each, each naming the command.
    const auto both = run({"copy", "IN.PAL", "IN.CMP", "nowhere/OUT.PAL", "nowhere/OUT.CMP"});
    EXPECT_EQ(both.exitCode, 1);
    const QStringList lines = both.err.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2) << both.err.toStdString();
    EXPECT_TRUE(lines[0].startsWith("tintory-cli copy: ") && lines[0].contains("nowhere/OUT.PAL"))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("tintory-cli copy: ") && lines[1].contains("nowhere/OUT.CMP"))
        << lines[1].toStdString();

    // One target for both: neither is written, and the reason is told once.
    const auto same = run({"copy", "IN.PAL", "IN.CMP", "OUT.BIN", "./OUT.BIN"});
    // The two targets are spelled differently but are one file, so comparing the arguments as text
    // would not notice it.
    EXPECT_EQ(same.exitCode, 1);
    EXPECT_EQ(same.err.count('\n'), 1) << same.err.toStdString();
    EXPECT_TRUE(same.err.contains("OUT.BIN")) << same.err.toStdString();
    EXPECT_FALSE(exists("OUT.BIN"));
}

TEST_F(CopyCommand, UsageErrorsExitWithTwoAndWriteNothing) {
    writeBytes("IN.PAL", PseudoRandomBytes(768, 11));
    writeBytes("IN.CMP", PseudoRandomBytes(8320, 12));
    // One line: what is wrong, and where the usage is.
    const struct {
        QStringList arguments;
        QString err;
    } cases[] = {
        {{"copy", "IN.PAL", "IN.CMP", "OUT.PAL"},
         "tintory-cli copy: missing arguments: OUT_COLORMAP; see 'tintory-cli copy --help'\n"},
        {{"copy", "IN.PAL", "IN.CMP", "OUT.PAL", "OUT.CMP", "MORE"},
         "tintory-cli copy: unexpected argument 'MORE'; see 'tintory-cli copy --help'\n"},
        {{"copy", "--bogus", "IN.PAL", "IN.CMP", "OUT.PAL", "OUT.CMP"},
         "tintory-cli copy: Unknown option 'bogus'; see 'tintory-cli copy --help'\n"},
        {{"gob", "extract", "L.GOB"},
         "tintory-cli gob extract: -o FOLDER is required: the folder to write into; see "
         "'tintory-cli gob extract --help'\n"},
        {{"gob", "lost"},
         "tintory-cli gob: unknown subcommand 'lost' (did you mean 'list'?); see 'tintory-cli "
         "gob --help'\n"},
        {{"nonsense"}, "tintory-cli: unknown command 'nonsense'; see 'tintory-cli --help'\n"},
        // A name a letter or two away from one command alone is named.
        {{"swpa"},
         "tintory-cli: unknown command 'swpa' (did you mean 'swap'?); see 'tintory-cli --help'\n"},
        {{"texture", "mkae"},
         "tintory-cli texture: unknown subcommand 'mkae' (did you mean 'make'?); see "
         "'tintory-cli texture --help'\n"},
        {{"xy"}, "tintory-cli: unknown command 'xy'; see 'tintory-cli --help'\n"},
        {{"help", "nonsense"},
         "tintory-cli: unknown command 'nonsense'; see 'tintory-cli --help'\n"},
    };
    // The arguments are judged before any file is opened: L.GOB does not exist here, yet its case
    // is about the missing -o and exits with 2, not 1.
    for (const auto& c : cases) {
        const auto result = run(c.arguments);
        EXPECT_EQ(result.exitCode, 2) << c.arguments.join(' ').toStdString();
        // The whole of stderr is compared, so a changed wording, or a second line, fails here.
        EXPECT_EQ(result.err, c.err);
    }
    // Nothing at all: the list of commands.
    const auto nothing = run({});
    // Running without arguments is a usage error, so the text goes to stderr with status 2; the
    // same request made with --help is answered on stdout with 0.
    EXPECT_EQ(nothing.exitCode, 2);
    EXPECT_TRUE(nothing.err.contains("Usage:")) << nothing.err.toStdString();
    // Checked once after all the runs: only the two inputs are there, so none of them left a file.
    EXPECT_EQ(files(), (QStringList{"IN.CMP", "IN.PAL"}));
}

TEST_F(CopyCommand, HelpAndVersionAnswerOnStandardOutput) {
    const auto help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("copy"));
    const auto commandHelp = run({"copy", "--help"});
    EXPECT_EQ(commandHelp.exitCode, 0);
    // Each argument's name whole on its line, however much longer than the options'.
    EXPECT_TRUE(commandHelp.out.contains("\n  OUT_COLORMAP  The colour map file to write.\n"))
        << commandHelp.out.toStdString();
    // "help COMMAND" is "COMMAND --help", a subcommand's too.
    EXPECT_EQ(run({"help", "copy"}).out, commandHelp.out);
    // For a subcommand the help has to show the full path of names, "gob extract", not the last
    // word alone.
    const auto extractHelp = run({"gob", "extract", "--help"});
    EXPECT_TRUE(extractHelp.out.contains("tintory-cli gob extract"))
        << extractHelp.out.toStdString();
    EXPECT_EQ(run({"help", "gob", "extract"}).out, extractHelp.out);
    const auto version = run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // The version is spelled out here, so this line has to change together with the program's
    // version.
    EXPECT_TRUE(version.out.contains("Tintory Version 0.77 beta"));
}

} // namespace
} // namespace tintory
