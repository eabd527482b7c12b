// An output that would replace one of the command's own inputs with a file of
// another kind, or the archive an input was read from, is refused before
// anything is read or written; a file rewritten in place by its own kind is
// written as ever.
#include "cli/CliTestSupport.h"
#include "document/archive/GobArchive.h"
#include "document/formats/DocumentFiles.h"
#include "tools/picture/HeadlightRampEdit.h"

#include <QImage>
#include <map>
#include <unistd.h>

namespace tintory {
namespace {

using testing::PseudoRandomBytes;
using testing::SixBitBytes;

// Sets up one palette under three names, a colour map, an archive and some text and picture
// inputs, then runs commands whose output leads back to an input. The refusal test takes a
// snapshot of the folder with contents() before each run and compares it afterwards, so a file
// changed, added or lost is noticed whichever it is. The other test runs its cases one after
// another on the same files, each reading what the last one wrote.
class OutputOverInput : public testing::CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        writeBytes("T.PAL", SixBitBytes(768, 1));
        // Cells of any values, and a headlight ramp tail --from takes.
        const HeadlightRamp ramp = QuarterRamp();
        // The rows come first and the ramp last, as in a colour map file. Random bytes in the
        // ramp's place could make tail --from refuse the file for a reason that has nothing to do
        // with this test.
        writeBytes("C.CMP",
                   PseudoRandomBytes(kColorMapRowsSize, 2) +
                       QByteArray(reinterpret_cast<const char*>(ramp.data()), int(ramp.size())));
        writeBytes("LEVEL.GOB", GobArchiveBytes({{{"SECBASE.PAL", SixBitBytes(768, 3)},
                                                  {"SECBASE.CMP", PseudoRandomBytes(8320, 4)}}}));
        // A text palette of one colour, input for import.
        writeBytes("J.PAL", "JASC-PAL\r\n0100\r\n1\r\n8 16 255\r\n");
        // 128 values, as many as a headlight ramp has, for tail --values.
        writeBytes("R.TXT", QByteArray("0 ").repeated(128));
        QImage picture(2, 2, QImage::Format_RGB32);
        picture.fill(qRgb(10, 20, 30));
        ASSERT_TRUE(picture.save(file("PIC.png")));
        // The target is relative and is resolved from the link's own folder, so it leads to the
        // T.PAL beside it.
        ASSERT_TRUE(QFile::link("T.PAL", file("LINK.PAL")));
        // A hard link is a second name with no path to follow back. To see that HARD.PAL is T.PAL
        // the command has to compare the files themselves, not their resolved names.
        ASSERT_EQ(::link(QFile::encodeName(file("T.PAL")).constData(),
                         QFile::encodeName(file("HARD.PAL")).constData()),
                  0);
    }

    std::map<QString, QByteArray> contents() const {
        std::map<QString, QByteArray> all;
        // Links are read through, so a write to T.PAL would show under its other names too.
        for (const QString& name : files())
            all[name] = readBytes(name);
        return all;
    }
};

