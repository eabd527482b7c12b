// tintory-cli preview: pictures at one light and as the sheet of all 32,
// checked pixel for pixel against a calculation made here from the file bytes.
#include "cli/CliTestSupport.h"
#include "document/archive/GobArchive.h"
#include "support/BmFixtures.h"
#include "support/SpriteFixtures.h"

#include <QImage>
#include <cstdlib>

namespace tintory {
namespace {

using testing::PseudoRandomBytes;

// Works out what preview should draw without using the program's own drawing code. A source pixel
// becomes a palette index, by nearest() for a colour picture or as it stands for indexed pictures,
// textures and sprites; cell() takes that index through the colour map at a light, and channel()
// widens the palette bytes of the result. The tests write a source, run the command and compare
// the PNG pixel by pixel with shown(). palette_ and colorMap_ hold the same bytes as GAME.PAL and
// GAME.CMP, so both must be written from them.
class PreviewCommand : public testing::CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        // Every byte value, so that some channels lie above 255 (drawn as 255).
        palette_ = PseudoRandomBytes(768, 3);
        // 32 lights of 256 cells take the first 8192 bytes. The last 128 belong to no light, and
        // the calculation here never reads them.
        colorMap_ = PseudoRandomBytes(8320, 4);
        writeBytes("GAME.PAL", palette_);
        writeBytes("GAME.CMP", colorMap_);
    }

    // A file byte b widened as export writes it, (b << 2) | (b >> 4); a byte
    // above 63 as 63.
    int channel(int entry, int k) const {
        // The cast comes first because char may be signed: byte 200 would count as -56 and slip
        // under the limit of 63. With it, 200 becomes 63 and then 252 | 3 = 255, and 16 becomes 64
        // | 1 = 65.
        const int b = std::min(int(uint8_t(palette_[3 * entry + k])), 63);
        return b << 2 | b >> 4;
    }
    // One row of 256 cells for each light, so light 31, index 255 is byte 8191, the last one used.
    int cell(int light, int index) const { return uint8_t(colorMap_[256 * light + index]); }
    // Palette(ColorMap(light, index)) as the game draws it.
    QRgb shown(int light, int index) const {
        // The colour map gives another palette index, not a colour, so the palette is looked up
        // second.
        const int entry = cell(light, index);
        // qRgb sets alpha to 255. Comparing a pixel with this value therefore also checks that it
        // is opaque.
        return qRgb(channel(entry, 0), channel(entry, 1), channel(entry, 2));
    }
    // The nearest entry among 32..255 as texture make finds it: the smallest
    // squared distance to the entry's file values widened (a byte above 63 as
    // 63), the lowest index on a tie.
    int nearest(QRgb color) const {
        const auto widened = [&](int e, int k) {
            const int value = std::min(int(uint8_t(palette_[3 * e + k])), 63);
            return value << 2 | value >> 4;
        };
        // The largest possible distance is 3 * 255 * 255 = 195,075, far below 1 << 30, so entry 32
        // is always taken first and -1 is never returned.
        int best = -1, bestDistance = 1 << 30;
        // Entries 0 to 31 are left out even where one of them matches the colour exactly.
        for (int e = 32; e < 256; ++e) {
            const int r = qRed(color) - widened(e, 0), g = qGreen(color) - widened(e, 1),
                      b = qBlue(color) - widened(e, 2);
            const int d = r * r + g * g + b * b;
            // Strictly less, so an equal distance further on does not displace the lower index.
            if (d < bestDistance) {
                bestDistance = d;
                best = e;
            }
        }
        return best;
    }
    // The format is given outright and does not depend on the name. A failing ASSERT leaves this
    // helper only; the test that called it goes on, already marked as failed.
    void save(const QImage& image, const QString& name) const {
        ASSERT_TRUE(image.save(file(name), "PNG")) << name.toStdString();
    }
    // A file that cannot be decoded gives a null image of size 0 x 0, which is why the tests
    // compare sizes before they read pixels.
    QImage picture(const QString& name) const { return QImage(file(name)); }
    // `image` is `pixels` at `light`, index 0 with alpha 0 when `clear`.
    void expectPicture(const QImage& image, const testing::BmPixels& pixels, int light, bool clear,
                       const std::string& name) const {
        // Stops here on a wrong size, before the loops would read outside either picture.
        ASSERT_EQ(image.size(), QSize(pixels.width, pixels.height)) << name;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // The indices run row by row from the top left: in a picture 3 wide, pixel (1, 1)
                // is number 4.
                const int index = pixels.rows[std::size_t(y * pixels.width + x)];
                // A clear pixel must be zero in all four channels, not in alpha alone. Without
                // clear, index 0 goes through the colour map like any other index.
                const QRgb expected = clear && index == 0 ? qRgba(0, 0, 0, 0) : shown(light, index);
                EXPECT_EQ(image.pixel(x, y), expected) << name << " pixel " << x << "," << y;
            }
    }

    // The 768 file bytes of GAME.PAL, three to an entry, not yet limited to 63 or widened.
    QByteArray palette_;
    // The file bytes of GAME.CMP, a row of 256 palette indices for each light.
    QByteArray colorMap_;
};

