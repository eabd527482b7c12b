// Pictures under a palette and colour map: the mapping of a colour picture to
// entries 32..255 as texture make maps it, the indexed path, and the drawing
// at one light and as the sheet of all 32.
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

// The entries' colours as the mapping measures them, here the palette's
// values taken as they stand.
EntryColors ColorsOf(const Palette& palette) {
    EntryColors colors{};
    for (int i = 0; i < kPaletteSize; ++i)
        colors[std::size_t(i)] = {palette(i, Red), palette(i, Green), palette(i, Blue)};
    return colors;
}

// A picture of `count` pseudo-random colours (few distinct ones when `few`),
// every `clearEvery`-th pixel see-through when that is not 0.
ColorPicture RandomPicture(int width, int height, uint32_t seed, bool few, int clearEvery) {
    ColorPicture picture{width, height, {}, {}};
    for (int i = 0; i < width * height; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const DrawingColor any = DrawingColor(seed >> 8);
        picture.colors.push_back(few ? DrawingColor(any & 0x3F3F3F) * 3 : any);
        if (clearEvery)
            picture.alpha.push_back(i % clearEvery == 0 ? uint8_t(seed % 128)
                                                        : uint8_t(128 + seed % 128));
    }
    return picture;
}

TEST(MapToPalette, TakesTheNearestCandidateFrom32Up) {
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
        {MakeDrawingColor(41, 40, 40), 72},     // squared distance 1 to grey 40, 2 to grey 41
        {MakeDrawingColor(41, 41, 40), 73},     // 2 to 40, 1 to 41
        {MakeDrawingColor(255, 255, 255), 255}, // beyond the last grey 223
        {MakeDrawingColor(2, 0, 1), 33},        // grey 1 at squared distance 2 beats grey 0 at 5
    };
    ColorPicture picture{int(std::size(cases)), 1, {}, {}};
    for (const Case& c : cases)
        picture.colors.push_back(c.color);
    // The same colours again on a second row: each is searched once and gives the same index.
    picture.colors.insert(picture.colors.end(), picture.colors.begin(), picture.colors.end());
    picture.height = 2;

    const IndexedPicture mapped = MapToPalette(picture, ColorsOf(palette));
    ASSERT_EQ(mapped.width, picture.width);
    ASSERT_EQ(mapped.height, 2);
    ASSERT_EQ(mapped.indices.size(), picture.colors.size());
    EXPECT_FALSE(mapped.zeroIsClear);
    for (int x = 0; x < picture.width; ++x) {
        EXPECT_EQ(mapped.indexAt(x, 0), cases[x].expected) << "case " << x;
        EXPECT_EQ(mapped.indexAt(x, 1), cases[x].expected) << "case " << x;
    }
}

// The preview of a colour picture is the texture texture make makes of it
// with its defaults, pixel for pixel, see-through pixels included.
TEST(MapToPalette, IsTheTextureMadeOfThePictureWithTheDefaults) {
    const EntryColors entries = ColorsOf(DistinctPalette());
    for (const int clearEvery : {0, 7}) {
        for (const bool few : {false, true}) {
            const ColorPicture picture = RandomPicture(61, 47, 5 + clearEvery, few, clearEvery);
            SourcePicture source{picture.width, picture.height, {}, {}, {}};
            for (std::size_t i = 0; i < picture.colors.size(); ++i) {
                const RgbColor rgb = SplitColor(picture.colors[i]);
                const uint32_t alpha = picture.alpha.empty() ? 255 : picture.alpha[i];
                source.argb.push_back(alpha << 24 | uint32_t(rgb.red) << 16 |
                                      uint32_t(rgb.green) << 8 | uint32_t(rgb.blue));
            }
            TextureMaking making;
            making.colors = entries;
            making.candidates = CandidatesInRange(kFirstMappedEntry, kPaletteSize - 1);
            const bool transparent = MakesTransparentTexture({source}, making.transparency);
            EXPECT_EQ(transparent, clearEvery != 0);
            const IndexedPicture texture = MakeTextureIndices(source, making, transparent);
            const IndexedPicture shown = MapToPalette(picture, entries);
            EXPECT_EQ(shown.indices, texture.indices) << "clear every " << clearEvery;
            EXPECT_EQ(shown.zeroIsClear, texture.zeroIsClear) << "clear every " << clearEvery;
        }
    }
}

