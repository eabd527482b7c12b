// tintory-cli texture make and export: a picture made into a texture under
// the palette, exported and brought back index for index, into a file or an
// archive, and refusals that write nothing.
#include "cli/CliTestSupport.h"
#include "document/archive/GobArchive.h"
#include "document/formats/BmTexture.h"

#include <QImage>

namespace tintory {
namespace {

using testing::PseudoRandomBytes;

// Makes textures from pictures through the command line and reads them back with the texture
// parser, so the checks are on palette indices rather than on colours. The fixture writes a
// palette and keeps the same bytes at hand, from which the tests paint pictures in the exact
// colours of chosen entries and then expect those entries' indices. One test goes from picture to
// texture to picture and back; the others cover frames, default options, compression and refusals.
class TextureCommand : public testing::CliFixture {
protected:
    // Palette bytes are brought into 0..63. The cast comes before the remainder because a negative
    // char would leave a negative one.
    void SetUp() override {
        CliFixture::SetUp();
        QByteArray palette = PseudoRandomBytes(768, 11);
        for (char& byte : palette)
            byte = char(uint8_t(byte) % 64);
        writeBytes("GAME.PAL", palette);
        palette_ = palette;
    }
    // Widens an entry's 6-bit channels to 8 bits by repeating the top bits below: 32 becomes 128 |
    // 2 = 130 and 63 becomes 255. A picture filled with this colour matches the entry exactly.
    QRgb widened(int entry) const {
        const auto wide = [&](int k) {
            const int x = uint8_t(palette_[3 * entry + k]);
            return x << 2 | x >> 4;
        };
        return qRgb(wide(0), wide(1), wide(2));
    }
    // A failed parse is recorded but does not stop the test, and an empty texture comes back;
    // callers therefore assert the number of frames or use at() before they touch one.
    BmTexture texture(const QByteArray& bytes) const {
        QString reason;
        const std::optional<BmTexture> read = ParseBmTexture(bytes, reason);
        EXPECT_TRUE(read) << reason.toStdString();
        return read.value_or(BmTexture{});
    }

