// Reading the pictures of the light preview: which pictures count as indexed
// (their indices used as they stand) and which give their colours.
#include "document/formats/PictureFile.h"
#include "document/DocumentTestSupport.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

namespace tintory {
namespace {

// A PNG file written byte by byte, for the bit depths and colour types QImage
// does not write itself. `rows` holds each row's packed samples.
class HandMadePng {
public:
    // The chunks land in bytes_ in the order of the calls, so addPalette comes between this and
    // finish: PNG wants PLTE before IDAT.
    HandMadePng(int width, int height, int bitDepth, int colorType) {
        QByteArray header;
        header += BigEndian(width);
        header += BigEndian(height);
        header += char(bitDepth);
        header += char(colorType);
        header += QByteArray(3, '\0'); // deflate, adaptive filtering, no interlace
        bytes_ = QByteArray("\x89PNG\r\n\x1a\n", 8);
        addChunk("IHDR", header);
    }
    void addPalette(const QList<QRgb>& colors) {
        QByteArray table;
        for (QRgb c : colors)
            for (int channel : {qRed(c), qGreen(c), qBlue(c)})
                table += char(channel);
        addChunk("PLTE", table);
    }
    // A row must hold width times bitDepth bits, rounded up to whole bytes: 4 samples of 4 bits
    // take 2 bytes, 4 of 1 bit take 1. The closing chunks are appended to bytes_, so one object
    // gives one file.
    QByteArray finish(const QList<QByteArray>& rows) {
        QByteArray raw;
        for (const QByteArray& row : rows)
            raw += '\0' + row;                   // filter type 0 for every row
        addChunk("IDAT", qCompress(raw).mid(4)); // the zlib stream without Qt's length
        addChunk("IEND", {});
        return bytes_;
    }

private:
    static QByteArray BigEndian(quint32 value) {
        QByteArray bytes(4, '\0');
        qToBigEndian(value, bytes.data());
        return bytes;
    }
    // The CRC-32 of PNG, bit by bit: 0u - (crc & 1u) is 32 ones when the low bit is set and 0
    // otherwise, so the polynomial is mixed in only when a one is shifted out.
    static quint32 Crc(const QByteArray& data) {
        quint32 crc = 0xFFFFFFFFu;
        for (char byte : data) {
            crc ^= uchar(byte);
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return crc ^ 0xFFFFFFFFu;
    }
    void addChunk(const char* type, const QByteArray& data) {
        // The CRC covers type and data but not the length, and the length counts the data alone:
        // for IEND it is 0.
        const QByteArray typed = QByteArray(type) + data;
        bytes_ += BigEndian(quint32(data.size())) + typed + BigEndian(Crc(typed));
    }
    QByteArray bytes_;
};

QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return bytes;
}

// A 4 x 2 picture with a colour table in which indices 3 and 200 share a colour.
QImage IndexedImage() {
    QImage image(4, 2, QImage::Format_Indexed8);
    // Entries 1 to 255 are one grey, so indices such as 3, 200 and 31 could not be recovered from
    // the colours.
    QList<QRgb> table(256, qRgb(9, 9, 9));
    table[0] = qRgb(255, 0, 0);
    image.setColorTable(table);
    const uchar indices[8] = {0, 3, 200, 255, 31, 32, 3, 0};
    // i = 5 puts 32 in row 1, column 1.
    for (int i = 0; i < 8; ++i)
        image.scanLine(i / 4)[i % 4] = indices[i];
    return image;
}

std::vector<uint8_t> IndicesOf(const std::optional<PreviewPicture>& picture) {
    EXPECT_TRUE(picture && std::holds_alternative<IndexedPicture>(*picture))
        << "expected an indexed picture";
    // ASSERT_TRUE cannot stand in a function that returns a value; the early return keeps std::get
    // from throwing on the wrong alternative.
    if (!picture || !std::holds_alternative<IndexedPicture>(*picture))
        return {};
    return std::get<IndexedPicture>(*picture).indices;
}

std::vector<DrawingColor> ColorsOf(const std::optional<PreviewPicture>& picture) {
    EXPECT_TRUE(picture && std::holds_alternative<ColorPicture>(*picture))
        << "expected a colour picture";
    if (!picture || !std::holds_alternative<ColorPicture>(*picture))
        return {};
    return std::get<ColorPicture>(*picture).colors;
}

TEST(ParsePicture, IndexedPicturesGiveTheirIndicesAsTheyStand) {
    const std::vector<uint8_t> expected = {0, 3, 200, 255, 31, 32, 3, 0};
    for (const char* format : {"PNG", "BMP"}) {
        QString reason;
        const auto picture = ParsePicture(Encoded(IndexedImage(), format), reason);
        EXPECT_EQ(IndicesOf(picture), expected) << format;
        if (picture) {
            EXPECT_EQ(std::get<IndexedPicture>(*picture).width, 4);
            EXPECT_EQ(std::get<IndexedPicture>(*picture).height, 2);
        }
    }
}

TEST(ParsePicture, IndexedPngsOfFewBitsKeepTheirIndices) {
    // 4 bits: a row of indices 1, 15, 0, 7; 1 bit: 1, 0, 1, 1.
    HandMadePng fourBits(4, 1, 4, 3);
    // Sixteen equal entries again hide the indices from a reader of colours. A byte holds two
    // samples, high half first: 0x1f is 1, 15 and 0x07 is 0, 7.
    fourBits.addPalette(QList<QRgb>(16, qRgb(50, 60, 70)));
    QString reason;
    EXPECT_EQ(IndicesOf(ParsePicture(fourBits.finish({QByteArray("\x1f\x07", 2)}), reason)),
              (std::vector<uint8_t>{1, 15, 0, 7}));

    HandMadePng oneBit(4, 1, 1, 3);
    // 0xb0 is 1011 0000 in bits: the first four are the row, the rest fills the byte.
    oneBit.addPalette({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    EXPECT_EQ(IndicesOf(ParsePicture(oneBit.finish({QByteArray("\xb0", 1)}), reason)),
              (std::vector<uint8_t>{1, 0, 1, 1}));
}

TEST(ParsePicture, GreyPngsOfFewBitsGiveTheirGreysNotIndices) {
    // QImage reads a 2-bit grey PNG as an indexed image with a grey table; its
    // samples are greys, not palette indices.
    HandMadePng grey(4, 1, 2, 0);
    QString reason;
    EXPECT_EQ(ColorsOf(ParsePicture(grey.finish({QByteArray("\x1b", 1)}), reason)),
              (std::vector<DrawingColor>{MakeDrawingColor(0, 0, 0), MakeDrawingColor(85, 85, 85),
                                         MakeDrawingColor(170, 170, 170),
                                         MakeDrawingColor(255, 255, 255)}));
}

TEST(ParsePicture, ColourPicturesGiveTheirColoursWithoutTransparency) {
    // ARGB32 is not premultiplied, so the pixel of alpha 0 still has its 1, 2, 3 to give;
    // premultiplying would make it black.
    QImage image(3, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(10, 20, 30, 255));
    image.setPixel(1, 0, qRgba(200, 100, 50, 128));
    image.setPixel(2, 0, qRgba(1, 2, 3, 0));
    QString reason;
    EXPECT_EQ(
        ColorsOf(ParsePicture(Encoded(image, "PNG"), reason)),
        (std::vector<DrawingColor>{MakeDrawingColor(10, 20, 30), MakeDrawingColor(200, 100, 50),
                                   MakeDrawingColor(1, 2, 3)}));

    // at(1) throws if ColorsOf came back empty, where [1] would read past the end.
    const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(ColorsOf(ParsePicture(Encoded(opaque, "BMP"), reason)).at(1),
              MakeDrawingColor(200, 100, 50));
}

class ReadPictureFileTest : public testing::TemporaryWorkingFolder {};

TEST_F(ReadPictureFileTest, RefusesWhatIsNoPictureNamingTheFile) {
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* reason;
    };
    // Forty bytes of the PNG are its signature (8), the whole IHDR chunk (4 + 4 + 13 + 4 = 25) and
    // 7 bytes of what follows: enough to be known as a PNG, too little for a picture.
    const Case cases[] = {
        {"empty.png", QByteArray(), "the file is empty"},
        {"notes.png", QByteArray("just some text\n"), "it is not a picture that can be read"},
        {"cut.png", Encoded(IndexedImage(), "PNG").left(40), "it is cut short"},
    };
    for (const Case& c : cases) {
        writeBytes(file(c.name), c.bytes);
        const PictureRead read = ReadPictureFile(file(c.name));
        EXPECT_TRUE(read.frames.empty()) << c.name;
        EXPECT_TRUE(
            read.error.startsWith(QString("Cannot read \"%1\": %2").arg(file(c.name), c.reason)))
            << read.error.toStdString();
    }
    const PictureRead missing = ReadPictureFile(file("missing.png"));
    EXPECT_TRUE(missing.frames.empty());
    EXPECT_TRUE(missing.error.contains("does not exist")) << missing.error.toStdString();

    writeBytes(file("wall.png"), Encoded(IndexedImage(), "PNG"));
    const PictureRead read = ReadPictureFile(file("wall.png"));
    EXPECT_TRUE(read.error.isEmpty());
    // A fatal check, as the next line takes frames[0]; the 8 indices there are 4 x 2 pixels.
    ASSERT_EQ(read.frames.size(), 1u);
    EXPECT_EQ(IndicesOf(read.frames[0]).size(), 8u);
}

} // namespace
} // namespace tintory
