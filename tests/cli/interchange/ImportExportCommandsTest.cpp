/*
 * Runs the tool's export and import commands on palettes in a scratch folder and checks exit
 * codes, stderr and the bytes left behind. Each test starts from the IN.PAL that the fixture
 * writes, adds the inputs it needs and then runs commands in order, often reading back what an
 * earlier one wrote. Exports are imported again to show that six-bit channels survive the trip
 * through 8-bit formats. Refusals are checked from two sides: the message must name the file or
 * option at fault, and the folder must be unchanged.
 */
#include "cli/CliTestSupport.h"

#include <QBuffer>
#include <QImage>

namespace tintory {
namespace {

using testing::PseudoRandomBytes;

class InterchangeCommands : public testing::CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        // All bytes fit in 6 bits, which the lossless round trip needs. The usage test also relies
        // on this being the folder's only file at the start.
        writeBytes("IN.PAL", testing::SixBitBytes(768, 31));
    }

    // Runs a command that must fail on a file: exit 1, one line on stderr that
    // names `named` and says `reason`, and the folder as it was.
    void expectFileFailure(const QStringList& arguments, const QString& named,
                           const QString& reason) const {
        // Both snapshots must be taken before the run. The listing shows files added or removed,
        // while the bytes of OUT.PAL show an overwrite, which leaves the listing as it was.
        const QStringList before = files();
        const QByteArray out = readBytes("OUT.PAL");
        const auto result = run(arguments);
        const std::string shown = arguments.join(' ').toStdString();
        EXPECT_EQ(result.exitCode, 1) << shown;
        // One newline means one complete line, so a warning printed beside the error would fail
        // here too.
        EXPECT_EQ(result.err.count('\n'), 1) << shown << "\n" << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(named)) << shown << "\n" << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(reason)) << shown << "\n" << result.err.toStdString();
        EXPECT_EQ(files(), before) << shown;
        EXPECT_EQ(readBytes("OUT.PAL"), out) << shown;
    }
};

// --format says what is written whatever the name, and import reads it back
// by its content.
TEST_F(InterchangeCommands, ExportThenImportGivesBackEveryByteInEveryFormat) {
    // The first four rows pair a name with another format's content and so need --force; the last
    // two leave the choice to the extension, in capitals or mixed case. The colour table has no
    // signature, so its prefix is empty and matches anything; only the import checks that row's
    // content.
    const struct {
        QStringList options;
        QByteArray starts;
    } cases[] = {
        {{"-o", "OUT.gpl", "--format", "jasc", "--force"}, "JASC-PAL\r\n"},
        {{"-o", "OUT.act", "--format", "gpl", "--force"}, "GIMP Palette\n"},
        {{"-o", "OUT.png", "--format", "act", "--force"}, {}},
        {{"-o", "OUT.pal", "--format", "png", "--force"}, "\x89PNG"},
        {{"-o", "BY_NAME.GPL"}, "GIMP Palette\n"},
        {{"--output", "BY_NAME.Png"}, "\x89PNG"},
    };
    for (const auto& [options, starts] : cases) {
        // Each row must keep the output name second, right after -o or --output.
        const QString exported = options[1];
        const auto out = run(QStringList{"export", "IN.PAL"} + options);
        ASSERT_EQ(out.exitCode, 0) << exported.toStdString() << out.err.toStdString();
        EXPECT_TRUE(out.err.isEmpty()) << out.err.toStdString(); // nothing to warn of
        EXPECT_TRUE(readBytes(exported).startsWith(starts)) << exported.toStdString();
        const auto in = run({"import", exported, "-o", "BACK.PAL"});
        ASSERT_EQ(in.exitCode, 0) << exported.toStdString() << in.err.toStdString();
        // Export widens a 6-bit v to (v << 2) | (v >> 4) and import drops the two low bits again:
        // 45 becomes 180 | 2 = 182, and 182 >> 2 is 45.
        EXPECT_EQ(readBytes("BACK.PAL"), readBytes("IN.PAL")) << exported.toStdString();
    }
}