    // Must hold the same bytes as GAME.PAL, since widened reads it; a test that rewrites the file
    // has to replace this as well.
    QByteArray palette_;
};

TEST_F(TextureCommand, MakeExportMakeReturnsIndexForIndexInAFileAndAnArchive) {
    // Colours with a see-through corner: a transparent texture.
    QImage picture(7, 5, QImage::Format_ARGB32);
    // Three bytes for each of the 7 x 5 = 35 pixels.
    const QByteArray noise = PseudoRandomBytes(3 * 35, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            const int at = 3 * (y * 7 + x);
            // x + y is 0 at the top left pixel alone, so exactly one pixel is see-through.
            picture.setPixel(x, y,
                             qRgba(uint8_t(noise[at]), uint8_t(noise[at + 1]),
                                   uint8_t(noise[at + 2]), x + y == 0 ? 0 : 255));
        }
    ASSERT_TRUE(picture.save(file("WALL.png")));
    ASSERT_EQ(run({"texture", "make", "GAME.PAL", "WALL.png", "-o", "WALL.BM", "--dither",
                   "floyd-steinberg"})
                  .exitCode,
              0);
    const BmTexture made = texture(readBytes("WALL.BM"));
    ASSERT_EQ(made.frames.size(), 1u);
    EXPECT_TRUE(made.frames[0].zeroIsClear);
    EXPECT_EQ(made.frames[0].indexAt(0, 0), 0);
    // The first index is the clear corner and is skipped. The rest must stay at 32 or above, where
    // the default candidates begin, so none of them can turn clear by taking index 0.
    for (const uint8_t index :
         std::vector<uint8_t>(made.frames[0].indices.begin() + 1, made.frames[0].indices.end()))
        EXPECT_GE(index, 32);

    ASSERT_EQ(run({"texture", "export", "WALL.BM", "GAME.PAL", "-o", "EDIT.png"}).exitCode, 0);
    const QImage exported(file("EDIT.png"));
    // An indexed picture carries the indices themselves. All 256 colours must be there although 35
    // pixels cannot use that many, with entry 0 see-through.
    ASSERT_EQ(exported.format(), QImage::Format_Indexed8);
    ASSERT_EQ(exported.colorCount(), 256);
    EXPECT_EQ(qAlpha(exported.color(0)), 0);
    EXPECT_EQ(exported.color(200), widened(200));

    // The archive already holds another entry, so the texture must be added behind it, as entry 1,
    // and not replace the archive.
    writeBytes("TEX.GOB", GobArchiveBytes({{{"OTHER.BM", "x"}}}));
    ASSERT_EQ(run({"texture", "make", "GAME.PAL", "EDIT.png", "-o", "TEX.GOB:WALL.BM"}).exitCode,
              0);
    GobRead archive = ReadGobArchive(file("TEX.GOB"));
    ASSERT_TRUE(archive.archive);
    ASSERT_EQ(archive.archive->entries.size(), 2u);
    const BmTexture back = texture(archive.archive->entries[1].bytes);
    // Equal indices are asked for, not merely equal colours, though this second run is given no
    // --dither.
    EXPECT_EQ(back.frames.at(0).indices, made.frames[0].indices);
    EXPECT_TRUE(back.frames.at(0).zeroIsClear);
}

TEST_F(TextureCommand, SeveralPicturesMakeOneTextureOfFramesAtTheRate) {
    for (const char* name : {"A.png", "B.png"}) {
        QImage frame(4, 8, QImage::Format_RGB32);
        frame.fill(name[0] == 'A' ? widened(40) : widened(90));
        ASSERT_TRUE(frame.save(file(name)));
    }
    // 40 and 90 are the two ends of the range and also the colours of the two pictures, so both
    // ends must count as candidates.
    ASSERT_EQ(run({"texture", "make", "GAME.PAL", "A.png", "B.png", "-o", "ANIM.BM", "--rate", "6",
                   "--range", "40-90"})
                  .exitCode,
              0);
    const BmTexture made = texture(readBytes("ANIM.BM"));
    ASSERT_EQ(made.frames.size(), 2u);
    EXPECT_EQ(made.framesPerSecond, 6);
    // One picture keeps no rate: that is said, and the texture made.
    const auto one = run({"texture", "make", "GAME.PAL", "A.png", "-o", "ONE.BM", "--rate", "6"});
    ASSERT_EQ(one.exitCode, 0) << one.err.toStdString();
    EXPECT_TRUE(one.err.contains("note: --rate is kept only by a texture of several pictures"))
        << one.err.toStdString();
    EXPECT_EQ(texture(readBytes("ONE.BM")).frames.size(), 1u);
    // The pictures have no alpha channel, so index 0 is not reserved.
    EXPECT_FALSE(made.frames[0].zeroIsClear);
    EXPECT_EQ(made.frames[0].indexAt(3, 7), 40);
    EXPECT_EQ(made.frames[1].indexAt(0, 0), 90);
}

// Without options: the smallest compression the texture allows, and the
// candidates 32..255, so a pixel of entry 31's very colour takes another
// entry (31 stays at full brightness in the dark).
TEST_F(TextureCommand, DefaultsAreTheSmallestCompressionAndTheCandidatesFrom32) {
    // Entry 31 becomes (63, 0, 63) and entry 200 (60, 4, 60), widened to (255, 0, 255) and (243,
    // 16, 243). The picture has the first colour, so index 200 can only come from leaving 31 out
    // of the candidates.
    QByteArray palette = palette_;
    for (int k = 0; k < 3; ++k) {
        palette[3 * 31 + k] = char(k == 1 ? 0 : 63);  // magenta, entry 31 only
        palette[3 * 200 + k] = char(k == 1 ? 4 : 60); // near it
    }
    writeBytes("GAME.PAL", palette);
    // Needed before widened(31) below, which would otherwise give the old colour.
    palette_ = palette;
    QImage picture(4, 8, QImage::Format_RGB32);
    picture.fill(widened(31));
    ASSERT_TRUE(picture.save(file("WALL.png")));
    const struct {
        QStringList options;
        int index;
        int compression; // the 16-bit field at byte 14
    } cases[] = {
        {{}, 200, 1},
        {{"--range", "31-255"}, 31, 1},
        {{"--compress", "none"}, 200, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const auto result = run(
            QStringList{"texture", "make", "GAME.PAL", "WALL.png", "-o", "WALL.BM"} + c.options);
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        const QByteArray bytes = readBytes("WALL.BM");
        // Guards the reads from the header that follow.
        ASSERT_GT(bytes.size(), 16);
        EXPECT_EQ(int(bytes[14]), c.compression);
        const BmTexture made = texture(bytes);
        ASSERT_EQ(made.frames.size(), 1u);
        // The picture is one flat colour, so a single pixel stands for them all.
        EXPECT_EQ(made.frames[0].indexAt(2, 5), c.index);
    }
}

// Several pictures make a texture of frames, which is never compressed: the
// compressions that leave it so are taken, the others refused.
TEST_F(TextureCommand, SeveralPicturesTakeEveryCompressionThatLeavesThemPlain) {
    // The same file is named twice, and two equal pictures must still make two frames.
    QImage frame(4, 8, QImage::Format_RGB32);
    frame.fill(widened(40));
    ASSERT_TRUE(frame.save(file("A.png")));
    for (const QStringList& options : {QStringList{}, QStringList{"--compress", "smallest"},
                                       QStringList{"--compress", "none"}}) {
        SCOPED_TRACE(options.join(' ').toStdString());
        // Without this, a run that wrote nothing would pass on the texture of the pass before.
        QFile::remove(file("ANIM.BM"));
        const auto result =
            run(QStringList{"texture", "make", "GAME.PAL", "A.png", "A.png", "-o", "ANIM.BM"} +
                options);
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_EQ(texture(readBytes("ANIM.BM")).frames.size(), 2u);
    }
    for (const char* compression : {"rle", "rle0"})
        expectFailure({"texture", "make", "GAME.PAL", "A.png", "A.png", "-o", "ANIM.BM",
                       "--compress", compression},
                      2, "not compressed");
}

TEST_F(TextureCommand, RefusalsSayWhyAndWriteNothing) {
    QImage small(4, 4, QImage::Format_RGB32);
    small.fill(Qt::red);
    ASSERT_TRUE(small.save(file("SMALL.png")));
    QImage other(4, 2, QImage::Format_RGB32);
    other.fill(Qt::red);
    ASSERT_TRUE(other.save(file("OTHER.png")));
    // One bit a pixel keeps this picture small in memory although its width is more than 16 bits
    // can hold.
    QImage wide(70000, 1, QImage::Format_Mono);
    wide.fill(0);
    ASSERT_TRUE(wide.save(file("WIDE.png")));
    QImage frame(128, 128, QImage::Format_RGB32);
    frame.fill(Qt::red);
    ASSERT_TRUE(frame.save(file("FRAME.png")));
    // The pixels alone take 5 * 128 * 128 = 81920 bytes; the 82082 in the expected message counts
    // 162 more.
    const QStringList fiveFrames(5, "FRAME.png");
    // Exit code 2 goes with options that are wrong by themselves or for the number of pictures, 1
    // with what the pictures or the choice of entries make impossible. The range 0-0 fails because
    // a transparent texture keeps index 0 for see-through pixels, which leaves no candidate.
    const struct {
        QStringList arguments;
        int exitCode;
        const char* said;
    } cases[] = {
        {{"SMALL.png", "OTHER.png"},
         1,
         "Cannot make the texture: the pictures are of different sizes (4 x 4 and 4 x 2)"},
        {{"WIDE.png"}, 1, "Cannot make the texture: a picture of 70000 x 1 pixels"},
        {fiveFrames, 1, "Cannot make the texture: 5 frames of 128 x 128 pixels take 82082 bytes"},
        {{"SMALL.png", "--compress", "rle0", "--transparent", "no"}, 1, "only for a transparent"},
        {{"SMALL.png", "SMALL.png", "--compress", "rle"}, 2, "not compressed"},
        {{"SMALL.png", "--range", "0-0", "--transparent", "yes"}, 1, "no entry is left"},
        {{"SMALL.png", "--dither", "ordered"}, 2, "--dither takes none or floyd-steinberg"},
        {{"MISSING.png"}, 1, "MISSING.png"},
    };
    for (const auto& c : cases)
        expectFailure(QStringList{"texture", "make", "GAME.PAL", "-o", "OUT.BM"} + c.arguments,
                      c.exitCode, c.said);
}

} // namespace
} // namespace tintory
