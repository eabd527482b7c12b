/*
 * Runs the tone, desaturate and ramp commands on a palette file and checks exit code, error text
 * and written bytes. For a run that should succeed, the expected bytes come from calling the
 * palette operation directly on a fresh read of the same input, so each table row pairs
 * command-line options with the parameters they should turn into. For a run that should be
 * refused, the row holds the options and the text passed along as the name of the culprit. Cases
 * within a test share one directory and mostly one OUT.PAL, so a result has to be read before the
 * next run replaces it.
 */
#include "cli/CliTestSupport.h"

#include "document/formats/DocumentFiles.h"
#include "tools/color/AddTone.h"
#include "tools/color/ColorRange.h"
#include "tools/color/DesaturatePalette.h"
#include "tools/color/RampPalette.h"

#include <functional>

namespace tintory {
namespace {

using testing::PseudoRandomBytes;

// The palette commands run against their operations called directly: the same
// reader, the operation, the same writer.
class PaletteCommands : public testing::CliFixture {
protected:
    // Bytes of every value 0..255, so channels from 0 to 1020 take part.
    void SetUp() override {
        // The base set-up comes first, then the input is added. Checks on files() count on IN.PAL
        // being the only file present before a command runs.
        CliFixture::SetUp();
        writeBytes("IN.PAL", PseudoRandomBytes(kPaletteFileSize, 77));
    }

