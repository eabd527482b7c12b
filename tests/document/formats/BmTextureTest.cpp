// Reading BM textures: each kind gives its frames row by row from the top left,
// and each fault is refused with its reason before anything large is made.
#include "document/formats/BmTexture.h"
#include "document/formats/PictureFile.h"
#include "support/BmFixtures.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

namespace tintory {
namespace {

using testing::BmCompression;
using testing::BmPixels;
using testing::kBmOpaque;
using testing::kBmSeeThrough;
using testing::Le32;
using testing::MakeBm;
using testing::MakeMultiFrameBm;

// 3 x 5: runs of equal indices and of zeros in every column, for both RLEs.
const BmPixels kWall{3, 5, {0, 9, 9, 0, 9, 9, 7, 9, 9, 7, 0, 0, 7, 0, 200}};
// Differs from the first picture in both width and height, so frames given in the wrong order or
// with each other's size are noticed.
const BmPixels kSecond{2, 2, {1, 0, 3, 4}};
// Read as a signed 16-bit number, 40000 would turn into -25536.
const BmPixels kWide{40000, 1, std::vector<uint8_t>(40000, 3)};

TEST(ParseBmTexture, EachKindGivesItsFramesFromTheTopLeft) {
    struct Case {
        const char* name;
        QByteArray bytes;
        std::vector<BmPixels> frames;
        bool seeThrough;
        // Stays 0 for a texture with a single frame, which has no rate.
        int framesPerSecond;
    };
    // The pictures are the same across the plain and compressed kinds, so each decoder must arrive
    // at identical indices. The weapon case shows that 0x08 counts as see-through as well.
    const Case cases[] = {
        {"plain", MakeBm(kWall), {kWall}, false, 0},
        {"transparent", MakeBm(kWall, kBmSeeThrough), {kWall}, true, 0},
        {"rle", MakeBm(kWall, kBmOpaque, BmCompression::Rle), {kWall}, false, 0},
        {"rle0", MakeBm(kWall, kBmSeeThrough, BmCompression::Rle0), {kWall}, true, 0},
        // Its runs of zeros are index 0; only the transparency byte makes it clear.
        {"opaque rle0", MakeBm(kWall, kBmOpaque, BmCompression::Rle0), {kWall}, false, 0},
        {"weapon", MakeBm(kSecond, 0x08, BmCompression::Rle0), {kSecond}, true, 0},
        // Sizes are unsigned 16-bit numbers.
        {"40000 wide", MakeBm(kWide), {kWide}, false, 0},
        {"two frames", MakeMultiFrameBm({kWall, kSecond}, 6), {kWall, kSecond}, false, 6},
        {"two clear frames",
         MakeMultiFrameBm({kSecond, kWall}, 10, kBmSeeThrough),
         {kSecond, kWall},
         true,
         10},
    };
    for (const Case& c : cases) {
        QString reason;
        const std::optional<BmTexture> texture = ParseBmTexture(c.bytes, reason);
        ASSERT_TRUE(texture) << c.name << ": " << reason.toStdString();
        EXPECT_TRUE(reason.isEmpty()) << c.name;
        EXPECT_EQ(texture->framesPerSecond, c.framesPerSecond) << c.name;
        // Stops the test on a mismatch, because the loop below uses the expected count to index
        // the frames that were parsed.
        ASSERT_EQ(texture->frames.size(), c.frames.size()) << c.name;
        for (std::size_t f = 0; f < c.frames.size(); ++f) {
            const IndexedPicture& frame = texture->frames[f];
            EXPECT_EQ(frame.width, c.frames[f].width) << c.name << " frame " << f;
            EXPECT_EQ(frame.height, c.frames[f].height) << c.name << " frame " << f;
            // Expected pixels are held row by row, whereas the compressed kinds store columns, so
            // this comparison also proves the turn from one order to the other.
            EXPECT_EQ(frame.indices, c.frames[f].rows) << c.name << " frame " << f;
            EXPECT_EQ(frame.zeroIsClear, c.seeThrough) << c.name << " frame " << f;
        }
    }
}

// `bytes` with `replacement` written over them from `at`.
QByteArray Patched(QByteArray bytes, int at, const QByteArray& replacement) {
    // Replaces as many bytes as it puts in, so the length and every later offset stay as they
    // were. The array is taken by value, which leaves the caller's texture whole for the next
    // case.
    bytes.replace(at, replacement.size(), replacement);
    return bytes;
}

TEST(ParseBmTexture, RefusesBrokenTexturesSayingWhy) {
    const QByteArray plain = MakeBm(kWall);
    const QByteArray rle = MakeBm(kWall, kBmOpaque, BmCompression::Rle);
    const QByteArray rle0 = MakeBm(kWall, kBmSeeThrough, BmCompression::Rle0);
    // The length of the compressed data between the 32-byte header and the table of three 4-byte
    // offsets. The table thus starts at 32 + rleData, with column 1 at 4 and column 2 at 8 bytes
    // into it.
    const int rleData = int(rle.size()) - 32 - 3 * 4; // before its column offsets
    const QByteArray frames = MakeMultiFrameBm({kWall, kSecond}, 6);
    // After the header, the rate, the table of two and the first frame.
    const int secondFrame = 32 + 2 + 2 * 4 + 28 + 3 * 5;
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* reason;
    };
    // Width is at byte 4, height at 6, the frame count at 10 and the compression at 14, all
    // little-endian. 4096 x 4097 is 16781312, just one row of 4096 over the limit. A zero run of 6
    // overruns a column of 5. The counts 256 and 32768 need tables far longer than the 117-byte
    // file, and 32768 would be negative if read as signed.
    const Case cases[] = {
        {"not a texture", QByteArray("BMP file"), "it is not a BM texture"},
        {"header cut short", plain.left(20), "it is cut short"},
        {"pixels cut short", plain.chopped(1), "it is cut short"},
        {"column table cut short", rle.chopped(2), "it is cut short"},
        {"column offset outside", Patched(rle, 32 + rleData + 4, Le32(rleData)),
         "the offset of column 1 reaches outside"},
        // Column 2 started at the data's last byte: a copy of 9 bytes there.
        {"run outside the data", Patched(rle, 32 + rleData + 8, Le32(rleData - 1)),
         "a run of column 2 reaches outside"},
        {"run past the column", Patched(rle0, 32, QByteArray(1, char(128 + 6))),
         "a run of column 0 goes past its 5 pixels"},
        {"unknown compression", Patched(plain, 14, QByteArray("\x03\x00", 2)),
         "its compression is 3"},
        {"no width", Patched(plain, 4, QByteArray(2, '\0')), "the texture is 0 x 5 pixels"},
        {"widest and tallest", Patched(plain, 4, QByteArray("\xff\xff\xff\xff", 4)),
         "the texture is 65535 x 65535 pixels, more than the 16777216 pixels a texture may hold"},
        {"too large", Patched(plain, 4, QByteArray("\x00\x10\x01\x10", 4)),
         "the texture is 4096 x 4097 pixels, more than the 16777216"},
        {"frame table cut short", Patched(frames, 10, QByteArray("\x00\x01", 2)),
         "its table of 256 frames"},
        {"most frames", Patched(frames, 10, QByteArray("\x00\x80", 2)),
         "its table of 32768 frames"},
        {"widest frame", Patched(frames, secondFrame, QByteArray("\xff\xff\x01\x00", 4)),
         "frame 1 needs 65535 bytes"},
        {"frame outside the file", Patched(frames, 38, Le32(frames.size())),
         "the table points frame 1 to byte"},
        {"frame pixels cut short", frames.chopped(1), "frame 1 needs 4 bytes"},
        {"no frames", Patched(frames, 10, QByteArray(2, '\0')), "it holds 0 frames"},
    };
    for (const Case& c : cases) {
        QString reason;
        EXPECT_FALSE(ParseBmTexture(c.bytes, reason)) << c.name;
        // Only part of the message is compared, but that part holds the numbers, so a refusal for
        // some other fault does not pass.
        EXPECT_TRUE(reason.contains(c.reason)) << c.name << ": " << reason.toStdString();
    }
}

TEST(ParseBmTexture, FramesSharingTheirPixelsCannotAddUpToTooMany) {
    // 300 frames all pointing at one 256 x 256 frame: 19.7 million pixels.
    const BmPixels big{256, 256, std::vector<uint8_t>(256 * 256, 5)};
    // Starts as a texture with one frame, whose single table entry at byte 34 is then exchanged
    // for 300 equal ones.
    QByteArray bytes = MakeMultiFrameBm({big}, 1);
    QByteArray table;
    // Offsets count from the start of the table. With 300 entries of 4 bytes the frame now begins
    // 1200 bytes after it, and all entries say so.
    for (int i = 0; i < 300; ++i)
        table += Le32(300 * 4);
    // Keeps the header and rate, drops the old 4-byte entry, and lets the frame follow the longer
    // table.
    bytes = bytes.left(34) + table + bytes.mid(38);
    bytes.replace(10, 2, QByteArray("\x2c\x01", 2)); // 300 frames
    QString reason;
    // Frames 0 to 255 hold 256 x 65536 = 16777216 pixels, exactly the limit, so frame 256 is the
    // first refused. The file itself stays small, so its size gives no warning and the running
    // total has to be checked.
    EXPECT_FALSE(ParseBmTexture(bytes, reason));
    EXPECT_TRUE(reason.contains("frame 256 (256 x 256 pixels) would bring the texture to 16842752 "
                                "pixels, more than the 16777216 pixels a texture may hold"))
        << reason.toStdString();
}

TEST(ParsePictureFrames, KnowsATextureByItsBytesAndAWindowsBitmapStaysAPicture) {
    QString reason;
    const std::vector<PreviewPicture> frames =
        ParsePictureFrames(MakeMultiFrameBm({kWall, kSecond}, 6), reason);
    ASSERT_EQ(frames.size(), 2u) << reason.toStdString();
    EXPECT_EQ(std::get<IndexedPicture>(frames[1]).indices, kSecond.rows);

    // An 8-bit Windows bitmap whose length field starts as a texture's magic.
    QImage image(4, 2, QImage::Format_Indexed8);
    // The colour table must reach past index 17 before the picture can be filled with it.
    image.setColorCount(256);
    image.fill(17);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "BMP"));
    // The length field of a Windows bitmap starts at byte 2, right after the letters BM that both
    // formats share. The patch makes it claim 7712 bytes, which is wrong for this small picture,
    // and the reader must still take it as a picture.
    const QByteArray bitmap = Patched(buffer.data(), 2, QByteArray("\x20\x1E", 2));
    const std::vector<PreviewPicture> picture = ParsePictureFrames(bitmap, reason);
    ASSERT_EQ(picture.size(), 1u) << reason.toStdString();
    EXPECT_TRUE(reason.isEmpty());
    // All 8 pixels come back as index 17, so the picture was kept indexed and not turned into
    // plain colours.
    EXPECT_EQ(std::get<IndexedPicture>(picture[0]).indices, std::vector<uint8_t>(8, 17));

    // The whole texture is 32 + 15 = 47 bytes, so 40 keep the header and lose 7 pixels. An empty
    // list is the sign of failure, with the texture reader's own reason passed on.
    EXPECT_TRUE(ParsePictureFrames(MakeBm(kWall).left(40), reason).empty());
    EXPECT_TRUE(reason.contains("it is cut short")) << reason.toStdString();
}

} // namespace
} // namespace tintory