// 23 x 17 colours, some of them palette colours exactly, many repeated.
QImage ColourPicture() {
    QImage image(23, 17, QImage::Format_RGB32);
    // Three bytes a pixel. The seed fixes them, so each run of the test sees the same picture.
    const QByteArray noise = PseudoRandomBytes(3 * 23 * 17, 9);
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 23; ++x) {
            // y % 9 makes rows 9 to 16 repeat rows 0 to 7, so the same colours turn up again far
            // apart and must be given the same entry both times.
            const int i = 3 * ((y % 9) * 23 + x);
            image.setPixel(x, y,
                           qRgb(uint8_t(noise[i]), uint8_t(noise[i + 1]), uint8_t(noise[i + 2])));
        }
    // Black and white, the two ends of the colour range, are set by hand because noise need not
    // contain them.
    image.setPixel(0, 0, qRgb(0, 0, 0));
    image.setPixel(1, 0, qRgb(255, 255, 255));
    return image;
}

// 11 x 6 indices covering 0..255, with a colour table of one grey (never used).
QImage IndexedPicture() {
    QImage image(11, 6, QImage::Format_Indexed8);
    // All 256 indices show the same grey. If preview went by the colours instead of the indices,
    // all 66 pixels would come out alike and the comparison would fail.
    image.setColorTable(QList<QRgb>(256, qRgb(128, 128, 128)));
    const QByteArray indices = PseudoRandomBytes(66, 21);
    // Goes through scanLine because the rows of an image are padded to a multiple of 4 bytes: 11
    // pixels take 12, so the data is not one run of 66.
    for (int i = 0; i < 66; ++i)
        image.scanLine(i / 11)[i % 11] = uchar(indices[i]);
    // Sets both ends of the index range by hand, as 66 random bytes may well miss them.
    image.scanLine(0)[0] = 0;
    image.scanLine(0)[1] = 255;
    return image;
}

TEST_F(PreviewCommand, DrawsAColourPictureMappedTo32Up255AtEachLight) {
    const QImage source = ColourPicture();
    save(source, "WALL.png");
    // The first two lights, one in the middle and the last. A row taken one too high or too low in
    // the colour map gives other colours, the cells being random.
    for (int light : {0, 1, 16, 31}) {
        const QString out = QString("L%1.png").arg(light);
        const auto result = run({"preview", "GAME.PAL", "GAME.CMP", "WALL.png", "-o", out,
                                 "--light", QString::number(light)});
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        const QImage image = picture(out);
        ASSERT_EQ(image.size(), source.size());
        // Checks all 391 pixels; ASSERT stops at the first wrong one instead of printing hundreds.
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x)
                ASSERT_EQ(image.pixel(x, y), shown(light, nearest(source.pixel(x, y))))
                    << "light " << light << " pixel " << x << "," << y;
    }
}

