/*
 * Checks the generated catalog picture, in which hue changes from column to column and whiteness
 * falls from top to bottom. One picture is built for the whole suite and only read by the tests,
 * which sample the bottom row, the red column and then every column.
 */
#include "tools/picture/CatalogPicture.h"

#include <gtest/gtest.h>

namespace tintory {
namespace {

class CatalogPictureTest : public testing::Test {
protected:
    // Runs once before the first test, so the picture is not rebuilt for each one.
    static void SetUpTestSuite() { picture = new PixelPicture(BuildCatalogPicture()); }
    static void TearDownTestSuite() {
        delete picture;
        picture = nullptr;
    }
    static RgbColor At(int x, int y) { return SplitColor(picture->pixel(x, y)); }
    static PixelPicture* picture;
};
PixelPicture* CatalogPictureTest::picture = nullptr;

constexpr int kBottom = kCatalogSize - 1;

TEST_F(CatalogPictureTest, Is256By256) {
    EXPECT_EQ(picture->width, kCatalogSize);
    EXPECT_EQ(picture->height, kCatalogSize);
    EXPECT_EQ(picture->pixels.size(), size_t(kCatalogSize) * kCatalogSize);
}

// The bottom row holds the full colours of the hue staircase.
TEST_F(CatalogPictureTest, BottomRowClimbsThroughTheHues) {
    // Between two main hues one channel moves by 255 / 60 = 4.25 per degree: hue 303 is 57 degrees
    // short of 360, so blue is 242.25, stored as 242.
    const struct {
        int x;
        RgbColor color;
    } cases[] = {
        {0, {255, 0, 0}},     {37, {255, 0, 0}},    {38, {255, 8, 0}},  // hue 2: 8.5 -> 8
        {104, {0, 255, 0}},   {138, {0, 255, 255}}, {172, {0, 0, 255}}, // 120, 180, 240
        {205, {251, 0, 255}},                                           // hue 299
        {206, {255, 0, 242}},                                           // hue 303
        {217, {255, 0, 162}},                                           // hue 322: 161.5 -> 162
        {218, {255, 0, 149}}, {255, {255, 0, 149}},                     // hue 325
    };
    for (const auto& c : cases)
        EXPECT_EQ(At(c.x, kBottom), c.color) << "column " << c.x;
}

// Down the red column the green and blue channels equal the row's whiteness.
TEST_F(CatalogPictureTest, WhitenessFallsDownTheRows) {
    const struct {
        int y;
        int whiteness;
    } cases[] = {
        {0, 255}, {37, 255}, {38, 254}, {127, 129}, {128, 126}, {216, 2}, {217, 0}, {255, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(At(0, c.y), (RgbColor{255, c.whiteness, c.whiteness})) << "row " << c.y;
}

// Row 37 is white and no channel may rise on the way down, so the rows above it must be white too.
TEST_F(CatalogPictureTest, TopRowsAreWhiteAndEveryColumnFadesToItsColour) {
    for (int x = 0; x < kCatalogSize; ++x) {
        EXPECT_EQ(At(x, 37), (RgbColor{255, 255, 255})) << "column " << x;
        for (int y = 1; y < kCatalogSize; ++y) {
            const RgbColor above = At(x, y - 1);
            const RgbColor here = At(x, y);
            // An assertion stops at the first rising channel instead of reporting each pixel after
            // it.
            ASSERT_TRUE(here.red <= above.red && here.green <= above.green &&
                        here.blue <= above.blue)
                << "column " << x << " row " << y;
        }
        // Whiteness reaches 0 at row 217; from there to the bottom the colour stays the same.
        EXPECT_EQ(At(x, 217), At(x, kBottom)) << "column " << x;
    }
    // A mixed pixel: hue 120 at whiteness 126 gives 126 x 255 / 255 in red and blue.
    EXPECT_EQ(At(104, 128), (RgbColor{126, 255, 126}));
}

} // namespace
} // namespace tintory