// A byte above 63 cannot travel in 8 bits: the export writes 255 for it, says
// so in one line on stderr and still succeeds.
TEST_F(InterchangeCommands, ExportWarnsOfBytesAbove63AndWrites255) {
    QByteArray high = testing::SixBitBytes(768, 5);
    // 64 is the first value out of range and 255 the last a byte can hold. At three bytes a
    // colour, offsets 0 and 4 are the red of colour 0 and the green of colour 1, so the warning
    // must count channels, here 2.
    high[0] = char(64);
    high[4] = char(255);
    writeBytes("HIGH.PAL", high);
    const auto out = run({"export", "HIGH.PAL", "-o", "OUT.act"});
    ASSERT_EQ(out.exitCode, 0) << out.err.toStdString();
    EXPECT_EQ(out.err.toStdString(),
              "tintory-cli export: warning: 2 channel values above 63 cannot be stored "
              "in this format (Adobe colour table) and were written as 255.\n");
    const QByteArray act = readBytes("OUT.act");
    // 256 colours of three bytes make 768, and four more bytes follow them.
    ASSERT_EQ(act.size(), 772);
    EXPECT_EQ(uint8_t(act[0]), 255);
    EXPECT_EQ(uint8_t(act[4]), 255);
    // Repeating the top two bits at the bottom makes the range reach both ends: 0 stays 0, 32
    // gives 128 | 2 = 130 and 63 gives 252 | 3 = 255.
    for (int i = 1; i < 768; ++i) { // every other byte widened from its 6 bits
        if (i != 4) {
            EXPECT_EQ(uint8_t(act[i]), (uint8_t(high[i]) << 2) | (uint8_t(high[i]) >> 4)) << i;
        }
    }
}

// Import reads what it is given: a game palette named .pal byte for byte, a
// text or a picture under any name; --format says it outright.
TEST_F(InterchangeCommands, ImportTellsTheFormatByContentOrByTheFormatOption) {
    const QByteArray game = readBytes("IN.PAL");
    writeBytes("GAME.pal", game);
    // Neither extension fits its content: this text is under .txt, and the next one, a GIMP
    // palette, is under .act. Reading by name would fail on both.
    writeBytes("COLOURS.txt", "JASC-PAL\r\n0100\r\n1\r\n8 16 255\r\n");
    writeBytes("COLOURS.act", "GIMP Palette\n8 16 255 Blue\n");
    // The one colour 8 16 255 shifted right by two is 2 4 63, and the 255 colours the text does
    // not give are written as zeros, 765 bytes.
    const QByteArray eightTwoFour = QByteArray("\x02\x04\x3f", 3) + QByteArray(765, '\0');
    const struct {
        QStringList arguments;
        QByteArray written;
    } cases[] = {
        {{"import", "GAME.pal", "-o", "OUT.PAL"}, game},
        {{"import", "GAME.pal", "-o", "OUT.PAL", "--format", "pal"}, game},
        {{"import", "COLOURS.txt", "-o", "OUT.PAL"}, eightTwoFour},
        {{"import", "COLOURS.act", "-o", "OUT.PAL"}, eightTwoFour},
        {{"import", "COLOURS.act", "-o", "OUT.PAL", "--format", "gpl"}, eightTwoFour},
    };
    for (const auto& [arguments, written] : cases) {
        const auto result = run(arguments);
        ASSERT_EQ(result.exitCode, 0) << arguments.join(' ').toStdString() << "\n"
                                      << result.err.toStdString();
        EXPECT_EQ(readBytes("OUT.PAL"), written) << arguments.join(' ').toStdString();
    }
    // The game palette read as an 8-bit table: each byte keeps its six high bits.
    ASSERT_EQ(run({"import", "GAME.pal", "-o", "OUT.PAL", "--format", "act"}).exitCode, 0);
    // 768 bytes fit a game palette and an 8-bit table alike. Left to itself import kept them
    // unchanged above, so the option alone causes the shift, such as 45 to 11.
    const QByteArray table = readBytes("OUT.PAL");
    ASSERT_EQ(table.size(), 768);
    for (int i = 0; i < 768; ++i)
        EXPECT_EQ(uint8_t(table[i]), uint8_t(game[i]) >> 2) << i;

    writeBytes("OUT.PAL", QByteArray(768, '\7')); // an earlier result, to be kept
    // One byte more than the 768-byte table and fewer than 772, with no text or picture signature,
    // so no reader can claim it.
    writeBytes("ODD.bin", QByteArray(769, '\1'));
    expectFileFailure({"import", "ODD.bin", "-o", "OUT.PAL"}, "ODD.bin",
                      "is not a palette Tintory can import: it is not a JASC palette, a GIMP "
                      "palette, a PNG picture, a 772-byte or 768-byte colour table.");
    // This same file imports without --format, so a format given outright must not fall back to
    // looking at the content.
    expectFileFailure({"import", "COLOURS.txt", "-o", "OUT.PAL", "--format", "gpl"}, "COLOURS.txt",
                      "its first line is not \"GIMP Palette\"");
    expectFileFailure({"import", "COLOURS.txt", "-o", "OUT.PAL", "--format", "pal"}, "COLOURS.txt",
                      "a game palette file is 768 bytes");
}