// A picture previewed is the texture made of it with the defaults: the same
// entries, see-through pixels see-through.
TEST_F(PreviewCommand, APictureLooksAsTheTextureMadeOfIt) {
    // The picture is built without alpha. Without this conversion the see-through pixels set below
    // would be stored as opaque.
    QImage source = ColourPicture().convertToFormat(QImage::Format_ARGB32);
    // x takes 0, 3, 6 and so on to 21, odd and even in turn, so the row holds alpha 127 as well as
    // 0. Both count as see-through, and 128 in the next row does not: that pins the limit from
    // both sides.
    for (int x = 0; x < source.width(); x += 3)
        source.setPixel(x, 5, qRgba(200, 10, 10, x % 2 ? 127 : 0)); // see-through
    source.setPixel(4, 6, qRgba(10, 200, 10, 128));                 // opaque
    save(source, "WALL.png");
    // Made once, ahead of the loop, with no options, so that it is the default mapping that is
    // compared.
    const auto made = run({"texture", "make", "GAME.PAL", "WALL.png", "-o", "WALL.BM"});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    for (const int light : {0, 31}) {
        const QString of = QString::number(light);
        // The light is put into the output's name, as in WALL.BM31.png, so that no run overwrites
        // a picture still to be compared.
        for (const QString input : {"WALL.png", "WALL.BM"}) {
            const auto shown = run({"preview", "GAME.PAL", "GAME.CMP", input, "-o",
                                    input + of + ".png", "--light", of});
            ASSERT_EQ(shown.exitCode, 0) << shown.err.toStdString();
        }
        const QImage ofPicture = picture("WALL.png" + of + ".png");
        const QImage ofTexture = picture("WALL.BM" + of + ".png");
        ASSERT_EQ(ofPicture.size(), source.size());
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x)
                ASSERT_EQ(ofPicture.pixel(x, y), ofTexture.pixel(x, y))
                    << "light " << light << " pixel " << x << "," << y;
        // The comparison above would also pass if both pictures were wrong in the same way. These
        // two lines check the alpha itself, on an alpha 0 pixel and on the one of 128.
        EXPECT_EQ(qAlpha(ofPicture.pixel(0, 5)), 0);
        EXPECT_EQ(qAlpha(ofPicture.pixel(4, 6)), 255);
    }
}

