/*
 * Tests import and export of palettes as JASC text, GIMP text, Adobe table, indexed PNG and the
 * game's own 768-byte file, and the hex colour text. Three scales meet here: a game file byte runs
 * 0..63, a Palette holds four times that byte, and the other formats hold 8-bit values. Export
 * widens 63 to 255 and import keeps the six high bits, so a file value survives the round trip.
 * Most tests write bytes into the fixture's temporary folder, import them through imported(),
 * which lets the content decide the format, and compare entries on the Palette's scale. Small PNG
 * builders supply pictures that QImage would not write as needed.
 */
#include "document/formats/PaletteInterchange.h"
#include "document/DocumentTestSupport.h"
#include "document/formats/InterchangeColors.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QtEndian>
#include <algorithm>

namespace tintory {
namespace {

// A palette file in which each channel takes every value 0..63: red counts up,
// green climbs every fourth entry, blue jumps by 37.
QByteArray EveryFileValuePaletteBytes() {
    // The later expectations rest on these formulas: entry 0 is 0, 0, 11 and entry 1 is 1, 0, 48,
    // which a Palette holds as 0, 0, 44 and 4, 0, 192. Since 37 is odd, blue passes through all 64
    // values before it repeats.
    QByteArray bytes(kPaletteFileSize, '\0');
    for (int c = 0; c < kPaletteSize; ++c) {
        bytes[3 * c] = char(c % 64);
        bytes[3 * c + 1] = char(c / 4);
        bytes[3 * c + 2] = char((37 * c + 11) % 64);
    }
    return bytes;
}

QByteArray PngBytes(const QImage& picture) {
    QByteArray bytes;
    // The buffer writes straight into bytes, so the array must outlive it and is complete once
    // save returns.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// A PNG chunk: length, type, data and the CRC-32 of type and data.
QByteArray PngChunk(const QByteArray& type, const QByteArray& data) {
    // The checksum covers the type and the data but not the length, so these two are joined first
    // and the length is added afterwards.
    const QByteArray typed = type + data;
    // The register starts with all bits set and is complemented when stored below; a reader that
    // checks the CRC would reject the chunk if either step were left out.
    uint32_t crc = 0xffffffffu;
    for (const char byte : typed) {
        crc ^= uint8_t(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    QByteArray chunk(4, '\0');
    // The length counts the data alone: an IEND chunk with no data has length 0 though it takes 12
    // bytes in the file. PNG stores its numbers with the high byte first, whatever the machine's
    // own order.
    qToBigEndian(uint32_t(data.size()), chunk.data());
    QByteArray trailer(4, '\0');
    qToBigEndian(~crc, trailer.data());
    return chunk + typed + trailer;
}

// The signature and header of a PNG picture of the given size and colour type.
QByteArray PngStart(uint32_t width, uint32_t height, char bitDepth, char colorType) {
    // Width takes bytes 0..3, height 4..7, then bit depth and colour type. The last three bytes
    // stay zero: standard compression, standard filtering, no interlacing.
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = bitDepth;
    header[9] = colorType;
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header);
}

// One row of four grey pixels 0x00, 0x11, 0x22, 0x33 stored in 4 bits each, a
// picture that Qt reads as indexed with a made-up table of 16 greys.
QByteArray FourBitGreyPng() {
    // The explicit length is needed because the row begins with a zero byte, at which a plain C
    // string would end.
    const QByteArray row("\x00\x01\x23", 3); // filter byte, then two pixels a byte
    // qCompress puts a 4-byte length of its own before the zlib stream. PNG wants the bare stream,
    // so mid(4) cuts that prefix off.
    return PngStart(4, 1, 4, 0) + PngChunk("IDAT", qCompress(row).mid(4)) + PngChunk("IEND", {});
}

// Pixels are given row by row, and the vector must hold at least width * height of them. With
// width 3, pixel 4 lands at x 1, y 1.
QImage RgbPicture(int width, int height, const std::vector<QRgb>& pixels) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int i = 0; i < width * height; ++i)
        picture.setPixel(i % width, i / width, pixels[i]);
    return picture;
}

// Expected values are on the Palette's scale, four times the file byte: a channel of 63 in a game
// file is expected as 252.
void ExpectEntry(const Palette& palette, int entry, int red, int green, int blue) {
    EXPECT_EQ(palette(entry, Red), red) << "entry " << entry;
    EXPECT_EQ(palette(entry, Green), green) << "entry " << entry;
    EXPECT_EQ(palette(entry, Blue), blue) << "entry " << entry;
}

// Checks that nothing was put in the entries past the last imported colour. A first of 256 checks
// nothing, which the table of formats uses for files that fill the palette.
void ExpectBlackFrom(const Palette& palette, int first) {
    for (int c = first; c < kPaletteSize; ++c)
        ExpectEntry(palette, c, 0, 0, 0);
}

class PaletteInterchange : public testing::TemporaryWorkingFolder {
protected:
    // Imports with no format given. A refusal is recorded as a failure together with its message,
    // and an all-black palette is returned so that the calling test can go on; an ASSERT cannot be
    // used here, as it returns without a value.
    Palette imported(const QString& name) const {
        const PaletteRead read = ImportPalette(file(name));
        EXPECT_TRUE(read.palette) << read.error.toStdString();
        return read.palette.value_or(Palette{});
    }
};

// A dark palette: every byte 0..15, so its 8-bit table holds only bytes up
// to 60 and could pass for a game palette file were it not for its length.
QByteArray DarkPaletteBytes() {
    QByteArray bytes(kPaletteFileSize, '\0');
    // As 7 and 16 share no factor, any 16 bytes in a row take all the values 0..15. The largest,
    // 15, widens to 60, still below 64.
    for (int i = 0; i < kPaletteFileSize; ++i)
        bytes[i] = char((7 * i + 3) % 16);
    return bytes;
}

// Each format is written as the call says whatever the name's extension, and
// read back by its content, byte for byte, bright palettes and dark ones.
TEST_F(PaletteInterchange, ExportThenImportGivesBackEveryByteInEveryFormatUnderAnyName) {
    // The all-zero palette is the extreme dark case: its 8-bit colours are zero as well, so no
    // byte value in the colours can help to tell the formats apart.
    const QByteArray palettes[] = {EveryFileValuePaletteBytes(), DarkPaletteBytes(),
                                   QByteArray(kPaletteFileSize, '\0')};
    for (const QByteArray& bytes : palettes) {
        writeBytes(file("IN.PAL"), bytes);
        // The palette to export is itself read from a file, so the bytes written back at the end
        // can be compared with the bytes that were put in.
        const PaletteRead original = ReadPaletteFile(file("IN.PAL"));
        ASSERT_TRUE(original.palette);
        const struct {
            PaletteFormat format;
            const char* name;
            QByteArray starts;
            int size; // 0: any
        } cases[] = {
            {PaletteFormat::Jasc, "jasc.txt", "JASC-PAL\r\n", 0},
            {PaletteFormat::Jasc, "jasc.pal", "JASC-PAL\r\n", 0},
            {PaletteFormat::Gimp, "gimp.act", "GIMP Palette\n", 0},
            {PaletteFormat::Act, "table.png", {}, 772},
            {PaletteFormat::Png, "picture.pal", "\x89PNG", 0},
            {PaletteFormat::Game, "game.gpl", bytes, 768},
        };
        for (const auto& c : cases) {
            // The address difference is the palette's index, 0 to 2, so a failure message says
            // which of the three it was.
            const std::string shown =
                c.name + std::string(" of palette ") + std::to_string(&bytes - palettes);
            // The format must be passed here because most of the names contradict it: gimp.act is
            // to hold GIMP text and table.png an Adobe table.
            const ExportResult exported = ExportPalette(file(c.name), *original.palette, c.format);
            ASSERT_FALSE(exported.error) << shown;
            EXPECT_EQ(exported.clippedChannels, 0) << shown;
            const QByteArray written = readBytes(file(c.name));
            EXPECT_TRUE(written.startsWith(c.starts)) << shown;
            if (c.size) {
                EXPECT_EQ(written.size(), c.size) << shown;
            }
            // Writing the import back as a game palette brings it to file bytes again. For example
            // 32 is held as 128, exported as 130, imported as 128 and written as 32.
            ASSERT_FALSE(WritePaletteFile(file("BACK.PAL"), imported(c.name)));
            EXPECT_EQ(readBytes(file("BACK.PAL")), bytes) << shown;
        }
    }
}

// The name says nothing: a game palette named .pal is the game's, a text or a
// picture under any name is read as what it is, and 768 bytes with one above
// 63 are an 8-bit colour table.
TEST_F(PaletteInterchange, ImportTellsTheFormatByTheContent) {
    QByteArray game = EveryFileValuePaletteBytes();
    QByteArray eightBit(768, '\x80');
    // The first byte is just past the limit of 63. Read as an 8-bit value, 64 keeps its high bits
    // and stays 64; read as a game byte it would have become 256.
    eightBit[0] = char(64);
    QByteArray counted(772, '\x10');
    // The last four bytes are two big-endian numbers: one colour in use, then 0xffff. Entry 1 must
    // therefore come out black although its bytes in the table are 0x10 like the rest.
    counted.replace(768, 4, QByteArray("\x00\x01\xff\xff", 4));
    QImage indexed(1, 1, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(200, 100, 48)});
    indexed.fill(0);