// No format is written over a game palette file by accident, through a link
// neither; the palette read is not replaced by its own export even forced.
TEST_F(InterchangeCommands, ExportKeepsAGamePaletteUnlessForced) {
    const QByteArray game = readBytes("IN.PAL");
    // LEVEL.PAL has the same bytes as IN.PAL but is a separate file, so the first refusals come
    // from what the target holds, not from its being the source.
    writeBytes("LEVEL.PAL", game);
    ASSERT_TRUE(QFile::link("LEVEL.PAL", file("LINK.PAL")));
    const struct {
        QString target;
        QStringList options;
    } cases[] = {
        {"LEVEL.PAL", {"--format", "jasc"}},
        {"LEVEL.PAL", {"--format", "gpl"}},
        {"LEVEL.PAL", {"--format", "act"}},
        {"LEVEL.PAL", {"--format", "png"}},
        {"LEVEL.PAL", {}}, // JASC by the extension .PAL
        {"LINK.PAL", {"--format", "act"}},
        {"LINK.PAL", {"--format", "png"}},
    };
    for (const auto& [target, options] : cases) {
        const std::string shown = (target + " " + options.join(' ')).toStdString();
        const QStringList before = files();
        const auto refused = run(QStringList{"export", "IN.PAL", "-o", target} + options);
        EXPECT_EQ(refused.exitCode, 1) << shown;
        EXPECT_EQ(refused.err.count('\n'), 1) << refused.err.toStdString();
        EXPECT_TRUE(refused.err.contains("\"" + target + "\" holds a game palette"))
            << refused.err.toStdString();
        EXPECT_TRUE(refused.err.contains("--force")) << refused.err.toStdString();
        // Checked for LINK.PAL too, since a write through the link would land in this file.
        EXPECT_EQ(readBytes("LEVEL.PAL"), game) << shown;
        EXPECT_EQ(files(), before) << shown;
    }

    // The palette read, under its own name or a link's, stays even with --force.
    for (const char* format : {"act", "png", "jasc"}) {
        // Both names lead to the file being read, so the refusal has to follow the link rather
        // than compare names.
        for (const char* target : {"LEVEL.PAL", "LINK.PAL"}) {
            const auto refused =
                run({"export", "LEVEL.PAL", "-o", target, "--format", format, "--force"});
            EXPECT_EQ(refused.exitCode, 1) << format << " " << target;
            EXPECT_TRUE(refused.err.contains("which the paint program's palette would replace"))
                << refused.err.toStdString();
            EXPECT_EQ(readBytes("LEVEL.PAL"), game) << format << " " << target;
        }
    }

    // The source is IN.PAL this time, so --force may replace LEVEL.PAL, and with no --format the
    // extension picks JASC.
    const auto forced = run({"export", "IN.PAL", "-o", "LEVEL.PAL", "--force"});
    ASSERT_EQ(forced.exitCode, 0) << forced.err.toStdString();
    EXPECT_TRUE(readBytes("LEVEL.PAL").startsWith("JASC-PAL\r\n"));
    ASSERT_EQ(run({"import", "LEVEL.PAL", "-o", "BACK.PAL"}).exitCode, 0);
    EXPECT_EQ(readBytes("BACK.PAL"), game);
}