TEST(PictureColors, ListsEachColourOfTheOpaquePixelsOnceInOrderAndPlacesEveryPixel) {
    const ColorPicture picture{
        3, 2, {0xFFFFFF, 5, 0xFFFFFF, 64, 0, 5}, {}}; // the ends of the range and a word's edge
    const PictureColors colors = FindPictureColors(picture);
    EXPECT_EQ(colors.distinct, (std::vector<DrawingColor>{0, 5, 64, 0xFFFFFF}));
    EXPECT_EQ(colors.slotOfPixel, (std::vector<uint32_t>{3, 1, 3, 2, 0, 1}));
    EXPECT_FALSE(colors.anyClear);

    // Alpha 127 is see-through, 128 is not; a colour of see-through pixels only is no colour.
    const ColorPicture clear{3, 1, {7, 9, 9}, {127, 128, 255}};
    const PictureColors some = FindPictureColors(clear);
    EXPECT_EQ(some.distinct, (std::vector<DrawingColor>{9}));
    EXPECT_EQ(some.slotOfPixel, (std::vector<uint32_t>{PictureColors::kClearSlot, 0, 0}));
    EXPECT_TRUE(some.anyClear);
}

// The colours found once serve every later palette: after each palette change,
// mapped in full or from the answers before it, every pixel has the plain
// search's answer.
TEST(PictureColors, MappedAgainUnderChangedPalettesAgreeWithThePlainSearch) {
    const ColorPicture picture = RandomPicture(97, 41, 11, true, 0);
    const PictureColors colors = FindPictureColors(picture);
    Palette palette = DistinctPalette();
    const auto copyEntry = [&](int to, int from) {
        SetEntry(palette, to, palette(from, Red), palette(from, Green), palette(from, Blue));
    };
    ColorAnswers answers = NearestOfColors(colors, ColorsOf(palette));
    const std::function<void()> edits[] = {
        [&] { SetEntry(palette, 100, 90, 90, 90); },
        [&] { copyEntry(200, 150); }, // a tie above the original: the original stays
        [&] { copyEntry(120, 150); }, // a tie below it: the copy wins
        [&] { SetEntry(palette, 150, 255, 0, 255); }, // an answer of many moved away
        [&] { SetEntry(palette, 5, 0, 0, 0); },       // below the candidates: no change
        [&] { SetEntry(palette, 40, 3, 90, 60), SetEntry(palette, 250, 180, 3, 3); },
    };
    const CandidateEntries candidates = CandidatesInRange(32, 255);
    for (std::size_t edit = 0; edit <= std::size(edits); ++edit) {
        if (edit > 0) {
            edits[edit - 1]();
            answers = NearestOfColors(colors, ColorsOf(palette), &answers);
        }
        const IndexedPicture full = MapToPalette(picture, ColorsOf(palette));
        const IndexedPicture kept = IndicesOfColors(colors, answers, picture.width, picture.height);
        ASSERT_EQ(full.indices.size(), picture.colors.size());
        for (std::size_t i = 0; i < picture.colors.size(); ++i) {
            const RgbColor rgb = SplitColor(picture.colors[i]);
            const int plain =
                NearestCandidateByScan(ColorsOf(palette), candidates, rgb.red, rgb.green, rgb.blue);
            ASSERT_EQ(full.indices[i], plain) << "edit " << edit << " pixel " << i;
            ASSERT_EQ(kept.indices[i], plain) << "after edit " << edit << " pixel " << i;
        }
    }
}

TEST(PictureIndices, KeepsAnIndexedPictureAsItStandsAndMapsAColourOne) {
    const EntryColors entries = ColorsOf(GreyRampPalette());
    const IndexedPicture indexed{3, 1, {0, 17, 255}};
    const IndexedPicture kept = PictureIndices(PreviewPicture(indexed), entries);
    EXPECT_EQ(kept.indices, indexed.indices); // indices below 32 too
    EXPECT_FALSE(FollowsPalette(PreviewPicture(indexed)));

    const ColorPicture colours{2, 1, {MakeDrawingColor(10, 10, 10), MakeDrawingColor(0, 0, 0)}, {}};
    EXPECT_EQ(PictureIndices(PreviewPicture(colours), entries).indices,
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
