// Every command that writes keeps a file's kind: a file named with another
// kind's extension, or an archive entry holding another kind, is refused
// unless --force is given, and every archive entry replaced is said on stderr.
#include "cli/CliTestSupport.h"
#include "document/archive/GobArchive.h"

#include <QImage>

namespace tintory {
namespace {

using testing::SixBitBytes;

// Runs the writing commands against loose files and against L.GOB, whose entries pair names and
// contents in the ways that matter: name and content of one kind, a level under a name of no known
// kind, and text of no known kind. One test expects a refusal and then repeats the command with
// --force; the others check what is written without it and what stderr says. Some tables build on
// the archive left by the case before, so the order of their rows counts.
const QByteArray kLevel = "LEV 2.1\nLEVELNAME SECBASE\n";

class OutputKinds : public testing::CliFixture {
protected:
    // The palette is 768 bytes, 256 entries of three, and the colour map 8320, the sizes the
    // commands expect. An ASSERT that fails here keeps the test's body from running without its
    // picture.
    void SetUp() override {
        CliFixture::SetUp();
        writeBytes("P.PAL", SixBitBytes(768, 4));
        writeBytes("C.CMP", QByteArray(8320, '\x20'));
        QImage picture(2, 2, QImage::Format_RGB32);
        picture.fill(qRgb(200, 30, 40));
        ASSERT_TRUE(picture.save(file("glow.png")));
        writeBytes("L.GOB", GobArchiveBytes(Level()));
    }
    // NOTES.DAT and SECBASE.LEV hold the same bytes. Under .LEV the name alone gives the kind
    // away; under .DAT it can be told from the content only. FREE.DAT gives no hint either way.
    static GobArchive Level() {
        return {{{"SECBASE.PAL", SixBitBytes(768, 9)},
                 {"SECBASE.LEV", kLevel},
                 {"NOTES.DAT", kLevel},
                 {"FREE.DAT", "free text"}}};
    }
    QByteArray entry(const QString& name) const {
        const GobRead read = ReadGobArchive(file("L.GOB"));
        EXPECT_TRUE(read.archive) << read.error.toStdString();
        // A negative index means there is no such entry. The result is then empty bytes, the same
        // as for an entry that holds nothing, so the checks below ask for a size or a content.
        const int at = read.archive ? read.archive->find(name) : -1;
        return at < 0 ? QByteArray() : read.archive->entries[at].bytes;
    }
};

// The cases and one of each family of command: palette, colour map,
// texture, picture, pair. Nothing is written, and --force writes each.
TEST_F(OutputKinds, AFileOfOneKindUnderAnotherKindsNameIsRefusedUnlessForced) {
    // The first five cases fail on the output's name, the last two on what the entry holds. In the
    // copy and swap cases one of the two outputs is acceptable, and the command is still refused
    // as a whole.
    const struct {
        QStringList arguments;
        QString said;
    } cases[] = {
        {{"texture", "make", "P.PAL", "glow.png", "-o", "L.GOB:SECBASE.PAL"},
         "a BM texture under the name of a game palette (.PAL)"},
        {{"calc", "P.PAL", "-o", "L.GOB:SECBASE.LEV"},
         "a colour map under the name of a level (.LEV)"},
        {{"texture", "make", "P.PAL", "glow.png", "-o", "X.png"},
         "a BM texture under the name of a PNG picture (.png)"},
        {{"tone", "P.PAL", "-o", "OUT.CMP"}, "a game palette under the name of a colour map"},
        {{"copy", "P.PAL", "C.CMP", "OUT.PAL", "OUT.GOB"},
         "a colour map under the name of a GOB archive"},
        {{"calc", "P.PAL", "-o", "L.GOB:NOTES.DAT"},
         "the entry holds a level, which a colour map would replace"},
        {{"swap", "P.PAL", "C.CMP", "L.GOB:NOTES.DAT", "OUT.CMP", "--entries", "40,41"},
         "the entry holds a level, which a game palette would replace"},
    };
    const QByteArray archive = readBytes("L.GOB");
    for (const auto& [arguments, said] : cases) {
        // expectFailure hands back the run, so the reason special to the case can be looked for
        // beside the ending common to all.
        const testing::CliRun refused =
            expectFailure(arguments, 1, "nothing was written (--force writes it all the same)");
        EXPECT_TRUE(refused.err.contains(said)) << refused.err.toStdString();
        EXPECT_EQ(readBytes("L.GOB"), archive) << arguments.join(' ').toStdString();
        // The same arguments with --force added must succeed, which shows that the kind was the
        // sole obstacle.
        const testing::CliRun forced = run(arguments + QStringList{"--force"});
        EXPECT_EQ(forced.exitCode, 0) << forced.err.toStdString();
        // Puts the archive back for the next case. Without this the forced calc would leave a
        // colour map in NOTES.DAT, and the swap after it would no longer find the level it has to
        // be refused for.
        writeBytes("L.GOB", archive);
    }
}

// A name of the kind written, one of no kind known, and an entry of no known
// content are written as before; an entry added is not a replacement.
TEST_F(OutputKinds, OutputsOfTheirOwnKindOrOfNoKnownKindAreWritten) {
    // The cases run on one archive without a reset, and the checks after the loop look at the sum
    // of them. SECBASE.PAL is replaced by a palette, its own kind, so that needs no --force.
    const QStringList cases[] = {
        {"calc", "P.PAL", "-o", "OUT.CMP"},
        {"calc", "P.PAL", "-o", "colormap.bin"},
        {"calc", "P.PAL", "-o", "NOEXT"},
        {"calc", "P.PAL", "-o", "L.GOB:FREE.DAT"},
        {"texture", "make", "P.PAL", "glow.png", "-o", "L.GOB:NEW.BM"},
        {"tone", "P.PAL", "-o", "L.GOB:SECBASE.PAL"},
    };
    for (const QStringList& arguments : cases) {
        const testing::CliRun written = run(arguments);
        EXPECT_EQ(written.exitCode, 0)
            << arguments.join(' ').toStdString() << written.err.toStdString();
    }
    // The nine bytes of text have given way to a whole colour map.
    EXPECT_EQ(entry("FREE.DAT").size(), 8320);
    EXPECT_TRUE(entry("NEW.BM").startsWith("BM"));
    // An entry no case named comes through three rewrites of the archive unchanged.
    EXPECT_EQ(entry("SECBASE.LEV"), kLevel);
}

TEST_F(OutputKinds, EveryReplacedEntryIsSaidAndAnAddedOneIsNot) {
    // Order matters here: NEW.CMP is added by one case and replaced by the next, GLOW.BM is made
    // before texture export reads it, and SWATCH.PNG is added before it is replaced. Archive and
    // entry are reported as typed, hence secbase.pal and ./L.GOB.
    const struct {
        QStringList arguments;
        QString said;
    } cases[] = {
        {{"tone", "P.PAL", "-o", "L.GOB:secbase.pal"}, "replaced secbase.pal in L.GOB\n"},
        {{"calc", "P.PAL", "-o", "L.GOB:NEW.CMP"}, ""},
        {{"calc", "P.PAL", "-o", "L.GOB:NEW.CMP"}, "replaced NEW.CMP in L.GOB\n"},
        {{"copy", "P.PAL", "C.CMP", "L.GOB:SECBASE.PAL", "L.GOB:NEW.CMP"},
         "replaced SECBASE.PAL in L.GOB\ntintory-cli copy: replaced NEW.CMP in L.GOB\n"},
        {{"texture", "make", "P.PAL", "glow.png", "-o", "L.GOB:GLOW.BM"}, ""},
        {{"swap", "P.PAL", "C.CMP", "./L.GOB:SECBASE.PAL", "OUT.CMP", "--entries", "40,41",
          "--textures", "L.GOB"},
         "replaced SECBASE.PAL in ./L.GOB\n"},
        {{"export", "P.PAL", "--format", "png", "-o", "L.GOB:SWATCH.PNG"}, ""},
        {{"texture", "export", "L.GOB:GLOW.BM", "P.PAL", "-o", "L.GOB:SWATCH.PNG"},
         "replaced SWATCH.PNG in L.GOB\n"},
    };
    for (const auto& [arguments, said] : cases) {
        const testing::CliRun written = run(arguments);
        // ASSERT, since later cases read or replace what earlier ones wrote.
        ASSERT_EQ(written.exitCode, 0) << written.err.toStdString();
        // The prefix of a message names the whole command, which is two words for texture:
        // "tintory-cli texture export: ".
        const QString command =
            arguments[0] == "texture" ? "texture " + arguments[1] : arguments[0];
        // Compares all of stderr, so an added entry must leave it empty. The prefix is put before
        // the first line only; the copy case, with two replacements, spells out the second one in
        // its own text.
        EXPECT_EQ(written.err, said.isEmpty() ? QString() : "tintory-cli " + command + ": " + said)
            << arguments.join(' ').toStdString();
    }
}

// --force lets a kind be written under another's name, never over an input.
TEST_F(OutputKinds, ForceNeverWritesOverAnInput) {
    writeBytes("B.PAL", SixBitBytes(768, 5));
    const QByteArray shared = readBytes("B.PAL");
    // A texture named B.PAL breaks two rules at once. --force lifts the one about the kind; B.PAL
    // is also read for --shared-with, and that refusal stands.
    expectFailure({"texture", "make", "P.PAL", "glow.png", "--shared-with", "B.PAL", "-o", "B.PAL",
                   "--force"},
                  1, "leads to the palette \"B.PAL\"");
    EXPECT_EQ(readBytes("B.PAL"), shared);
}

TEST_F(OutputKinds, ForceIsInTheHelpOfEveryCommandThatWrites) {
    // The list is written out by hand: a new command is covered once it is added here. The inner
    // braces hold the words of one command, two for texture.
    const QStringList commands[] = {{"calc"},
                                    {"tone"},
                                    {"copy"},
                                    {"swap"},
                                    {"export"},
                                    {"tail"},
                                    {"preview"},
                                    {"import"},
                                    {"texture", "make"},
                                    {"texture", "export"}};
    for (const QStringList& command : commands) {
        const testing::CliRun help = run(command + QStringList{"--help"});
        EXPECT_TRUE(help.out.contains("--force")) << command.join(' ').toStdString();
    }
}

} // namespace
} // namespace tintory
