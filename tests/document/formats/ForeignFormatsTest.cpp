// A file that is plainly of another format, handed over as a game palette or
// colour map (a paint program's .pal, a picture, an archive, a texture), is
// refused with advice; any other file is read as ever, however odd its bytes.
#include "document/formats/ForeignFormats.h"
#include "document/DocumentTestSupport.h"
#include "document/archive/GobArchive.h"
#include "document/formats/DocumentFiles.h"
#include "document/model/DocumentState.h"

namespace tintory {
namespace {

// `start` followed by filler up to `size` bytes, as long as a real file of its
// kind would be and longer than a game palette or colour map.
QByteArray FileStarting(const QByteArray& start, int size) {
    return start + QByteArray(std::max(0, size - int(start.size())), '\x20');
}

const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);

class ForeignFormats : public testing::TemporaryWorkingFolder {};

TEST_F(ForeignFormats, APlainlyForeignFileIsNoGamePaletteNorColourMap) {
    const struct {
        const char* name;
        QByteArray bytes;
        const char* said;
    } cases[] = {
        {"ASEPRITE.PAL", FileStarting("JASC-PAL\r\n0100\r\n256\r\n", 4000),
         "ASEPRITE.PAL is a JASC palette, not %1: use Import palette (tintory-cli import)"},
        {"SMALL.PAL", "JASC-PAL\n0100\n1\n1 2 3\n",
         "SMALL.PAL is a JASC palette, not %1: use Import palette (tintory-cli import)"},
        {"GIMP.PAL", FileStarting("GIMP Palette\nName: x\n", 9000),
         "GIMP.PAL is a GIMP palette, not %1: use Import palette (tintory-cli import)"},
        {"PICTURE.PAL", FileStarting(kPngSignature, 9000),
         "PICTURE.PAL is a PNG picture, not %1: use Import palette (tintory-cli import)"},
        {"LEVEL.PAL", GobArchiveBytes({{{"X.PAL", QByteArray(9000, '\1')}}}),
         "LEVEL.PAL is a GOB archive, not %1: name one of its entries as ARCHIVE:NAME"},
        {"WALL.PAL", FileStarting(QByteArray("BM\x20\x1e\x40\0\x40\0", 8), 9000),
         "WALL.PAL is a BM texture, not %1: preview it in the light preview"},
    };
    for (const auto& c : cases) {
        writeBytes(file(c.name), c.bytes);
        const PaletteRead palette = ReadPaletteFile(file(c.name));
        EXPECT_FALSE(palette.palette) << c.name;
        EXPECT_TRUE(palette.error.startsWith(QString(c.said).arg("a game palette")))
            << palette.error.toStdString();
        const ColorMapRead colorMap = ReadColorMapFile(file(c.name));
        EXPECT_FALSE(colorMap.colorMap) << c.name;
        EXPECT_TRUE(colorMap.error.startsWith(QString(c.said).arg("a colour map")))
            << colorMap.error.toStdString();
    }

    // The editor's Open goes through LoadDocument: the document stays as it was.
    writeBytes(file("GAME.CMP"), QByteArray(kColorMapFileSize, '\2'));
    GlobalModule state;
    ResetDocument(state);
    const GlobalModule before = state;
    const FileError refused = LoadDocument(state, path(), "ASEPRITE.PAL", path(), "GAME.CMP");
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->contains("is a JASC palette")) << refused->toStdString();
    EXPECT_EQ(state.PaletteFileName, before.PaletteFileName);
    EXPECT_EQ(state.Palette.entries, before.Palette.entries);
}

// Game files carry no signature: a palette of small bytes, one with bytes
// above 63 and one of letters that only resemble a signature are read byte
// for byte, and a file too short is still called short.
TEST_F(ForeignFormats, AnyOtherFileIsReadAsItAlwaysWas) {
    const QByteArray letters = FileStarting("JASC-PALETTE", 768);
    const QByteArray high = FileStarting(QByteArray("\xff\x89PNG", 4), 768);
    const QByteArray counting = testing::CountingBytes(768);
    for (const QByteArray& bytes : {letters, high, counting}) {
        writeBytes(file("ODD.PAL"), bytes);
        const PaletteRead read = ReadPaletteFile(file("ODD.PAL"));
        ASSERT_TRUE(read.palette) << read.error.toStdString();
        for (int i = 0; i < 768; ++i)
            EXPECT_EQ(read.palette->entries[i / 3][i % 3], 4 * uint8_t(bytes[i])) << i;
    }
    writeBytes(file("SHORT.PAL"), QByteArray(700, '\1'));
    EXPECT_TRUE(ReadPaletteFile(file("SHORT.PAL")).error.contains("shorter than the 768 bytes"));
}

} // namespace
} // namespace tintory
