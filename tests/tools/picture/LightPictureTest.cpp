// Pictures under a palette and colour map: the mapping of a colour picture to
// entries 32..255, the indexed path, and the drawing at one light and as the
// sheet of all 32.
#include "tools/picture/LightPicture.h"
#include "tools/PaletteBuilders.h"
#include "tools/picture/PictureMapping.h"
#include "tools/search/FindNearestColor.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iterator>
#include <vector>

namespace tintory {
namespace {

using testing::GreyRampPalette;
using testing::SetEntry;

// A colour map whose cell (l, c) is (c + 7 l) % 256, so every light gives
// another entry for every index.
ColorMap ShiftingColorMap() {
    ColorMap colorMap;
    for (int l = 0; l < kLightCount; ++l)
        for (int c = 0; c < kPaletteSize; ++c)
            colorMap(l, c) = int16_t((c + 7 * l) % kPaletteSize);
    return colorMap;
}

// Entry i is (i, 255 - i, i / 2): 256 distinct colours.
Palette DistinctPalette() {
    Palette palette;
    for (int i = 0; i < kPaletteSize; ++i)
        SetEntry(palette, i, i, 255 - i, i / 2);
    return palette;
}

struct Pixels {
    std::vector<uint32_t> words;
    PixelBuffer buffer;
    Pixels(int width, int height, DrawingColor fill = MakeDrawingColor(1, 2, 3))
        : words(size_t(width) * size_t(height), PixelOf(fill)), buffer{words.data(), width, height,
                                                                       width} {}
    DrawingColor at(int x, int y) const { return ReadPixel(buffer, x, y); }
};

TEST(MapToPalette, TakesTheNearestEntryFrom32Up) {
    Palette palette = GreyRampPalette(); // 32..255 are the greys 0..223
    SetEntry(palette, 5, 200, 10, 10);   // an exact match below 32 is never taken
    SetEntry(palette, 100, 200, 10, 10);
    SetEntry(palette, 101, 200, 10, 10); // the same colour again: the lower index wins
    struct Case {
        DrawingColor color;
        int expected;
    };
    const Case cases[] = {
        {MakeDrawingColor(200, 10, 10), 100},
        {MakeDrawingColor(0, 0, 0), 32},
        {MakeDrawingColor(40, 40, 40), 72},
        {MakeDrawingColor(41, 40, 40), 72},     // distance 1 to grey 40, 2 to grey 41
        {MakeDrawingColor(41, 41, 40), 73},     // 2 to 40, 1 to 41
        {MakeDrawingColor(255, 255, 255), 255}, // beyond the last grey 223
        {MakeDrawingColor(2, 0, 1), 33},        // grey 1 at distance 2 beats grey 0 at 3
    };
    ColorPicture picture{int(std::size(cases)), 1, {}};
    for (const Case& c : cases)
        picture.colors.push_back(c.color);
    // The same colours again on a second row: each is searched once and gives the same index.
    picture.colors.insert(picture.colors.end(), picture.colors.begin(), picture.colors.end());
    picture.height = 2;

    const IndexedPicture mapped = MapToPalette(picture, palette);
    ASSERT_EQ(mapped.width, picture.width);
    ASSERT_EQ(mapped.height, 2);
    ASSERT_EQ(mapped.indices.size(), picture.colors.size());
    for (int x = 0; x < picture.width; ++x) {
        EXPECT_EQ(mapped.indexAt(x, 0), cases[x].expected) << "case " << x;
        EXPECT_EQ(mapped.indexAt(x, 1), cases[x].expected) << "case " << x;
    }
}

TEST(MapToPalette, AgreesWithAPlainSearchOnManyColours) {
    const Palette palette = DistinctPalette();
    ColorPicture picture{64, 64, {}};
    uint32_t seed = 5;
    for (int i = 0; i < 64 * 64; ++i) {
        seed = seed * 1664525u + 1013904223u;
        picture.colors.push_back(DrawingColor(seed >> 8)); // any 24-bit colour
    }
    const IndexedPicture mapped = MapToPalette(picture, palette);
    for (int i = 0; i < 64 * 64; i += 37) {
        const RgbColor rgb = SplitColor(picture.colors[i]);
        int best = -1, bestDistance = 1 << 30;
        for (int e = 32; e < kPaletteSize; ++e) {
            const int d = std::abs(rgb.red - palette(e, Red)) +
                          std::abs(rgb.green - palette(e, Green)) +
                          std::abs(rgb.blue - palette(e, Blue));
            if (d < bestDistance) {
                bestDistance = d;
                best = e;
            }
        }
        EXPECT_EQ(mapped.indices[i], best) << "pixel " << i;
    }
}

TEST(PictureColors, ListsEachColourOnceInOrderAndPlacesEveryPixel) {
    const ColorPicture picture{
        3, 2, {0xFFFFFF, 5, 0xFFFFFF, 64, 0, 5}}; // the ends of the range and a word's edge
    const PictureColors colors = FindPictureColors(picture);
    EXPECT_EQ(colors.distinct, (std::vector<DrawingColor>{0, 5, 64, 0xFFFFFF}));
    EXPECT_EQ(colors.slotOfPixel, (std::vector<uint32_t>{3, 1, 3, 2, 0, 1}));
}

// The colours found once serve every later palette: after each palette change,
// mapped in full or from the answers before it, every pixel has the plain
// search's answer.
TEST(PictureColors, MappedAgainUnderChangedPalettesAgreeWithThePlainSearch) {
    ColorPicture picture{97, 41, {}};
    uint32_t seed = 11;
    for (std::size_t i = 0; i < std::size_t(97 * 41); ++i) {
        seed = seed * 1664525u + 1013904223u;
        // Few distinct colours, as in a texture: each comes again many times.
        picture.colors.push_back(DrawingColor((seed >> 8) & 0x3F3F3F) * 3);
    }
    const PictureColors colors = FindPictureColors(picture);
    Palette palette = DistinctPalette();
    const auto copyEntry = [&](int to, int from) {
        SetEntry(palette, to, palette(from, Red), palette(from, Green), palette(from, Blue));
    };
    ColorAnswers answers = NearestOfColors(colors, palette);
    const std::function<void()> edits[] = {
        [&] { SetEntry(palette, 100, 90, 90, 90); },
        [&] { copyEntry(200, 150); }, // a tie above the original: the original stays
        [&] { copyEntry(120, 150); }, // a tie below it: the copy wins
        [&] { SetEntry(palette, 150, 255, 0, 255); }, // an answer of many moved away
        [&] { SetEntry(palette, 5, 0, 0, 0); },       // below the candidates: no change
        [&] { SetEntry(palette, 40, 3, 90, 60), SetEntry(palette, 250, 180, 3, 3); },
    };
    for (std::size_t edit = 0; edit <= std::size(edits); ++edit) {
        if (edit > 0) {
            edits[edit - 1]();
            answers = NearestOfColors(colors, palette, &answers);
        }
        const IndexedPicture full = MapToPalette(colors, picture.width, picture.height, palette);
        const IndexedPicture kept = IndicesOfColors(colors, answers, picture.width, picture.height);
        ASSERT_EQ(full.indices.size(), picture.colors.size());
        for (std::size_t i = 0; i < picture.colors.size(); ++i) {
            const RgbColor rgb = SplitColor(picture.colors[i]);
            const int plain = FindNearestColor(palette, rgb.red, rgb.green, rgb.blue, 32);
            ASSERT_EQ(full.indices[i], plain) << "edit " << edit << " pixel " << i;
            ASSERT_EQ(kept.indices[i], plain) << "after edit " << edit << " pixel " << i;
        }
    }
}

TEST(PictureIndices, KeepsAnIndexedPictureAsItStandsAndMapsAColourOne) {
    const Palette palette = GreyRampPalette();
    const IndexedPicture indexed{3, 1, {0, 17, 255}};
    const IndexedPicture kept = PictureIndices(PreviewPicture(indexed), palette);
    EXPECT_EQ(kept.indices, indexed.indices); // indices below 32 too
    EXPECT_FALSE(FollowsPalette(PreviewPicture(indexed)));

    const ColorPicture colours{2, 1, {MakeDrawingColor(10, 10, 10), MakeDrawingColor(0, 0, 0)}};
    EXPECT_EQ(PictureIndices(PreviewPicture(colours), palette).indices,
              (std::vector<uint8_t>{42, 32}));
    EXPECT_TRUE(FollowsPalette(PreviewPicture(colours)));
}

TEST(DrawPictureAtLight, DrawsEachPixelInTheColourOfItsEntryAtThatLight) {
    const Palette palette = DistinctPalette();
    const ColorMap colorMap = ShiftingColorMap();
    const IndexedPicture picture{2, 2, {0, 40, 200, 255}};
    for (int light : {0, 1, 15, 30, 31}) {
        Pixels out(2, 2);
        DrawPictureAtLight(out.buffer, picture, palette, colorMap, light);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) {
                const int entry = (picture.indexAt(x, y) + 7 * light) % 256;
                EXPECT_EQ(out.at(x, y), MakeDrawingColor(entry, 255 - entry, entry / 2))
                    << "light " << light << " pixel " << x << "," << y;
            }
    }
}

TEST(DrawPictureAtLight, DrawsChannelsAbove255As255) {
    Palette palette;
    SetEntry(palette, 9, 1020, 256, 255);
    ColorMap colorMap;
    colorMap(31, 3) = 9;
    Pixels out(1, 1);
    DrawPictureAtLight(out.buffer, IndexedPicture{1, 1, {3}}, palette, colorMap, 31);
    EXPECT_EQ(out.at(0, 0), MakeDrawingColor(255, 255, 255));
}

TEST(DrawPictureAtLight, ZoomsAndStepsByWholeNumbersAndClips) {
    const Palette palette = DistinctPalette();
    ColorMap identity;
    for (int l = 0; l < kLightCount; ++l)
        for (int c = 0; c < kPaletteSize; ++c)
            identity(l, c) = int16_t(c);
    // Index 10 y + x + 32, 4 x 3 pixels.
    IndexedPicture picture{4, 3, {}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            picture.indices.push_back(uint8_t(10 * y + x + 32));
    const auto colourOf = [&](int x, int y) {
        return PaletteDrawingColor(palette, 10 * y + x + 32);
    };
    const DrawingColor untouched = MakeDrawingColor(1, 2, 3);

    Pixels zoomed(13, 10);
    DrawPictureAtLight(zoomed.buffer, picture, palette, identity, 31, {3, 1});
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 12; ++x)
            ASSERT_EQ(zoomed.at(x, y), colourOf(x / 3, y / 3)) << x << "," << y;
    EXPECT_EQ(zoomed.at(12, 0), untouched);
    EXPECT_EQ(zoomed.at(0, 9), untouched);

    Pixels stepped(3, 3);
    DrawPictureAtLight(stepped.buffer, picture, palette, identity, 31, {1, 2});
    EXPECT_EQ(stepped.at(0, 0), colourOf(0, 0));
    EXPECT_EQ(stepped.at(1, 0), colourOf(2, 0));
    EXPECT_EQ(stepped.at(1, 1), colourOf(2, 2));
    EXPECT_EQ(stepped.at(2, 0), untouched); // ceil(4 / 2) = 2 columns
    EXPECT_EQ(stepped.at(0, 2), untouched);

    Pixels small(2, 1); // smaller than the picture: clipped, nothing written beyond
    DrawPictureAtLight(small.buffer, picture, palette, identity, 31, {5, 1});
    EXPECT_EQ(small.at(1, 0), colourOf(0, 0));
}

TEST(DrawLightSheet, PutsLightLAtColumnLMod8AndRowLDiv8) {
    const Palette palette = DistinctPalette();
    const ColorMap colorMap = ShiftingColorMap();
    const IndexedPicture picture{3, 2, {32, 33, 34, 35, 36, 37}};
    Pixels sheet(8 * 3, 4 * 2);
    DrawLightSheet(sheet.buffer, picture, palette, colorMap);
    for (int light = 0; light < kLightCount; ++light) {
        const int left = 3 * (light % 8), top = 2 * (light / 8);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                ASSERT_EQ(sheet.at(left + x, top + y),
                          ColorAtLight(palette, colorMap, light, picture.indexAt(x, y)))
                    << "light " << light << " pixel " << x << "," << y;
    }
    EXPECT_EQ(ColorAtLight(palette, colorMap, 2, 32), MakeDrawingColor(46, 209, 23));
}

} // namespace
} // namespace tintory