    // Reads IN.PAL anew at each call, so a change made for one case never leaks into the next. The
    // change edits the palette in place. If reading or reopening fails, the result is an empty
    // array.
    QByteArray expectedBytes(const std::function<void(Palette&)>& change) const {
        PaletteRead read = ReadPaletteFile(file("IN.PAL"));
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and so compiles
        // only in a void function. The early return below takes over its part and keeps an empty
        // palette from being dereferenced.
        EXPECT_TRUE(read.palette) << read.error.toStdString();
        if (!read.palette)
            return {};
        change(*read.palette);
        // A directory of its own keeps EXPECTED.PAL out of the files() lists that the tests
        // compare. It is deleted on return, after the bytes have been read and the file object,
        // declared later, has been closed.
        QTemporaryDir elsewhere;
        const QString path = elsewhere.path() + "/EXPECTED.PAL";
        EXPECT_FALSE(WritePaletteFile(path, *read.palette));
        QFile written(path);
        return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
    }
};

TEST_F(PaletteCommands, ToneWritesWhatAddToneMakes) {
    // Colours are given as 0..63 on the command line and reach the operation times four: 63,0,31
    // becomes 252, 0, 124. The first row pins the defaults: blend, black, amount 50, range 32-255.
    // A range may start below 0, so "-5-3" must be taken as the value of --range and split into -5
    // and 3, and ranges past the palette or reversed are passed on as they stand.
    const struct {
        QStringList options;
        ToneMode mode;
        ToneColor tone;
        int amount;
        double first;
        double last;
    } cases[] = {
        {{}, ToneMode::Median, {0, 0, 0}, 50, 32, 255},
        {{"--mode", "blend", "--color", "63,0,31", "--amount", "37", "--range", "100-200"},
         ToneMode::Median,
         {252, 0, 124},
         37,
         100,
         200},
        {{"--mode", "blend", "--amount", "100", "--color", "1,2,3"},
         ToneMode::Median,
         {4, 8, 12},
         100,
         32,
         255},
        {{"--amount", "0", "--color", "10,10,10", "--range", "0-255"},
         ToneMode::Median,
         {40, 40, 40},
         0,
         0,
         255},
        {{"--mode", "add", "--color", "20,0,0", "--range", "0-255"},
         ToneMode::Add,
         {80, 0, 0},
         50,
         0,
         255},
        {{"--mode", "add"}, ToneMode::Add, {0, 0, 0}, 50, 32, 255},
        {{"--mode", "subtract", "--color", "63,63,63", "--range", "10-20"},
         ToneMode::Subtract,
         {252, 252, 252},
         50,
         10,
         20},
        {{"--mode", "subtract", "--color", "0,5,0", "--amount", "3"},
         ToneMode::Subtract,
         {0, 20, 0},
         3,
         32,
         255},
        {{"--range", "0-1000", "--color", "7,7,7"}, ToneMode::Median, {28, 28, 28}, 50, 0, 1000},
        {{"--range", "-5-3"}, ToneMode::Median, {0, 0, 0}, 50, -5, 3},
        {{"--range", "300-400"}, ToneMode::Median, {0, 0, 0}, 50, 300, 400},
        {{"--range", "10-5"}, ToneMode::Median, {0, 0, 0}, 50, 10, 5},
    };
    for (const auto& c : cases) {
        const QStringList arguments = QStringList{"tone", "IN.PAL", "-o", "OUT.PAL"} + c.options;
        const std::string shown = arguments.join(' ').toStdString();
        const auto result = run(arguments);
        // Stops at the first failed run, since OUT.PAL could still hold the bytes of the case
        // before.
        ASSERT_EQ(result.exitCode, 0) << shown << "\n" << result.err.toStdString();
        EXPECT_EQ(readBytes("OUT.PAL"), expectedBytes([&](Palette& palette) {
                      AddTone(palette, {c.mode, double(c.first), double(c.last), c.tone, c.amount});
                  }))
            << shown;
        // Exactly these two names: a run may leave no temporary or backup file behind.
        EXPECT_EQ(files(), (QStringList{"IN.PAL", "OUT.PAL"})) << shown;
    }
}

// A range that reaches no entry is no error: the palette is written as it was
// read, and a note on stderr says why.
TEST_F(PaletteCommands, ToneNotesARangeThatReachesNoEntry) {
    // The ranges sit on both sides of each edge: 255-300 still reaches entry 255 and -5-0 still
    // reaches entry 0, so neither is noted. "-9--1" means -9 to -1 and ends just below the
    // palette, while 10-5 is empty because it runs backwards.
    const struct {
        const char* range;
        bool noted;
    } cases[] = {
        {"300-400", true}, {"-9--1", true}, {"10-5", true}, {"255-300", false}, {"-5-0", false},
    };
    for (const auto& c : cases) {
        // Without this, a run that wrote nothing could pass on the file left by the previous case.
        QFile::remove(file("OUT.PAL"));
        // The tone is not black, so an entry reached by mistake would show up in the bytes.
        const auto result = run({"tone", "IN.PAL", "--mode", "add", "--color", "9,9,9", "--range",
                                 c.range, "-o", "OUT.PAL"});
        ASSERT_EQ(result.exitCode, 0) << c.range << "\n" << result.err.toStdString();
        EXPECT_EQ(result.err.contains("note: --range"), c.noted) << c.range << "\n"
                                                                 << result.err.toStdString();
        if (c.noted) {
            EXPECT_EQ(readBytes("OUT.PAL"), expectedBytes([](Palette&) {})) << c.range;
        }
    }
}

TEST_F(PaletteCommands, ToneRefusesValuesOutsideTheirRange) {
    // Numbers are tried one step past their limits: 64 for a channel, 101 and -1 for the amount.
    // "median" is refused although the mode is called Median in the code, because the option knows
    // it as "blend".
    const struct {
        QStringList options;
        const char* named;
    } cases[] = {
        {{"--mode", "median"}, "--mode"},   {{"--mode", ""}, "--mode"},
        {{"--color", "64,0,0"}, "--color"}, {{"--color", "0,0,-1"}, "--color"},
        {{"--color", "1,2"}, "--color"},    {{"--color", "a,b,c"}, "--color"},
        {{"--amount", "101"}, "--amount"},  {{"--amount", "-1"}, "--amount"},
        {{"--amount", "5.5"}, "--amount"},  {{"--range", "10"}, "--range"},
        {{"--range", "a-b"}, "--range"},    {{"--range", "1-2-3"}, "--range"},
        {{"--range", "2.5-6"}, "--range"},  {{"--bogus"}, "bogus"},
        {{"--amount"}, "amount"},
    };
    for (const auto& c : cases)
        expectRefused(QStringList{"tone", "IN.PAL", "-o", "OUT.PAL"} + c.options, c.named);
    // The table supplies one input and -o in every row, so a missing output and a second input
    // need calls of their own.
    expectRefused({"tone", "IN.PAL"}, "-o");
    expectRefused({"tone", "IN.PAL", "MORE.PAL", "-o", "OUT.PAL"}, "MORE.PAL");
}

TEST_F(PaletteCommands, DesaturateWritesWhatDesaturatePaletteMakes) {
    // Parameters are first, last and amount. Left out, the amount is 100 here, where tone takes
    // 50.
    const struct {
        QStringList options;
        DesaturateParameters parameters;
    } cases[] = {
        // The default leaves 0..31 alone; 0-255 at 100 is the whole palette grey.
        {{}, {32, 255, 100}},
        {{"--range", "0-255"}, {0, 255, 100}},
        {{"--range", "0-255", "--amount", "100"}, {0, 255, 100}},
        {{"--amount", "50"}, {32, 255, 50}},
        {{"--amount", "0", "--range", "0-255"}, {0, 255, 0}},
        {{"--range", "10-20", "--amount", "37"}, {10, 20, 37}},
        {{"--range", "-5-3"}, {-5, 3, 100}},
        {{"--range", "0-1000"}, {0, 1000, 100}},
        {{"--range", "300-400"}, {300, 400, 100}},
        {{"--range", "10-5"}, {10, 5, 100}},
    };
    for (const auto& c : cases) {
        const QStringList arguments =
            QStringList{"desaturate", "IN.PAL", "-o", "OUT.PAL"} + c.options;
        const std::string shown = arguments.join(' ').toStdString();
        const auto result = run(arguments);
        ASSERT_EQ(result.exitCode, 0) << shown << "\n" << result.err.toStdString();
        EXPECT_EQ(readBytes("OUT.PAL"), expectedBytes([&](Palette& palette) {
                      DesaturatePalette(palette, c.parameters);
                  }))
            << shown;
        // A range that reaches no entry is written unchanged, with a note why.
        const ColorRange range{c.parameters.first, c.parameters.last};
        // The expectation is computed from the range itself: 300-400 and 10-5 must bring the note,
        // while -5-3 and 0-1000 overlap the palette and must not.
        EXPECT_EQ(result.err.contains("note: --range"), range.empty()) << shown;
        EXPECT_EQ(files(), (QStringList{"IN.PAL", "OUT.PAL"})) << shown;
    }
    // The default run differs from the whole palette's in the special colours only.
    run({"desaturate", "IN.PAL", "-o", "OUT.PAL"});
    // Kept in memory because the next run overwrites OUT.PAL. An entry takes 3 bytes, so entry 32
    // starts at byte 96.
    const QByteArray byDefault = readBytes("OUT.PAL");
    run({"desaturate", "IN.PAL", "-o", "OUT.PAL", "--range", "0-255"});
    const QByteArray whole = readBytes("OUT.PAL");
    EXPECT_EQ(byDefault.mid(3 * 32), whole.mid(3 * 32));
    EXPECT_EQ(byDefault.left(3 * 32), readBytes("IN.PAL").left(3 * 32));
    // Shows that the full range really alters the first 32 entries; otherwise the two checks above
    // would also hold if the default range were 0-255.
    EXPECT_NE(byDefault.left(3 * 32), whole.left(3 * 32));
}

TEST_F(PaletteCommands, DesaturateRefusesBadArguments) {
    // --color belongs to tone and must be unknown here.
    const struct {
        QStringList options;
        const char* named;
    } cases[] = {
        {{"--amount", "101"}, "--amount"}, {{"--amount", "-1"}, "--amount"},
        {{"--amount", "5.5"}, "--amount"}, {{"--amount", "x"}, "--amount"},
        {{"--range", "10"}, "--range"},    {{"--range", "a-b"}, "--range"},
        {{"--range", "2.5-6"}, "--range"}, {{"--range", "1-2-3"}, "--range"},
        {{"--color", "1,1,1"}, "color"},   {{"--amount"}, "amount"},
    };
    for (const auto& c : cases)
        expectRefused(QStringList{"desaturate", "IN.PAL", "-o", "OUT.PAL"} + c.options, c.named);
    expectRefused({"desaturate", "IN.PAL"}, "-o");
    expectRefused({"desaturate", "IN.PAL", "MORE.PAL", "-o", "OUT.PAL"}, "MORE.PAL");
    expectRefused({"desaturate", "-o", "OUT.PAL"}, "missing");
}

TEST_F(PaletteCommands, RampWritesWhatRampPaletteMakes) {
    // The space defaults to OkLab, while the range has no default. 253-255 is the shortest ramp
    // accepted, with a single entry between its ends, and " 40-200" shows that a leading blank is
    // tolerated.
    const struct {
        QStringList options;
        int first;
        int last;
        RampSpace space;
    } cases[] = {
        {{"--range", "10-20"}, 10, 20, RampSpace::OkLab},
        {{"--range", "0-255", "--space", "rgb"}, 0, 255, RampSpace::Rgb},
        {{"--range", "253-255", "--space", "oklab"}, 253, 255, RampSpace::OkLab},
        {{"--space", "rgb", "--range", " 40-200"}, 40, 200, RampSpace::Rgb},
    };
    for (const auto& c : cases) {
        const QStringList arguments = QStringList{"ramp", "IN.PAL", "-o", "OUT.PAL"} + c.options;
        const std::string shown = arguments.join(' ').toStdString();
        const auto result = run(arguments);
        ASSERT_EQ(result.exitCode, 0) << shown << "\n" << result.err.toStdString();
        const QByteArray written = readBytes("OUT.PAL");
        EXPECT_EQ(written, expectedBytes([&](Palette& palette) {
                      RampPalette(palette, c.first, c.last, c.space);
                  }))
            << shown;
        // The ends keep their bytes, those above 63 included; the input has them.
        const QByteArray input = readBytes("IN.PAL");
        // For the range 10-20 these are bytes 30..32 and, on the next line, 60..62.
        EXPECT_EQ(written.mid(3 * c.first, 3), input.mid(3 * c.first, 3)) << shown;
        EXPECT_EQ(written.mid(3 * c.last, 3), input.mid(3 * c.last, 3)) << shown;
        // Guards against a ramp that leaves everything alone, which would satisfy both end checks.
        EXPECT_NE(written, input) << shown;
    }
}

TEST_F(PaletteCommands, RampRefusesARangeThatIsNoRampAndAnUnknownSpace) {
    // Stricter than tone and desaturate: a reversed range or one leaving 0..255 is an error here,
    // not a note. 5-6 and 6-6 fail because no entry lies between the ends.
    const struct {
        QStringList options;
        const char* named;
    } cases[] = {
        {{}, "--range"},
        {{"--range", "5-6"}, "--range"},
        {{"--range", "6-6"}, "--range"},
        {{"--range", "20-10"}, "--range"},
        {{"--range", "-1-10"}, "--range"},
        {{"--range", "250-256"}, "--range"},
        {{"--range", "a-b"}, "--range"},
        {{"--range", "10-20", "--space", "lab"}, "--space"},
        {{"--range", "10-20", "--space", ""}, "--space"},
    };
    for (const auto& c : cases) {
        expectRefused(QStringList{"ramp", "IN.PAL", "-o", "OUT.PAL"} + c.options, c.named);
        EXPECT_FALSE(exists("OUT.PAL")) << c.options.join(' ').toStdString();
    }
    expectRefused({"ramp", "IN.PAL", "--range", "10-20"}, "-o");
}

TEST_F(PaletteCommands, DesaturateHelpSaysTheDefaultLeavesTheSpecialColoursAlone) {
    const auto result = run({"desaturate", "--help"});
    ASSERT_EQ(result.exitCode, 0);
    // Collapses line breaks and runs of blanks, so the phrases are found however the help text is
    // wrapped.
    const QString help = QString(result.out).simplified();
    EXPECT_TRUE(help.contains("special colours 0..31 are left alone")) << result.out.toStdString();
    EXPECT_TRUE(help.contains("--range 0-255 --amount 100")) << result.out.toStdString();
}

// A channel that a command computes is written as 63 at most, the brightest the
// game shows, even where the arithmetic reaches 253..255 or starts from a byte
// above 63; a byte above 63 that the command does not touch stays as it is.
TEST_F(PaletteCommands, ComputedChannelsAreWrittenAsAtMost63) {
    QByteArray bytes(kPaletteFileSize, '\0');
    const auto place = [&](int entry, const QByteArray& rgb) { bytes.replace(3 * entry, 3, rgb); };
    place(0, QByteArray("\x40\xc8\xff", 3));  // 64, 200, 255
    // The explicit length matters: built from the pointer alone, the array would end before the
    // zero byte and hold two bytes.
    place(32, QByteArray("\x3e\x3f\x00", 3)); // 62, 63, 0
    place(34, QByteArray("\x40\xff\x64", 3)); // 64, 255, 100
    writeBytes("HIGH.PAL", bytes);
    // With tone, entry 32 goes from 62, 63, 0 to 63, 63, 1: the middle channel would be 64 and is
    // held at 63. With desaturate, entry 0 averages (256 + 800 + 1020) / 3 = 692, a quarter of
    // which is 173, again held at 63.
    const struct {
        QStringList arguments;
        QByteArray entry0, entry32, entry34;
    } cases[] = {
        {{"tone", "HIGH.PAL", "-o", "OUT.PAL", "--mode", "add", "--color", "1,1,1"},
         QByteArray("\x40\xc8\xff", 3), // outside 32..255: as it was
         QByteArray("\x3f\x3f\x01", 3),
         QByteArray("\x3f\x3f\x3f", 3)},
        {{"desaturate", "HIGH.PAL", "-o", "OUT.PAL", "--range", "0-255"},
         QByteArray("\x3f\x3f\x3f", 3),
         QByteArray("\x2a\x2a\x2a", 3), // (248 + 252 + 0) / 3 = 167 -> 42
         QByteArray("\x3f\x3f\x3f", 3)},
    };
    for (const auto& c : cases) {
        const std::string shown = c.arguments.join(' ').toStdString();
        const auto result = run(c.arguments);
        ASSERT_EQ(result.exitCode, 0) << shown << "\n" << result.err.toStdString();
        const QByteArray out = readBytes("OUT.PAL");
        // Checked before the slices, as mid() past the end gives a shorter array and a less
        // telling failure.
        ASSERT_EQ(out.size(), kPaletteFileSize) << shown;
        EXPECT_EQ(out.mid(0, 3), c.entry0) << shown;
        EXPECT_EQ(out.mid(3 * 32, 3), c.entry32) << shown;
        EXPECT_EQ(out.mid(3 * 34, 3), c.entry34) << shown;
    }
}

TEST_F(PaletteCommands, AnUnreadablePaletteWritesNothingAndNamesTheFile) {
    // 700 bytes fall short of the 768 that 256 entries of 3 bytes take, so the file exists but
    // cannot be read as a palette.
    writeBytes("SHORT.PAL", PseudoRandomBytes(700, 78));
    const QStringList cases[] = {
        {"tone", "MISSING.PAL", "-o", "OUT.PAL"},
        {"desaturate", "MISSING.PAL", "-o", "OUT.PAL"},
        {"tone", "SHORT.PAL", "-o", "OUT.PAL", "--mode", "add"},
        {"desaturate", "SHORT.PAL", "-o", "OUT.PAL"},
    };
    for (const QStringList& arguments : cases) {
        const auto result = run(arguments);
        EXPECT_EQ(result.exitCode, 1) << arguments.join(' ').toStdString();
        // Element 1 is the input name, which the message has to contain.
        EXPECT_TRUE(result.err.contains(arguments[1])) << result.err.toStdString();
        EXPECT_FALSE(exists("OUT.PAL")) << arguments.join(' ').toStdString();
    }
}

TEST_F(PaletteCommands, AnUnwritableTargetIsAnErrorThatNamesIt) {
    // The input is good, so the failure comes from the target: the directory "nowhere" does not
    // exist, and the file list shows that the command does not create it.
    for (const char* command : {"tone", "desaturate"}) {
        const auto result = run({command, "IN.PAL", "-o", "nowhere/OUT.PAL"});
        EXPECT_EQ(result.exitCode, 1) << command;
        EXPECT_TRUE(result.err.contains("nowhere/OUT.PAL")) << result.err.toStdString();
        EXPECT_EQ(files(), QStringList{"IN.PAL"}) << command;
    }
}

} // namespace
} // namespace tintory