TEST_F(OutputOverInput, AnOutputOfAnotherKindOverAnInputIsRefused) {
    // Pictures are named .png: these names lead to the inputs through links.
    for (const auto& [link, target] :
         {std::pair{"C.png", "C.CMP"}, {"T.png", "T.PAL"}, {"LEVEL.png", "LEVEL.GOB"}})
        ASSERT_TRUE(QFile::link(target, file(link)));
    // Messages name the input as typed: with LINK.PAL read and T.PAL written, it is "LINK.PAL"
    // that is reported. The swap case crosses its two outputs, so each would land on the other
    // kind's input. The last case carries --force, which does not lift this refusal.
    const struct {
        QStringList arguments;
        QString named;
    } cases[] = {
        {{"calc", "LEVEL.GOB:SECBASE.PAL", "-o", "LEVEL.GOB"}, "replace the whole archive"},
        {{"desaturate", "LEVEL.GOB:SECBASE.PAL", "-o", "LEVEL.GOB"}, "replace the whole archive"},
        {{"render", "LEVEL.GOB:SECBASE.PAL", "LEVEL.GOB:SECBASE.CMP", "-o", "LEVEL.png"},
         "replace the whole archive"},
        {{"calc", "T.PAL", "-o", "T.PAL"}, "the palette \"T.PAL\""},
        {{"calc", "T.PAL", "-o", "LINK.PAL"}, "the palette \"T.PAL\""},
        {{"calc", "T.PAL", "-o", "HARD.PAL"}, "the palette \"T.PAL\""},
        {{"calc", "LINK.PAL", "C.CMP", "-o", "T.PAL"}, "the palette \"LINK.PAL\""},
        {{"filter", "T.PAL", "C.CMP", "-o", "T.PAL"}, "which the colour map would replace"},
        {{"haze", "T.PAL", "C.CMP", "-o", "T.PAL"}, "which the colour map would replace"},
        {{"tail", "C.CMP", "--values", "R.TXT", "-o", "R.TXT"}, "headlight ramp values"},
        {{"swap", "T.PAL", "C.CMP", "C.CMP", "T.PAL", "--entries", "40,41"}, "the colour map"},
        {{"copy", "T.PAL", "C.CMP", "C.CMP", "O.CMP"}, "the colour map \"C.CMP\""},
        {{"render", "T.PAL", "C.CMP", "-o", "C.png"}, "which the picture would replace"},
        {{"preview", "T.PAL", "C.CMP", "PIC.png", "-o", "T.png"}, "the palette \"T.PAL\""},
        {{"import", "J.PAL", "-o", "J.PAL"}, "paint program's palette \"J.PAL\""},
        {{"export", "T.PAL", "-o", "LINK.PAL", "--format", "act", "--force"},
         "paint program's palette would replace"},
    };
    for (const auto& c : cases) {
        // Taken anew for each case, so a failure is blamed on the arguments that caused it.
        const auto before = contents();
        const auto result = expectFailure(c.arguments, 1, c.named);
        // One line: the refusal comes alone, with no second complaint from a later step.
        EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains("nothing was written")) << result.err.toStdString();
        // EXPECT_TRUE on the comparison, so a failure prints the arguments and not the bytes of
        // every file.
        EXPECT_TRUE(contents() == before) << c.arguments.join(' ').toStdString();
    }
}

TEST_F(OutputOverInput, AFileRewrittenInPlaceByItsOwnKindIsWritten) {
    // tail takes the ramp from the very file it writes, and copy writes both of its inputs onto
    // themselves. An entry of the archive an input came from is allowed as output, even a
    // different entry, because the rest of the archive is kept; only the bare name LEVEL.GOB would
    // lose it.
    const QStringList cases[] = {
        {"desaturate", "T.PAL", "-o", "T.PAL"},
        {"desaturate", "LINK.PAL", "-o", "HARD.PAL"},
        {"calc", "T.PAL", "C.CMP", "-o", "C.CMP"},
        {"tail", "C.CMP", "--from", "C.CMP", "-o", "C.CMP"},
        {"copy", "T.PAL", "C.CMP", "T.PAL", "C.CMP"},
        {"desaturate", "LEVEL.GOB:SECBASE.PAL", "-o", "LEVEL.GOB:secbase.pal"},
        {"calc", "LEVEL.GOB:SECBASE.PAL", "-o", "LEVEL.GOB:SECBASE.CMP"},
        {"preview", "T.PAL", "C.CMP", "PIC.png", "-o", "PIC.png", "--light", "31"},
    };
    for (const QStringList& arguments : cases) {
        const auto result = run(arguments);
        EXPECT_EQ(result.exitCode, 0) << arguments.join(' ').toStdString() << "\n"
                                      << result.err.toStdString();
    }
    // Still two: secbase.pal went into SECBASE.PAL and did not become a third entry beside it.
    EXPECT_EQ(ReadGobArchive(file("LEVEL.GOB")).archive->entries.size(), 2);
}

} // namespace
} // namespace tintory