    // The names are chosen to mislead: JASC text is called .txt, GIMP text .act and a PNG .pal. A
    // text value of 255 is expected as 252, its two low bits being dropped.
    const struct {
        const char* name;
        QByteArray bytes;
        std::array<int, 3> entry0, entry1;
        int blackFrom; // 256: no black run is checked
    } cases[] = {
        {"LEVEL.pal", game, {0, 0, 44}, {4, 0, 192}, 256},
        {"colours.txt",
         "JASC-PAL\r\n0100\r\n2\r\n8 16 24\r\n255 0 4\r\n",
         {8, 16, 24},
         {252, 0, 4},
         2},
        {"colours.act", "GIMP Palette\nName: x\n8 16 24\n255 0 4\n", {8, 16, 24}, {252, 0, 4}, 2},
        {"picture.pal", PngBytes(indexed), {200, 100, 48}, {0, 0, 0}, 1},
        {"high.pal", eightBit, {64, 128, 128}, {128, 128, 128}, 256},
        {"counted.bin", counted, {16, 16, 16}, {0, 0, 0}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(file(c.name), c.bytes);
        const Palette palette = imported(c.name);
        ExpectEntry(palette, 0, c.entry0[0], c.entry0[1], c.entry0[2]);
        ExpectEntry(palette, 1, c.entry1[0], c.entry1[1], c.entry1[2]);
        ExpectBlackFrom(palette, c.blackFrom);
    }
    // The game palette comes in byte for byte, as opening it does.
    const PaletteRead opened = ReadPaletteFile(file("LEVEL.pal"));
    ASSERT_TRUE(opened.palette);
    EXPECT_EQ(imported("LEVEL.pal"), *opened.palette);
}

// A format given outright is the only one tried, and its own refusal is given.
TEST_F(PaletteInterchange, AGivenFormatIsTheOnlyOneTried) {
    // By content these 768 bytes, none above 63, would be a game palette with channels of 252.
    // Naming the Adobe format makes them 8-bit values instead, which is why 60 is expected.
    writeBytes(file("game.pal"), QByteArray(768, '\x3f'));
    const PaletteRead table = ImportPalette(file("game.pal"), PaletteFormat::Act);
    ASSERT_TRUE(table.palette) << table.error.toStdString();
    ExpectEntry(*table.palette, 255, 60, 60, 60); // 8-bit 63 keeps its six high bits: 15

    QByteArray high(768, '\x3f');
    // The reverse case: by content the 200 would make this an 8-bit table, yet as a game palette
    // it is taken as a file byte and matches what ReadPaletteFile gives.
    high[0] = char(200);
    writeBytes(file("high.act"), high);
    const PaletteRead game = ImportPalette(file("high.act"), PaletteFormat::Game);
    ASSERT_TRUE(game.palette) << game.error.toStdString();
    EXPECT_EQ(game.palette, ReadPaletteFile(file("high.act")).palette); // 200 kept as 800

    // This file is a valid JASC palette, so the three refusals of it below show that a given
    // format is not dropped in favour of one that would fit.
    writeBytes(file("jasc.gpl"), "JASC-PAL\n0100\n1\n1 2 3\n");
    const struct {
        const char* name;
        PaletteFormat format;
        const char* reason;
    } refusals[] = {
        {"jasc.gpl", PaletteFormat::Gimp, "its first line is not \"GIMP Palette\""},
        {"jasc.gpl", PaletteFormat::Png, "it is not a PNG picture"},
        {"jasc.gpl", PaletteFormat::Game, "bytes long; a game palette file is 768 bytes"},
        {"game.pal", PaletteFormat::Jasc, "its first line is not \"JASC-PAL\""},
    };
    for (const auto& c : refusals) {
        const PaletteRead read = ImportPalette(file(c.name), c.format);
        EXPECT_FALSE(read.palette) << c.reason;
        // With a format given, the message opens with these words and the format's own reason.
        // With none given, it opens with the quoted path and lists what was tried.
        EXPECT_EQ(read.error.left(10), "Cannot imp") << read.error.toStdString();
        EXPECT_TRUE(read.error.contains(file(c.name))) << read.error.toStdString();
        EXPECT_TRUE(read.error.contains(c.reason)) << read.error.toStdString();
    }
}

TEST_F(PaletteInterchange, AFileOfNoFormatIsRefusedWithWhatWasTried) {
    // Each case just misses a format: one letter or its case in a signature, one byte in a length,
    // or a PNG signature that is present but starts four bytes into the file.
    const QByteArray cases[] = {
        "JASC-PAI\n0100\n1\n0 0 0\n", // not quite either signature
        "GIMP palette\n0 0 0\n",
        "not a picture at all",
        QByteArray(500, '\0'),
        QByteArray(769, '\x3f'), // a game palette and one byte more
        QByteArray(4, '\0') + QByteArray("\x89PNG\r\n\x1a\n", 8),
    };
    for (const QByteArray& bytes : cases) {
        writeBytes(file("odd.pal"), bytes);
        const PaletteRead read = ImportPalette(file("odd.pal"));
        EXPECT_FALSE(read.palette) << bytes.left(12).toStdString();
        EXPECT_EQ(read.error, "\"" + file("odd.pal") +
                                  "\" is not a palette Tintory can import: it is not a JASC "
                                  "palette, a GIMP palette, a PNG picture, a 772-byte or 768-byte "
                                  "colour table.");
    }
}

TEST_F(PaletteInterchange, SixBitValuesAreWidenedSoThatSixtyThreeBecomes255) {
    Palette palette;
    // These are file bytes; the loop below multiplies them by 4 to get the Palette's scale, so 200
    // is stored as 800.
    const int fileValues[][3] = {{0, 1, 63}, {32, 16, 62}, {200, 63, 2}}; // 200: no 8-bit value
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < kChannelCount; ++k)
            palette(c, k) = int16_t(4 * fileValues[c][k]);
    // The expected numbers fit v * 4 + v / 16 in whole numbers: 32 gives 128 + 2 = 130, 16 gives
    // 64 + 1 = 65 and 62 gives 248 + 3 = 251. The 200 has no such value and becomes 255.
    const QByteArray widened[] = {"0 4 255", "130 65 251", "255 255 8"};