// A paint program's .pal handed to a command that reads a game palette (or a
// colour map) is refused with the advice to import it; nothing is written.
TEST_F(InterchangeCommands, ATextPaletteIsNoGamePaletteToAnyCommand) {
    writeBytes("ASEPRITE.pal", "JASC-PAL\r\n0100\r\n1\r\n8 16 255\r\n");
    // A colour map of the usual 8320 bytes, so that the text palette is the only argument to
    // object to.
    writeBytes("C.CMP", PseudoRandomBytes(8320, 3));
    const QString advice =
        "ASEPRITE.pal is a JASC palette, not a game palette: use Import palette (tintory-cli "
        "import)";
    // The last row passes a good palette and map, so the refusal must come from the file given to
    // --against.
    const QStringList cases[] = {
        {"render", "ASEPRITE.pal", "-o", "OUT.png"},
        {"check", "ASEPRITE.pal", "C.CMP"},
        {"calc", "ASEPRITE.pal", "-o", "OUT.CMP"},
        {"desaturate", "ASEPRITE.pal", "-o", "OUT.PAL"},
        {"export", "ASEPRITE.pal", "-o", "OUT.gpl"},
        {"check", "IN.PAL", "C.CMP", "--against", "ASEPRITE.pal"},
    };
    for (const QStringList& arguments : cases)
        expectFileFailure(arguments, "ASEPRITE.pal", advice);
    expectFileFailure({"diff", "C.CMP", "ASEPRITE.pal"}, "ASEPRITE.pal",
                      "is a JASC palette, not a colour map");
}

// A format written under another format's extension is refused unless --force
// says so; then the option wins over the extension.
TEST_F(InterchangeCommands, TheFormatOptionWinsOverTheExtensionWhenForced) {
    const auto refused = run({"export", "IN.PAL", "-o", "table.gpl", "--format", "act"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("an Adobe colour table under the name of a GIMP palette"))
        << refused.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(file("table.gpl")));
    ASSERT_EQ(run({"export", "IN.PAL", "-o", "table.gpl", "--format", "act", "--force"}).exitCode,
              0);
    // The size tells the format here, as a colour table has no signature to look for.
    EXPECT_EQ(readBytes("table.gpl").size(), 772);
    // The extension .bin belongs to no palette format, so nothing conflicts and --force is not
    // needed.
    ASSERT_EQ(run({"export", "IN.PAL", "-o", "swatches.bin", "--format", "png"}).exitCode, 0);
    EXPECT_TRUE(readBytes("swatches.bin").startsWith("\x89PNG"));
}

