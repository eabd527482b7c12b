/*
 * Checks the arithmetic behind a colour dialog whose sliders have 64 positions, 0 at the top for
 * the brightest. A channel becomes a position through SliderPosition and returns through
 * SliderChannel as a multiple of 4, so a stored colour can differ from the one loaded. A picked
 * colour takes a longer path: a catalogue pixel is split into channels, faded by its row on the
 * strip, then shown in a caption and on the sliders. Captions and sliders round differently, which
 * is why both are checked on the same entries.
 */
#include "tools/color/ColorSelection.h"
#include "tools/picture/CatalogPicture.h"
#include "tools/picture/ViewDrawing.h"

#include <gtest/gtest.h>

#include <string>

namespace tintory {
namespace {

// Rounding applies to 63 - channel / 4, not to the quarter itself: channel 2 gives 62.5 and goes
// to the even 62, while rounding 0.5 first would end at 63.
TEST(SliderPosition, RoundsTheQuarterFromTheBottomHalfToEven) {
    const struct {
        int channel;
        int position;
    } cases[] = {
        {0, 63}, {128, 31}, {252, 0}, {2, 62}, {6, 62}, {10, 60}, {1, 63}, {3, 62}, {254, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SliderPosition(c.channel), c.position) << c.channel;
}

// Add tone can leave 255 and palette files hold up to 1020; the slider must
// still stand on its track, at the top.
TEST(SliderPosition, ChannelsAboveTheSliderStandAtTheTop) {
    for (int channel : {255, 256, 300, 1020})
        EXPECT_EQ(SliderPosition(channel), 0) << channel;
    EXPECT_EQ(SliderPosition(-8), 63);
}

TEST(SliderChannel, EveryPositionComesBackThroughItsChannel) {
    EXPECT_EQ(SliderChannel(0), 252);
    EXPECT_EQ(SliderChannel(63), 0);
    // The trip is exact only in this direction: channel 255 goes to position 0 and comes back as
    // 252.
    for (int position = 0; position <= 63; ++position)
        EXPECT_EQ(SliderPosition(SliderChannel(position)), position) << position;
}

TEST(SplitColor, TakesDrawingColoursApart) {
    EXPECT_EQ(SplitColor(MakeDrawingColor(254, 1, 128)), (RgbColor{254, 1, 128}));
    EXPECT_EQ(SplitColor(0xFFFFFF), (RgbColor{255, 255, 255}));
    EXPECT_EQ(SplitColor(0), (RgbColor{0, 0, 0}));
}

// Each channel is base * (255 - row) / 256, rounded half to even. The top row of a 255 base is
// therefore 254, not 255, and the last row is black.
TEST(FountainColor, FadesTheBaseColourToBlackDownTheStrip) {
    const struct {
        RgbColor base;
        int row;
        RgbColor color;
    } cases[] = {
        {{255, 255, 255}, 0, {254, 254, 254}},
        {{255, 255, 255}, 128, {127, 127, 127}},
        {{255, 255, 255}, 255, {0, 0, 0}},
        {{255, 0, 0}, 0, {254, 0, 0}},
        // 128/256 of 1 and 3: 0.5 goes to 0 and 1.5 to 2
        {{2, 1, 3}, 127, {1, 0, 2}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitColor(FountainColor(c.base.red, c.base.green, c.base.blue, c.row)), c.color)
            << "row " << c.row;
}

std::string SecondLine(const std::string& caption) {
    // If the break is absent, find returns npos and adding 1 wraps to 0, so the whole caption
    // comes back.
    return caption.substr(caption.find(kCaptionBreak) + 1);
}

// The dialog's round trip for one entry: captions, text grey, slider positions
// and what OK stores when nothing is moved.
TEST(ColorSelection, ShowsAndStoresAnEntry) {
    const struct {
        RgbColor entry;
        const char* oldLine;
        // The new caption truncates the quarter that the old one shows in full: channel 6 reads 1
        // here and 1.5 there.
        const char* newLine;
        int grey;
        RgbColor positions;
        RgbColor stored;
    } cases[] = {
        {{252, 128, 0}, "R:63 G:32 B:0", "R:63 G:32 B:0", 0, {0, 31, 63}, {252, 128, 0}},
        {{0, 0, 0}, "R:0 G:0 B:0", "R:0 G:0 B:0", 255, {63, 63, 63}, {0, 0, 0}},
        {{2, 6, 10}, "R:0.5 G:1.5 B:2.5", "R:0 G:1 B:2", 255, {62, 62, 60}, {4, 4, 12}},
        {{255, 254, 253},
         "R:63.75 G:63.5 B:63.25",
         "R:63 G:63 B:63",
         0,
         {0, 0, 0},
         {252, 252, 252}},
        {{1020, 0, 4}, "R:255 G:0 B:1", "R:255 G:0 B:1", 0, {0, 63, 62}, {252, 0, 4}},
    };
    for (const auto& c : cases) {
        const RgbColor e = c.entry;
        SCOPED_TRACE(testing::Message() << e.red << "," << e.green << "," << e.blue);
        EXPECT_EQ(OldColorCaption(e.red, e.green, e.blue),
                  std::string("Original color:\r") + c.oldLine);
        EXPECT_EQ(NewColorCaption(e.red, e.green, e.blue), std::string("New color:\r") + c.newLine);
        EXPECT_EQ(ContrastLevel(e.red, e.green, e.blue), c.grey);
        const RgbColor positions{SliderPosition(e.red), SliderPosition(e.green),
                                 SliderPosition(e.blue)};
        EXPECT_EQ(positions, c.positions);
        EXPECT_EQ((RgbColor{SliderChannel(positions.red), SliderChannel(positions.green),
                            SliderChannel(positions.blue)}),
                  c.stored);
    }
}

TEST(ColorSelection, PickingTheRedCornerAndTheTopOfTheStrip) {
    const PixelPicture catalog = BuildCatalogPicture();
    const RgbColor corner = SplitColor(catalog.pixel(0, kCatalogSize - 1));
    // Asserted because the strip, caption and slider checks below all start from this pixel.
    ASSERT_EQ(corner, (RgbColor{255, 0, 0}));
    const RgbColor top = SplitColor(FountainColor(corner.red, corner.green, corner.blue, 0));
    ASSERT_EQ(top, (RgbColor{254, 0, 0}));
    EXPECT_EQ(SecondLine(NewColorCaption(top.red, top.green, top.blue)), "R:63 G:0 B:0");
    EXPECT_EQ(SliderPosition(top.red), 0);
    EXPECT_EQ(SliderChannel(SliderPosition(top.red)), 252);
    EXPECT_EQ(SliderPosition(top.green), 63);
}

// The limit is on the plain sum of the channels. Red 284 alone and blue 285 alone fall on either
// side of it, so no channel is weighted or cut to 255 first.
TEST(ContrastLevel, WhiteUpToAChannelSumOf284) {
    EXPECT_EQ(ContrastLevel(100, 100, 84), 255);
    EXPECT_EQ(ContrastLevel(100, 100, 85), 0);
    Palette palette;
    palette(7, Red) = 284;
    palette(8, Blue) = 285;
    EXPECT_EQ(ContrastLevel(palette, 7), 255);
    EXPECT_EQ(ContrastLevel(palette, 8), 0);
    EXPECT_EQ(ContrastLevel(palette, 9), 255);
}

} // namespace
} // namespace tintory