TEST_F(PreviewCommand, DrawsTheSheetOfAllLightsLight0AtTheTopLeft) {
    const QImage source = IndexedPicture();
    // Saved with its indices, unlike the colour picture: the test can then tell that an indexed
    // picture is not matched to colours again.
    save(source, "SIGN.png");
    const auto result = run({"preview", "GAME.PAL", "GAME.CMP", "SIGN.png", "-o", "SHEET.png"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QImage sheet = picture("SHEET.png");
    // Eight tiles across and four down, so 88 x 24 for tiles of 11 x 6, with no gap between them.
    ASSERT_EQ(sheet.size(), QSize(8 * 11, 4 * 6));
    for (int light = 0; light < 32; ++light) {
        // Lights run along a row first. Light 13 is column 5 of row 1, so its tile starts at x =
        // 55, y = 6.
        const int left = 11 * (light % 8), top = 6 * (light / 8);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 11; ++x)
                ASSERT_EQ(sheet.pixel(left + x, top + y),
                          shown(light, source.pixelIndex(x, y))) // the indices as they stand
                    << "light " << light << " pixel " << x << "," << y;
    }
}

// --labels writes each light's number in its tile's corner, white on black,
// and changes no other pixel of the sheet.
TEST_F(PreviewCommand, TheSheetCarriesLightNumbersWhenAsked) {
    save(ColourPicture(), "WALL.png");
    // The same sheet without labels is the reference for the pixels outside the number boxes.
    ASSERT_EQ(run({"preview", "GAME.PAL", "GAME.CMP", "WALL.png", "-o", "PLAIN.png"}).exitCode, 0);
    const auto labelled =
        run({"preview", "GAME.PAL", "GAME.CMP", "WALL.png", "-o", "LABELS.png", "--labels"});
    ASSERT_EQ(labelled.exitCode, 0) << labelled.err.toStdString();
    const QImage plain = picture("PLAIN.png");
    const QImage labels = picture("LABELS.png");
    ASSERT_EQ(labels.size(), plain.size());
    const int width = 23, height = 17; // the picture's, each tile's
    // A one-digit number's box is 5 x 7 font pixels, a two-digit one's 9 x 7.
    for (int light = 0; light < 32; ++light) {
        const int left = width * (light % 8), top = height * (light / 8);
        // Each box fits inside a tile of 23 x 17, so no number reaches into the tile beside or
        // below it.
        const int boxWidth = light < 10 ? 5 : 9;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const QRgb got = labels.pixel(left + x, top + y);
                // Inside the box the two label colours alone are accepted; one pixel beyond it the
                // sheet must be just as it was without labels.
                if (x < boxWidth && y < 7)
                    ASSERT_TRUE(got == qRgb(0, 0, 0) || got == qRgb(255, 255, 255))
                        << "light " << light << " pixel " << x << "," << y;
                else
                    ASSERT_EQ(got, plain.pixel(left + x, top + y))
                        << "light " << light << " pixel " << x << "," << y;
            }
        // The top of the digit 1 of "1", "10".."19" and "31" is its middle column.
        if (light == 1)
            EXPECT_EQ(labels.pixel(left + 2, top + 1), qRgb(255, 255, 255));
        // The corner belongs to the box but to no digit, so it must have the black of the
        // background in every tile.
        EXPECT_EQ(labels.pixel(left, top), qRgb(0, 0, 0)) << light;
    }
    // The numbers belong to the tiles of the sheet. With --light there is one picture and nothing
    // to number, and the message names the option at fault.
    expectRefused({"preview", "GAME.PAL", "GAME.CMP", "WALL.png", "-o", "ONE.png", "--labels",
                   "--light", "3"},
                  "--labels");
}