    const ExportResult jascResult = ExportPalette(file("w.pal"), palette);
    ASSERT_FALSE(jascResult.error);
    // A 63 also becomes 255 but is not counted, since importing that 255 gives 63 again. The count
    // is of channels whose value is lost.
    EXPECT_EQ(jascResult.clippedChannels, 1); // the 200
    const QList<QByteArray> jasc = readBytes(file("w.pal")).split('\n');
    // Three header lines, 256 colours, and the empty piece that split leaves after the final
    // newline. Each line keeps its carriage return, as the split is at the line feed alone.
    ASSERT_EQ(jasc.size(), 3 + 256 + 1);
    EXPECT_EQ(jasc[0], "JASC-PAL\r");
    EXPECT_EQ(jasc[1], "0100\r");
    EXPECT_EQ(jasc[2], "256\r");
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(jasc[3 + c], widened[c] + "\r");
    EXPECT_EQ(jasc[3 + 255], "0 0 0\r");

    ASSERT_FALSE(ExportPalette(file("w.gpl"), palette).error);
    const QByteArray gimp = readBytes(file("w.gpl"));
    // The palette's name inside the file is the file's name without folder or extension.
    EXPECT_TRUE(gimp.startsWith("GIMP Palette\nName: w\nColumns: 16\n")) << gimp.left(60).data();
    // Channels are padded to three places, hence the two spaces before 65, and a tab separates the
    // colour's label, which counts from 0.
    EXPECT_TRUE(gimp.contains("\n130  65 251\tIndex 1\n"));

