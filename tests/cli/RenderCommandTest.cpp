// tintory-cli render: the picture of a palette and its colour map.
#include "cli/CliTestSupport.h"

#include <QImage>

namespace tintory {
namespace {

using testing::PseudoRandomBytes;

// Runs the render command on small made-up inputs and reads the picture back pixel by pixel. A
// ramp palette goes to disk as IN.PAL, the command draws it, and the expected colours are worked
// out again from the same bytes, so a wrong cell position or a wrong widening shows as a wrong
// pixel. Later tests add a colour map at a larger scale, then arguments and file names that must
// be refused or accepted.
class RenderCommand : public testing::CliFixture {
protected:
    // Palette file bytes whose entry i is (i / 4, 63 - i / 4, i % 64).
    static QByteArray RampPalette() {
        // Neighbouring entries differ in blue and groups of four in red and green, so no two of
        // the 256 entries share a colour and a cell drawn from the wrong entry is noticed. Entry
        // 100 is (25, 38, 36).
        QByteArray bytes(768, '\0');
        for (int i = 0; i < 256; ++i) {
            bytes[3 * i] = char(i / 4);
            bytes[3 * i + 1] = char(63 - i / 4);
            bytes[3 * i + 2] = char(i % 64);
        }
        return bytes;
    }
    // Each file byte b widened as export writes it: (b << 2) | (b >> 4).
    static QRgb EntryColor(const QByteArray& palette, int entry) {
        const auto wide = [&](int k) {
            // The cast keeps a byte above 127 from turning negative where char is signed. A 62
            // becomes 248 | 3 = 251.
            const int b = uint8_t(palette[3 * entry + k]);
            return b << 2 | b >> 4;
        };
        return qRgb(wide(0), wide(1), wide(2));
    }
    // A file that cannot be read gives a null image, which the size checks catch.
    QImage picture(const QString& name) const { return QImage(file(name)); }
};

TEST_F(RenderCommand, DrawsThePaletteGridWithIndexNumbers) {
    const QByteArray palette = RampPalette();
    writeBytes("IN.PAL", palette);
    const auto result = run({"render", "IN.PAL", "-o", "OUT.png"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QImage image = picture("OUT.png");
    ASSERT_EQ(image.size(), QSize(512, 128));
    // 31 and 32 straddle the end of a row: 31 starts at (496, 0), 32 at (0, 16). Both opposite
    // corners of a cell are probed because the digits leave them in the entry's colour.
    for (int entry : {0, 1, 31, 32, 100, 255}) {
        const int x = 16 * (entry % 32);
        const int y = 16 * (entry / 32);
        EXPECT_EQ(image.pixel(x, y), EntryColor(palette, entry)) << entry;
        EXPECT_EQ(image.pixel(x + 15, y + 15), EntryColor(palette, entry)) << entry;
    }
    // "7" in the digit font at the top left of cell 7, in the contrast grey:
    // entry 7 is (4, 248, 28), sum 280: white.
    const QRgb white = qRgb(255, 255, 255);
    const int x7 = 16 * 7;
    for (int gx = 0; gx < 4; ++gx)
        EXPECT_EQ(image.pixel(x7 + 1 + gx, 1), white) << "top bar of the 7";
    // Below the bar only the stroke is white; the pixel at the left is background again, so a
    // solid block would fail.
    EXPECT_EQ(image.pixel(x7 + 3, 2), white);
    EXPECT_EQ(image.pixel(x7 + 1, 2), EntryColor(palette, 7));
    // Entry 255 (252, 0, 252), sum 504: black digits "255" from x + 1 to x + 14.
    const int x255 = 16 * 31;
    const int y255 = 16 * 7;
    EXPECT_EQ(image.pixel(x255 + 2, y255 + 1), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(x255 + 11, y255 + 1), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(x255 + 15, y255 + 1), EntryColor(palette, 255));
    EXPECT_EQ(EntryColor(palette, 255), qRgb(255, 0, 255))
        << "63 is written as 255, as export does";
}

TEST_F(RenderCommand, DrawsTheColorMapBelowAtTheChosenScale) {
    const QByteArray palette = RampPalette();
    writeBytes("IN.PAL", palette);
    QByteArray colorMap = PseudoRandomBytes(8320, 11);
    writeBytes("IN.CMP", colorMap);
    const auto result = run({"render", "IN.PAL", "IN.CMP", "-o", "OUT.png", "--scale", "3"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QImage image = picture("OUT.png");
    // Unscaled, the height is 128 for the palette, 8 for the band and 32 light rows of 4 pixels:
    // 264.
    ASSERT_EQ(image.size(), QSize(3 * 512, 3 * 264));
    // Palette cell 33 fills (48..95, 48..95) at scale 3.
    EXPECT_EQ(image.pixel(48, 48), EntryColor(palette, 33));
    EXPECT_EQ(image.pixel(95, 95), EntryColor(palette, 33));
    // The black band between the two, then cell (light l, colour c) at
    // 3 * (2c, 136 + 4l), 6 x 12 pixels.
    EXPECT_EQ(image.pixel(700, 3 * 130), qRgb(0, 0, 0));
    for (auto [light, colour] :
         {std::pair{0, 0}, std::pair{16, 100}, std::pair{31, 255}, std::pair{5, 200}}) {
        // The map holds 256 bytes per light level, each a palette index. Light 16, colour 100 is
        // byte 4196, drawn from (600, 600) to (605, 611).
        const int entry = uint8_t(colorMap[256 * light + colour]);
        const int x = 3 * 2 * colour;
        const int y = 3 * (136 + 4 * light);
        EXPECT_EQ(image.pixel(x, y), EntryColor(palette, entry)) << light << "," << colour;
        EXPECT_EQ(image.pixel(x + 5, y + 11), EntryColor(palette, entry)) << light << "," << colour;
    }
}

TEST_F(RenderCommand, RefusalsNameTheirCauseAndWriteNothing) {
    writeBytes("IN.PAL", RampPalette());
    writeBytes("SHORT.CMP", PseudoRandomBytes(100, 12));
    // Bad arguments exit with 2, files that cannot be used with 1. The preview row names IN.CMP
    // and IN.png, which this test never writes, yet expects 2: the output name is judged first.
    const struct {
        QStringList arguments;
        int exitCode;
        const char* named;
    } cases[] = {
        {{"render", "IN.PAL", "-o", "OUT.png", "--scale", "0"}, 2, "--scale"},
        {{"render", "IN.PAL", "-o", "OUT.png", "--scale", "17"}, 2, "--scale"},
        {{"render", "IN.PAL", "-o", "OUT.png", "--scale", "two"}, 2, "--scale"},
        {{"render", "IN.PAL", "--frame", "-o", "OUT.png"}, 2, "frame"},
        {{"render", "IN.PAL"}, 2, "-o"},
        {{"render", "MISSING.PAL", "-o", "OUT.png"}, 1, "MISSING.PAL"},
        {{"render", "IN.PAL", "SHORT.CMP", "-o", "OUT.png"}, 1, "SHORT.CMP"},
        {{"render", "IN.PAL", "-o", "nowhere/OUT.png"}, 1, "nowhere/OUT.png"},
        // PNG data under a name that says another format.
        {{"render", "IN.PAL", "-o", "OUT.bmp"}, 2, "ends in .bmp"},
        {{"render", "IN.PAL", "-o", "OUT.JPG"}, 2, "ends in .JPG"},
        {{"preview", "IN.PAL", "IN.CMP", "IN.png", "-o", "OUT.gif"}, 2, "ends in .gif"},
    };
    for (const auto& c : cases)
        expectFailure(c.arguments, c.exitCode, c.named);
}

TEST_F(RenderCommand, APictureNamedPngInAnyCaseOrWithoutExtensionIsWritten) {
    writeBytes("IN.PAL", RampPalette());
    for (const QString name : {"OUT.PNG", "out.png", "picture"}) {
        const auto result = run({"render", "IN.PAL", "-o", name});
        EXPECT_EQ(result.exitCode, 0) << name.toStdString() << "\n" << result.err.toStdString();
        // The format is given outright, so other data under these names would load as a null image
        // of width 0.
        EXPECT_EQ(QImage(file(name), "PNG").width(), 512) << name.toStdString();
    }
}

} // namespace
} // namespace tintory