TEST_F(PreviewCommand, RefusalsNameTheirCauseAndWriteNothing) {
    save(IndexedPicture(), "SIGN.png");
    writeBytes("NOTES.png", "not a picture");
    // A PNG's signature and header chunk take 33 bytes. At 60 bytes the size can still be read,
    // and the failure comes while the pixels are decoded.
    writeBytes("CUT.png", readBytes("SIGN.png").left(60));
    // An empty picture of 2,900 x 2,900 pixels: its sheet would need 1 GB.
    QImage huge(2900, 2900, QImage::Format_Indexed8);
    // The sheet would be 23,200 x 11,600 pixels, which at 4 bytes each makes 1,076,480,000 bytes,
    // though the source itself needs one byte a pixel.
    huge.setColorTable({qRgb(0, 0, 0)});
    huge.fill(0);
    save(huge, "HUGE.png");
    // Its header alone, the pixels cut off: the size is read from the header,
    // and the sheet refused before any pixel would be decoded.
    writeBytes("HUGEHEAD.png", readBytes("HUGE.png").left(40));
    // Exit code 2 marks a command line that is wrong in itself, 1 an input or output that failed.
    // The two huge pictures are files that fail, yet the message must name --light, the option
    // that makes them drawable.
    const struct {
        QStringList arguments;
        int exitCode;
        const char* named;
    } cases[] = {
        {{"preview", "GAME.PAL", "GAME.CMP", "SIGN.png", "-o", "O.png", "--light", "32"},
         2,
         "--light"},
        {{"preview", "GAME.PAL", "GAME.CMP", "SIGN.png", "-o", "O.png", "--light", "-1"},
         2,
         "--light"},
        {{"preview", "GAME.PAL", "GAME.CMP", "SIGN.png"}, 2, "-o"},
        {{"preview", "GAME.PAL", "GAME.CMP", "-o", "O.png"}, 2, "missing"},
        {{"preview", "GAME.PAL", "GAME.CMP", "MISSING.png", "-o", "O.png"}, 1, "MISSING.png"},
        {{"preview", "GAME.PAL", "GAME.CMP", "NOTES.png", "-o", "O.png"}, 1, "NOTES.png"},
        {{"preview", "GAME.PAL", "GAME.CMP", "CUT.png", "-o", "O.png"}, 1, "CUT.png"},
        {{"preview", "GAME.PAL", "NONE.CMP", "SIGN.png", "-o", "O.png"}, 1, "NONE.CMP"},
        {{"preview", "GAME.PAL", "GAME.CMP", "HUGE.png", "-o", "O.png"}, 1, "--light"},
        {{"preview", "GAME.PAL", "GAME.CMP", "HUGEHEAD.png", "-o", "O.png"}, 1, "--light"},
        {{"preview", "GAME.PAL", "GAME.CMP", "SIGN.png", "-o", "nowhere/O.png"},
         1,
         "nowhere/O.png"},
    };
    for (const auto& c : cases) {
        const auto result = expectFailure(c.arguments, c.exitCode, c.named);
        if (c.exitCode == 1) { // one line that names the file, no library's complaint beside it
            // Image libraries may print warnings of their own to stderr; a second line there would
            // fail this check.
            EXPECT_EQ(result.err.count('\n'), 1) << c.arguments.join(' ').toStdString() << "\n"
                                                 << result.err.toStdString();
        }
    }
    // One light of the same picture is small enough.
    EXPECT_EQ(run({"preview", "GAME.PAL", "GAME.CMP", "HUGE.png", "-o", "O.png", "--light", "5"})
                  .exitCode,
              0);
}

TEST_F(PreviewCommand, DrawsTheChosenFrameOfATextureKnownByItsBytesClearPixelsClear) {
    // The indices include 0, and 31 and 32 on the two sides of the limit that nearest() keeps to.
    // A texture's indices are drawn as they stand, so those below 32 must survive.
    const testing::BmPixels first{2, 3, {0, 5, 200, 0, 31, 32}};
    // Another size than the first frame, so drawing the wrong frame fails on the size before any
    // pixel is looked at.
    const testing::BmPixels second{3, 1, {7, 0, 255}};
    // No .BM in the name: the texture is known by its first bytes.
    writeBytes("SWITCH.DAT", testing::MakeMultiFrameBm({first, second}, 4, testing::kBmSeeThrough));
    writeBytes("WALL.BM", testing::MakeBm(first, testing::kBmOpaque, testing::BmCompression::Rle));
    // The runs of zeros of an opaque RLE0 texture are index 0, not see-through.
    writeBytes("DOOR.BM", testing::MakeBm(first, testing::kBmOpaque, testing::BmCompression::Rle0));
    // A weapon's transparency byte is 0x08.
    writeBytes("GUN.BM", testing::MakeBm(second, 0x08, testing::BmCompression::Rle0));
    // clear follows the texture's transparency byte and not its compression: the RLE0 texture
    // marked opaque shows index 0 as a colour, the one with 0x08 leaves it clear. No --frame means
    // frame 0, and a texture of one frame accepts --frame 0 as well.
    const struct {
        const char* file;
        QStringList frame;
        testing::BmPixels pixels;
        bool clear;
    } cases[] = {
        {"SWITCH.DAT", {}, first, true},
        {"SWITCH.DAT", {"--frame", "1"}, second, true},
        {"WALL.BM", {"--frame", "0"}, first, false},
        {"DOOR.BM", {}, first, false},
        {"GUN.BM", {}, second, true},
    };
    for (const auto& c : cases) {
        const std::string name = std::string(c.file) + " " + c.frame.join(' ').toStdString();
        const auto result = run(QStringList{"preview", "GAME.PAL", "GAME.CMP", c.file, "-o",
                                            "OUT.png", "--light", "9"} +
                                c.frame);
        // OUT.png is used again by each case. Without this stop a failed run would be judged by
        // the picture of the case before.
        ASSERT_EQ(result.exitCode, 0) << name << ": " << result.err.toStdString();
        expectPicture(picture("OUT.png"), c.pixels, 9, c.clear, name);
    }
    // Two frames are numbered 0 and 1, so 2 is the first number too high. It counts as a wrong
    // argument, exit code 2, although the file must be read to know that.
    for (const char* frame : {"2", "-1", "one"})
        expectFailure(
            {"preview", "GAME.PAL", "GAME.CMP", "SWITCH.DAT", "-o", "O.png", "--frame", frame}, 2,
            "--frame");
    // One byte short at the end is enough to be refused; no part of the picture is drawn from what
    // is there.
    writeBytes("CUT.BM", testing::MakeBm(first).chopped(1));
    expectFailure({"preview", "GAME.PAL", "GAME.CMP", "CUT.BM", "-o", "O.png"}, 1,
                  "\"CUT.BM\": it is cut short");
}