    ASSERT_FALSE(ExportPalette(file("w.act"), palette).error);
    const QByteArray act = readBytes(file("w.act"));
    ASSERT_EQ(act.size(), 772);
    // The same three entries as raw bytes: 0x82, 0x41, 0xfb are 130, 65, 251. The length is
    // spelled out because the first byte is zero.
    EXPECT_EQ(act.left(9), QByteArray("\x00\x04\xff\x82\x41\xfb\xff\xff\x08", 9));
    // 256 colours, no transparent index.
    EXPECT_EQ(act.right(4), QByteArray("\x01\x00\xff\xff", 4));

    ASSERT_FALSE(ExportPalette(file("w.png"), palette).error);
    const QImage png(file("w.png"));
    // The picture must stay indexed with all 256 entries, though this palette has just four
    // different colours. Entries merged or dropped as duplicates would change the numbering that
    // the game uses.
    ASSERT_EQ(png.format(), QImage::Format_Indexed8);
    EXPECT_EQ(png.colorTable().size(), 256);
    EXPECT_EQ(png.color(1), qRgb(130, 65, 251));
    EXPECT_EQ(png.color(2), qRgb(255, 255, 8));
}

// Bytes above 63 cannot travel in 8 bits: each is written as 255 and counted,
// while the 253..255 that tools give are the 63 that the palette file holds.
TEST_F(PaletteInterchange, BytesAbove63AreWrittenAs255AndCounted) {
    QByteArray bytes(kPaletteFileSize, '\0');
    // Three of these six are above 63: the 64, the 255 and the 100. The 63 and the 62 on either
    // side show that values within the limit are not counted.
    const char fileBytes[] = {64, 63, char(255), 0, 100, 62};
    std::copy(std::begin(fileBytes), std::end(fileBytes), bytes.begin());
    writeBytes(file("HIGH.PAL"), bytes);
    const PaletteRead read = ReadPaletteFile(file("HIGH.PAL"));
    ASSERT_TRUE(read.palette) << read.error.toStdString();
    Palette palette = *read.palette;
    // These are values on the Palette's scale, not file bytes. All three fall to 63 when divided
    // by 4, so they add nothing to the count and come back as 252.
    palette.entries[2] = {253, 254, 255}; // as add tone leaves them
    for (const PaletteFormatInfo& format : PaletteFormats()) {
        const QString name = QString("high%1").arg(format.extension);
        const ExportResult exported = ExportPalette(file(name), palette, format.format);
        ASSERT_FALSE(exported.error) << format.name;
        // Two clipped channels come from entry 0 and one from entry 1. After the round trip the
        // 100 is 252, the same as a true 63, while the 62 comes back as 248.
        EXPECT_EQ(exported.clippedChannels, 3) << format.name;
        const Palette back = imported(name);
        ExpectEntry(back, 0, 252, 252, 252);
        ExpectEntry(back, 1, 0, 252, 248);
        ExpectEntry(back, 2, 252, 252, 252);
        ExpectBlackFrom(back, 3);
    }
}

TEST_F(PaletteInterchange, TheWarningCountsTheChannelsAndNamesTheFormat) {
    // A count of zero gives an empty text, so there is nothing to show. Noun and verb follow the
    // count: one value "was" written, several "were".
    EXPECT_EQ(ClippedChannelsWarning(0, PaletteFormat::Gimp), QString());
    EXPECT_EQ(ClippedChannelsWarning(1, PaletteFormat::Act),
              "1 channel value above 63 cannot be stored in this format (Adobe colour table) "
              "and was written as 255.");
    EXPECT_EQ(ClippedChannelsWarning(768, PaletteFormat::Gimp),
              "768 channel values above 63 cannot be stored in this format (GIMP palette) and "
              "were written as 255.");
}

TEST_F(PaletteInterchange, ThePngIsA16By16GridOfSwatchesInReadingOrder) {
    Palette palette;
    // The reds repeat after 64 entries, so entries 0, 64, 128 and 192 share one colour. That is
    // why the probes below compare pixel indices: colours could not tell these swatches apart.
    for (int c = 0; c < kPaletteSize; ++c)
        palette(c, Red) = int16_t(4 * (c % 64));
    ASSERT_FALSE(ExportPalette(file("grid.png"), palette).error);
    const QByteArray bytes = readBytes(file("grid.png"));
    // Byte 25 is the colour type: 8 bytes of signature, 4 of length, 4 of chunk type, then offset
    // 9 in the header. The value 3 means indexed colour.
    EXPECT_EQ(bytes[25], 3) << "the PNG header names its own colour table";
    const QImage png(file("grid.png"));
    ASSERT_EQ(png.size(), QSize(256, 256));
    // A pixel's entry is x / 16 + 16 * (y / 16). The probe at 87, 57 gives 5 + 16 * 3 = 53, and
    // 15, 15 against 16, 0 checks the edge between two swatches.
    const struct {
        int x, y, entry;
    } probes[] = {{0, 0, 0},      {15, 15, 0}, {16, 0, 1},
                  {255, 0, 15},   {0, 16, 16}, {5 * 16 + 7, 3 * 16 + 9, 53},
                  {255, 255, 255}};
    for (const auto& p : probes)
        EXPECT_EQ(png.pixelIndex(p.x, p.y), p.entry) << p.x << "," << p.y;
}

TEST_F(PaletteInterchange, EightBitChannelsKeepTheirSixHighBits) {
    // Each channel is rounded down to a multiple of 4, not to the nearest one: 7 gives 4, 3 gives
    // 0 and 251 gives 248.
    writeBytes(file("bits.gpl"), "GIMP Palette\n255 254 253\n130 7 3\n4 252 251\n");
    const Palette palette = imported("bits.gpl");
    ExpectEntry(palette, 0, 252, 252, 252);
    ExpectEntry(palette, 1, 128, 4, 0);
    ExpectEntry(palette, 2, 4, 252, 248);
}

TEST_F(PaletteInterchange, FilesAsPaintProgramsWriteThemAreRead) {
    // The third colour has leading, doubled and trailing spaces and a tab, and an empty line
    // follows the last colour. All of that is accepted, whereas a further line with numbers on it
    // is refused in the test of refusals.
    writeBytes(file("psp.PAL"),
               "JASC-PAL\r\n0100\r\n3\r\n255 0 0\r\n0 128 0\r\n 0  0\t255 \r\n\r\n");
    const Palette jasc = imported("psp.PAL");
    ExpectEntry(jasc, 0, 252, 0, 0);
    ExpectEntry(jasc, 1, 0, 128, 0);
    ExpectEntry(jasc, 2, 0, 0, 252);
    ExpectBlackFrom(jasc, 3);

    // Header lines, comments and the empty line take no entry, so white is entry 1 although a
    // blank line stands before it. A colour may carry a label of several words or none.
    writeBytes(file("gimp.GPL"), "GIMP Palette\nName: Level colours\nColumns: 8\n#\n"
                                 "# a comment\n  8  16  24\tDark blue-grey\n\n"
                                 "255 255 255 White and bright\n 40 44 48\n");
    const Palette gimp = imported("gimp.GPL");
    ExpectEntry(gimp, 0, 8, 16, 24);
    ExpectEntry(gimp, 1, 252, 252, 252);
    ExpectEntry(gimp, 2, 40, 44, 48);
    ExpectBlackFrom(gimp, 3);

    // 772 bytes: the table, 3 colours in use, transparent index 0. The bytes of
    // the unused entries are not looked at.
    QByteArray counted(772, '\x55');
    // The bytes left at 0x55 would import as 84, so the black check from entry 3 on proves that
    // the count of 3 is obeyed. Entry 0 is still read as a colour although the trailer names it as
    // the transparent one.
    counted.replace(0, 9, QByteArray("\x04\x08\x0c\x10\x14\x18\x1c\x20\x24", 9));
    counted.replace(768, 4, QByteArray("\x00\x03\x00\x00", 4));
    writeBytes(file("counted.act"), counted);
    const Palette act = imported("counted.act");
    ExpectEntry(act, 0, 4, 8, 12);
    ExpectEntry(act, 2, 28, 32, 36);
    ExpectBlackFrom(act, 3);

    // Without the four-byte trailer there is no count, so all 256 entries are taken, the last one
    // included.
    writeBytes(file("plain.ACT"), QByteArray(768, '\x80'));
    const Palette plain = imported("plain.ACT");
    ExpectEntry(plain, 0, 128, 128, 128);
    ExpectEntry(plain, 255, 128, 128, 128);
}

TEST_F(PaletteInterchange, AnIndexedPngGivesItsOwnColourTable) {
    // The table's order, not the pixels', and entries no pixel uses as well.
    QImage indexed(4, 1, QImage::Format_Indexed8);
    // Five entries for four pixels: nothing points at entries 2 and 4. Collecting colours from the
    // pixels would put entry 3 first and lose the last one.
    indexed.setColorTable({qRgb(4, 8, 12), qRgb(16, 20, 24), qRgb(28, 32, 36), qRgb(40, 44, 48),
                           qRgb(255, 254, 253)});
    const int pixels[] = {3, 1, 3, 0};
    for (int x = 0; x < 4; ++x)
        indexed.setPixel(x, 0, uint(pixels[x]));
    writeBytes(file("indexed.png"), PngBytes(indexed));
    const Palette palette = imported("indexed.png");
    ExpectEntry(palette, 0, 4, 8, 12);
    ExpectEntry(palette, 1, 16, 20, 24);
    ExpectEntry(palette, 3, 40, 44, 48);
    ExpectEntry(palette, 4, 252, 252, 252);
    ExpectBlackFrom(palette, 5);
}

// Written by hand: a colour table shorter than the pixels' bits could index.
// Only the entries in the file count; QImage pads a 1-bit table to two, white
// the second.
TEST_F(PaletteInterchange, AnIndexedPngGivesOnlyTheEntriesItsFileHolds) {
    // The first picture has one entry where 1 bit could index two; the second has three where 4
    // bits could index sixteen. A padded table would show up as a white entry 1 in the first,
    // where black is expected.
    const struct {
        const char* name;
        char bitDepth;
        uint32_t width;
        QByteArray row; // the filter byte, then the packed indices
        QByteArray entries;
    } cases[] = {
        {"one.png", 1, 8, QByteArray("\x00\x00", 2), QByteArray("\xc8\x64\x30", 3)},
        {"three.png", 4, 4, QByteArray("\x00\x01\x20", 3),
         QByteArray("\xc8\x64\x30\x08\x10\x18\xff\xfc\x04", 9)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The colour table must come before the image data in an indexed PNG, and one row is
        // enough for these pictures.
        writeBytes(file(c.name), PngStart(c.width, 1, c.bitDepth, 3) + PngChunk("PLTE", c.entries) +
                                     PngChunk("IDAT", qCompress(c.row).mid(4)) +
                                     PngChunk("IEND", {}));
        // An entry takes three bytes, so the expected count comes from the chunk's length, not
        // from the bit depth.
        const int count = int(c.entries.size() / 3);
        const Palette palette = imported(c.name);
        // The cast to uint8_t matters where char is signed: 0xc8 would otherwise be -56 and the
        // shift would give a negative expectation instead of 50.
        for (int e = 0; e < count; ++e)
            ExpectEntry(palette, e, 4 * (uint8_t(c.entries[3 * e]) >> 2),
                        4 * (uint8_t(c.entries[3 * e + 1]) >> 2),
                        4 * (uint8_t(c.entries[3 * e + 2]) >> 2));
        ExpectBlackFrom(palette, count);
    }
}

TEST_F(PaletteInterchange, AnyOtherPictureGivesItsDistinctColoursInReadingOrder) {
    const QRgb x = qRgb(200, 0, 0), y = qRgb(0, 200, 0), z = qRgb(0, 0, 200), w = qRgb(8, 8, 8);
    // The rows are x y x and z y w. Repeats are skipped, so the order of first sight is x, y, z,
    // w. The channels are multiples of 4 and so come through unchanged.
    writeBytes(file("rgb.png"), PngBytes(RgbPicture(3, 2, {x, y, x, z, y, w})));
    const Palette rgb = imported("rgb.png");
    ExpectEntry(rgb, 0, 200, 0, 0);
    ExpectEntry(rgb, 1, 0, 200, 0);
    ExpectEntry(rgb, 2, 0, 0, 200);
    ExpectEntry(rgb, 3, 8, 8, 8);
    ExpectBlackFrom(rgb, 4);

    // Grey of few bits: the four greys of the pixels, not Qt's table of sixteen.
    writeBytes(file("grey.png"), FourBitGreyPng());
    const Palette grey = imported("grey.png");
    // The greys 0, 17, 34 and 51 lose their two low bits and are expected as 0, 16, 32 and 48.
    for (int c = 0; c < 4; ++c)
        ExpectEntry(grey, c, 4 * ((0x11 * c) >> 2), 4 * ((0x11 * c) >> 2), 4 * ((0x11 * c) >> 2));
    ExpectBlackFrom(grey, 4);

    // Exactly 256 colours fill the palette.
    std::vector<QRgb> all;
    // Neighbouring colours here differ by 1 in red and green, so many become equal once reduced to
    // six bits. Entry 255 is filled all the same, which shows that colours are told apart by their
    // full 8-bit values before the reduction.
    for (int i = 0; i < 256; ++i)
        all.push_back(qRgb(255 - i, i, 7));
    writeBytes(file("full.png"), PngBytes(RgbPicture(16, 16, all)));
    const Palette full = imported("full.png");
    ExpectEntry(full, 0, 252, 0, 4);
    ExpectEntry(full, 255, 0, 252, 4);
}

TEST_F(PaletteInterchange, RefusalsNameTheFileAndTheReason) {
    QByteArray colours257 = "GIMP Palette\n";
    // The last line wraps round to 0 0 0, as 256 would be refused as a bad channel instead. It
    // repeats the first colour and still counts: a GIMP file is limited by its lines, not by its
    // distinct colours.
    for (int i = 0; i < 257; ++i)
        colours257 += QByteArray::number(i % 256) + " 0 0\n";
    std::vector<QRgb> pixels257;
    // Here the colours must differ, since a picture's repeats are skipped. Pixel 256 has red 0
    // like pixel 0, but green 1 sets it apart and makes it the 257th colour.
    for (int i = 0; i < 257; ++i)
        pixels257.push_back(qRgb(i % 256, i / 256, 0));
    QByteArray counted0(772, '\0');
    QByteArray counted300(772, '\0');
    // The count is big-endian: 1 * 256 + 44 = 300.
    counted300[768] = 1;
    counted300[769] = char(300 - 256);
    // A folder with a palette's extension, used after the table to check that a path which exists
    // but cannot be read as a file is refused by name too.
    QDir().mkdir(file("folder.gpl"));

    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason;
        std::optional<PaletteFormat> format = std::nullopt; // by content
    } cases[] = {
        {"sig.pal", "JASC-PAI\n0100\n1\n0 0 0\n", "first line is not \"JASC-PAL\"",
         PaletteFormat::Jasc},
        {"version.pal", "JASC-PAL\n0200\n1\n0 0 0\n", "version \"0100\""},
        {"count.pal", "JASC-PAL\n0100\nmany\n", "not a number of colours"},
        {"big.pal", "JASC-PAL\n0100\n257\n", "announces 257 colours; a palette holds at most 256"},
        {"short.pal", "JASC-PAL\n0100\n3\n1 2 3\n4 5 6\n", "ends after 2 of the 3 colours"},
        {"two.pal", "JASC-PAL\n0100\n2\n1 2 3\n4 5\n", "line 5 is not three whole numbers"},
        {"four.pal", "JASC-PAL\n0100\n1\n1 2 3 4\n", "line 4 is not three whole numbers"},
        {"range.pal", "JASC-PAL\n0100\n1\n1 256 3\n", "line 4 is not three whole numbers"},
        {"minus.pal", "JASC-PAL\n0100\n1\n1 -2 3\n", "line 4 is not three whole numbers"},
        {"extra.pal", "JASC-PAL\n0100\n1\n1 2 3\n4 5 6\n", "line 5 follows the 1 colours"},
        {"sig.gpl", "GIMP palette\n0 0 0\n", "first line is not \"GIMP Palette\"",
         PaletteFormat::Gimp},
        {"many.gpl", colours257, "more than 256 colours; a palette holds at most 256"},
        {"bad.gpl", "GIMP Palette\nName: x\n12 34\n", "line 3 is not a colour"},
        {"range.gpl", "GIMP Palette\n300 0 0 Red\n", "line 2 is not a colour"},
        {"words.gpl", "GIMP Palette\nred green blue\n", "line 2 is not a colour"},
        {"size.act", QByteArray(500, '\0'), "500 bytes long", PaletteFormat::Act},
        {"zero.act", counted0, "number of colours is 0"},
        {"many.act", counted300, "number of colours is 300"},
        {"junk.png", "not a picture at all", "not a PNG picture", PaletteFormat::Png},
        {"game700.pal", QByteArray(700, '\0'), "700 bytes long", PaletteFormat::Game},
        // Refused by Qt before decoding; its warning becomes part of the reason.
        {"cut.png", PngBytes(RgbPicture(3, 1, {1, 2, 3})).chopped(1), "it is cut short"},
        {"huge.png",
         PngStart(40000, 40000, 8, 2) + PngChunk("IDAT", qCompress("").mid(4)) +
             PngChunk("IEND", {}),
         "can be read ("},
        {"many.png", PngBytes(RgbPicture(257, 1, pixels257)), "more than 256 colours"},
        {"empty.gpl", "", "the file is empty"},
    };
    for (const auto& c : cases) {
        writeBytes(file(c.name), c.bytes);
        const PaletteRead read = ImportPalette(file(c.name), c.format);
        EXPECT_FALSE(read.palette) << c.name;
        EXPECT_TRUE(read.error.contains(file(c.name))) << read.error.toStdString();
        EXPECT_TRUE(read.error.contains(c.reason)) << read.error.toStdString();
    }
    for (const char* name : {"missing.act", "folder.gpl"}) {
        const PaletteRead read = ImportPalette(file(name));
        EXPECT_FALSE(read.palette) << name;
        EXPECT_TRUE(read.error.contains(file(name))) << read.error.toStdString();
    }
}

TEST_F(PaletteInterchange, AFailedExportSaysWhyAndWritesNothing) {
    Palette high;
    // All the channels are above the limit, 1020 being 4 * 255, so a successful export would
    // report 768 clipped. The count must still be 0 when the file cannot be written.
    high.entries.fill({1020, 1020, 1020});
    const ExportResult failed = ExportPalette(file("no/such/x.gpl"), high);
    EXPECT_EQ(failed.clippedChannels, 0) << "nothing was written, so nothing was changed";
    const FileError noFolder = failed.error;
    ASSERT_TRUE(noFolder);
    EXPECT_TRUE(noFolder->contains(file("no/such/x.gpl")));

    // With no format given, the extension has to decide, and an unknown one is refused before a
    // file is created.
    const FileError noFormat = ExportPalette(file("x.bmp"), Palette{}).error;
    ASSERT_TRUE(noFormat);
    EXPECT_TRUE(noFormat->contains("extension is not one of")) << noFormat->toStdString();
    EXPECT_FALSE(QFileInfo::exists(file("x.bmp")));

    // A format given outright wins over the extension.
    ASSERT_FALSE(ExportPalette(file("x.bmp"), Palette{}, PaletteFormat::Act).error);
    // The black palette as an Adobe table: 768 zero bytes, then a count of 256 and 0xffff for no
    // transparent entry.
    EXPECT_EQ(readBytes(file("x.bmp")), QByteArray(768, '\0') + QByteArray("\x01\x00\xff\xff", 4));
}

// Every paint program's format over a game palette file is asked about, the
// binary ones too (an Adobe table or a PNG loses the palette as surely as a
// text); a file that is not exactly a game palette is no game palette.
TEST_F(PaletteInterchange, AnExportOverAGamePaletteIsFoundBeforeTheExport) {
    QByteArray high(768, '\x3f');
    // The single byte above 63 is the very last one, so a check that stopped early would take this
    // file for a game palette.
    high[767] = char(64);
    writeBytes(file("GAME.PAL"), EveryFileValuePaletteBytes());
    writeBytes(file("HIGH.PAL"), high);
    writeBytes(file("LONG.PAL"), EveryFileValuePaletteBytes() + '\0');
    writeBytes(file("JASC.PAL"), "JASC-PAL\r\n0100\r\n0\r\n");
    // The link is followed to the palette it points at, since an export through it would cost the
    // user the same data.
    ASSERT_TRUE(QFile::link(file("GAME.PAL"), file("LINK.PAL")));
    // Writing the game's own format over a game palette needs no question, and neither does a name
    // where no file exists yet.
    const struct {
        const char* name;
        PaletteFormat format;
        bool replaces;
    } cases[] = {
        {"GAME.PAL", PaletteFormat::Jasc, true},  {"GAME.PAL", PaletteFormat::Gimp, true},
        {"GAME.PAL", PaletteFormat::Act, true},   {"GAME.PAL", PaletteFormat::Png, true},
        {"LINK.PAL", PaletteFormat::Act, true},   {"GAME.PAL", PaletteFormat::Game, false},
        {"HIGH.PAL", PaletteFormat::Jasc, false}, {"LONG.PAL", PaletteFormat::Jasc, false},
        {"JASC.PAL", PaletteFormat::Jasc, false}, {"NONE.PAL", PaletteFormat::Jasc, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExportReplacesGamePalette(file(c.name), c.format), c.replaces)
            << c.name << " " << PaletteFormatDetails(c.format).name;
    // The question shows the file's name without its folder, and the article fits the format that
    // follows: "a JASC", "an Adobe".
    EXPECT_EQ(ReplaceGamePaletteQuestion(file("GAME.PAL"), PaletteFormat::Jasc),
              "GAME.PAL holds a game palette: replace it with a JASC text palette?");
    EXPECT_EQ(ReplaceGamePaletteQuestion(file("GAME.PAL"), PaletteFormat::Gimp),
              "GAME.PAL holds a game palette: replace it with a GIMP text palette?");
    EXPECT_EQ(ReplaceGamePaletteQuestion(file("GAME.PAL"), PaletteFormat::Act),
              "GAME.PAL holds a game palette: replace it with an Adobe colour table?");
    EXPECT_EQ(ReplaceGamePaletteQuestion(file("GAME.PAL"), PaletteFormat::Png),
              "GAME.PAL holds a game palette: replace it with an indexed PNG picture?");
}

TEST_F(PaletteInterchange, ExtensionsIgnoreCase) {
    // Without a format given, .pal means JASC text, even though game palettes carry that extension
    // too. The last case has no dot, so "png" is a bare name and not an extension.
    EXPECT_EQ(PaletteFormatOfPath("/a/b.Act"), PaletteFormat::Act);
    EXPECT_EQ(PaletteFormatOfPath("LEVEL.PAL"), PaletteFormat::Jasc);
    EXPECT_EQ(PaletteFormatOfPath("picture.PNG"), PaletteFormat::Png);
    EXPECT_EQ(PaletteFormatOfPath("png"), std::nullopt);
}

// The colour picker's "#rrggbb" field: what it shows reads back as the same
// file values, and a typed byte keeps its six high bits.
TEST(HexColor, ReadsBackWhatItWritesAndKeepsTheSixHighBitsOfTypedBytes) {
    for (int value = 0; value <= kLargestGameByte; ++value) {
        // The three channels differ for nearly all values, so channels swapped in writing or
        // reading would be noticed.
        const std::array<int, kChannelCount> values{value, 63 - value, (value * 37) % 64};
        EXPECT_EQ(FileValuesOfHexColor(HexColorText(values)), values) << value;
    }
    // The text uses the same widening as the exports: 32 becomes 130, which is 82 in hex, and 16
    // becomes 65, which is 41.
    EXPECT_EQ(HexColorText({63, 32, 0}), "#ff8200");
    EXPECT_EQ(HexColorText({0, 1, 16}), "#000441");
    using Values = std::array<int, kChannelCount>;
    // The leading # may be left out and the digits may be in either case. In FD8001, 253 gives 63,
    // 128 gives 32 and 1 gives 0. The text with a space has six characters after the #, so
    // counting them is not enough to refuse it.
    const struct {
        const char* text;
        std::optional<Values> values;
    } cases[] = {
        {"#ff8200", Values{63, 32, 0}},
        {"FD8001", Values{63, 32, 0}},
        {"#03fcFF", Values{0, 63, 63}},
        {"#0", std::nullopt},
        {"", std::nullopt},
        {"#ff820", std::nullopt},
        {"#ff82000", std::nullopt},
        {"##ff8200", std::nullopt},
        {"#ff 820", std::nullopt},
        {"#gg0000", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileValuesOfHexColor(c.text), c.values) << c.text;
}

} // namespace
} // namespace tintory