TEST_F(InterchangeCommands, RefusedFilesFailWithOneLineAndWriteNothing) {
    QByteArray gimp = "GIMP Palette\n";
    // The 257th line, i = 256, repeats the first as 0 1 2. Only 256 colours differ, so the limit
    // must count lines, not distinct colours.
    for (int i = 0; i < 257; ++i)
        gimp += QByteArray::number(i % 256) + " 1 2\n";
    writeBytes("MANY.gpl", gimp);
    QImage picture(300, 1, QImage::Format_RGB32);
    // Red wraps at 256 and green then goes up: x = 255 gives (255, 0, 9) and x = 256 gives (0, 1,
    // 9), so all 300 pixels differ.
    for (int x = 0; x < 300; ++x)
        picture.setPixel(x, 0, qRgb(x % 256, x / 256, 9));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    writeBytes("MANY.png", png);
    // The first half keeps the PNG signature, so the file is still recognised as a picture and
    // fails for being incomplete.
    writeBytes("CUT.png", png.left(png.size() / 2));
    // The header promises two colours and one follows, hence the message "ends after 1".
    writeBytes("BROKEN.pal", "JASC-PAL\r\n0100\r\n2\r\n1 2 3\r\n");
    writeBytes("SHORT.PAL", QByteArray(700, '\0'));
    writeBytes("GOOD.gpl", "GIMP Palette\n1 2 3\n");
    writeBytes("OUT.PAL", QByteArray(768, '\7')); // an earlier result, to be kept

    expectFileFailure({"import", "MANY.gpl", "-o", "OUT.PAL"}, "MANY.gpl", "more than 256 colours");
    expectFileFailure({"import", "MANY.png", "-o", "OUT.PAL"}, "MANY.png", "more than 256 colours");
    expectFileFailure({"import", "CUT.png", "-o", "OUT.PAL"}, "CUT.png", "cut short");
    expectFileFailure({"import", "BROKEN.pal", "-o", "OUT.PAL"}, "BROKEN.pal", "ends after 1");
    expectFileFailure({"import", "NONE.act", "-o", "OUT.PAL"}, "NONE.act", "does not exist");
    // The input is good and the folder nowhere is never made, so the output path is what the error
    // must name.
    expectFileFailure({"import", "GOOD.gpl", "-o", "nowhere/OUT.PAL"}, "nowhere/OUT.PAL",
                      "Cannot write");
    expectFileFailure({"export", "SHORT.PAL", "-o", "OUT.gpl"}, "SHORT.PAL", "700 bytes");
    expectFileFailure({"export", "IN.PAL", "-o", "nowhere/OUT.png"}, "nowhere/OUT.png",
                      "Cannot write");
}

TEST_F(InterchangeCommands, UsageErrorsNameTheOptionAndWriteNothing) {
    // A.gpl and B.gpl are never created, yet exit code 2 is expected rather than the 1 of a file
    // error: arguments are judged before files are opened.
    const struct {
        QStringList arguments;
        const char* named;
    } cases[] = {
        {{"import", "IN.PAL"}, "-o OUT.PAL"},
        {{"import", "-o", "OUT.PAL"}, "missing arguments"},
        {{"import", "A.gpl", "B.gpl", "-o", "OUT.PAL"}, "unexpected argument 'B.gpl'"},
        {{"export", "IN.PAL", "--format", "gpl"}, "-o FILE"},
        {{"export", "IN.PAL", "-o", "OUT.gpl", "--format", "gif"}, "--format takes jasc, gpl"},
        {{"export", "IN.PAL", "-o", "OUT.bmp"}, "--format is required"},
        {{"import", "IN.PAL", "-o", "OUT.PAL", "--format", "bmp"},
         "--format takes jasc, gpl, act, png"},
    };
    for (const auto& c : cases) {
        const auto result = run(c.arguments);
        const std::string shown = c.arguments.join(' ').toStdString();
        EXPECT_EQ(result.exitCode, 2) << shown;
        EXPECT_TRUE(result.err.contains(c.named)) << shown << "\n" << result.err.toStdString();
        // Compared with a fixed list, not a snapshot, so a file left by an earlier row would fail
        // the later ones as well.
        EXPECT_EQ(files(), QStringList{"IN.PAL"}) << shown;
    }
}

} // namespace
} // namespace tintory