TEST_F(PreviewCommand, DrawsTheChosenFrameOfASpriteFromAFileOrAnArchiveNeverIndexZero) {
    using testing::BmPixels;
    using testing::CellKind;
    // Zeros stand at the start of one row and in the middle of the other, so clear pixels are
    // checked on both sides of drawn ones.
    const BmPixels guard{3, 2, {0, 5, 200, 0, 0, 31}};
    // Each row of guard turned around: 0, 5, 200 becomes 200, 5, 0 and 0, 0, 31 becomes 31, 0, 0.
    // The rows keep their order.
    const BmPixels mirrored{3, 2, {200, 5, 0, 31, 0, 0}};
    const BmPixels step{2, 2, {4, 0, 0, 9}};
    writeBytes("GUARD.FME", testing::MakeFme(guard, CellKind::LiteralZeros));
    // Built from the inside out: a cell holds pixels, a frame points to a cell, a view lists
    // frames and an action lists views. Each step needs the value the one before returned, so the
    // order of the calls is fixed.
    testing::WaxBuilder wax;
    const qint64 guardCell = wax.addCell(guard, CellKind::Compressed);
    const qint64 stepCell = wax.addCell(step, CellKind::Plain);
    const qint64 upright = wax.addFrame(guardCell);
    // Shares the cell of the upright frame. The 1 turns it around, so the flip has to be applied
    // while drawing and is not in the stored pixels.
    const qint64 flipped = wax.addFrame(guardCell, 1);
    const qint64 stepping = wax.addFrame(stepCell);
    wax.setAction(0, wax.addAction({wax.addView({upright, stepping})}, 10));
    // Action 3 has 0 in the place of view 0, meaning no such view; its one view is number 1. Its
    // frames are in an order of their own, step first.
    wax.setAction(3, wax.addAction({0, wax.addView({stepping, flipped})}, 10));
    writeBytes("WALKER.WAX", wax.bytes());
    // The archive's GUARD.FME is the flipped one, unlike the loose file of that name. A preview
    // that read the wrong one of the two would show the picture the wrong way round.
    writeBytes("SPRITES.GOB",
               GobArchiveBytes({{{"GUARD.FME", testing::MakeFme(guard, CellKind::Plain, 1)},
                                 {"WALKER.WAX", wax.bytes()}}}));
    // What is not chosen falls to the first there is: action 3 alone gives view 1, as view 0 is
    // missing, and then frame 0, the step picture.
    const struct {
        const char* file;
        QStringList choice;
        BmPixels pixels;
    } cases[] = {
        {"GUARD.FME", {}, guard},
        {"SPRITES.GOB:guard.fme", {}, mirrored},
        {"WALKER.WAX", {}, guard},
        {"WALKER.WAX", {"--frame", "1"}, step},
        {"WALKER.WAX", {"--action", "3"}, step},
        {"SPRITES.GOB:WALKER.WAX", {"--action", "3", "--view", "1", "--frame", "1"}, mirrored},
    };
    for (const auto& c : cases) {
        const std::string name = std::string(c.file) + " " + c.choice.join(' ').toStdString();
        const auto result = run(QStringList{"preview", "GAME.PAL", "GAME.CMP", c.file, "-o",
                                            "OUT.png", "--light", "20"} +
                                c.choice);
        ASSERT_EQ(result.exitCode, 0) << name << ": " << result.err.toStdString();
        // clear is true for all the cases: a sprite has no opaque form, so index 0 is left undrawn
        // however the cell was stored.
        expectPicture(picture("OUT.png"), c.pixels, 20, true, name);
    }
    // The first three need the file to be read and tell what it does offer; 32 is outside the
    // range of --view for any sprite. All four count as wrong arguments.
    const struct {
        QStringList choice;
        const char* said;
    } refusals[] = {
        {{"--action", "1"}, "no action 1 (its actions: 0, 3)"},
        {{"--action", "3", "--view", "0"}, "action 3 has no view 0 (its views: 1)"},
        {{"--frame", "2"}, "has 2 frames: choose a frame from 0 to 1"},
        {{"--view", "32"}, "--view takes a whole number from 0 to 31"},
    };
    for (const auto& r : refusals)
        expectFailure(QStringList{"preview", "GAME.PAL", "GAME.CMP", "WALKER.WAX", "-o", "O.png"} +
                          r.choice,
                      2, r.said);
    // An FME sprite is one frame: no action or view to choose, no frame but 0.
    const struct {
        QStringList choice;
        const char* said;
    } fmeRefusals[] = {
        {{"--action", "0"}, "an FME sprite has one frame and no actions to choose"},
        {{"--view", "1"}, "an FME sprite has one frame and no views to choose"},
        {{"--frame", "1"}, "an FME sprite has one frame: there is no frame 1"},
    };
    for (const auto& r : fmeRefusals)
        expectFailure(QStringList{"preview", "GAME.PAL", "GAME.CMP", "GUARD.FME", "-o", "O.png"} +
                          r.choice,
                      2, r.said);
    // Frame 0 is the one frame an FME has, so naming it is allowed, unlike --action 0 above.
    ASSERT_EQ(run({"preview", "GAME.PAL", "GAME.CMP", "GUARD.FME", "-o", "O.png", "--frame", "0"})
                  .exitCode,
              0);
    // The run just above wrote O.png. It has to go, or the last check would find it and blame the
    // refused runs that follow.
    QFile::remove(file("O.png"));
    writeBytes("WALL.BM", testing::MakeBm(guard));
    // A texture has frames but no actions, so --action is refused even with 0, which would change
    // nothing.
    expectFailure({"preview", "GAME.PAL", "GAME.CMP", "WALL.BM", "-o", "O.png", "--action", "0"}, 2,
                  "--action chooses from a sprite");
    // Long enough to be opened as a sprite by its name, but with parts it points to lying beyond
    // the end. The message must begin with the file's name; its wording after that is left open.
    writeBytes("CUT.WAX", wax.bytes().left(200));
    expectFailure({"preview", "GAME.PAL", "GAME.CMP", "CUT.WAX", "-o", "O.png"}, 1,
                  "\"CUT.WAX\": ");
    EXPECT_FALSE(exists("O.png"));
}

} // namespace
} // namespace tintory
