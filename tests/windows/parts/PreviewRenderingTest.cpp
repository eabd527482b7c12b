// The light preview's rendering holds a colour picture's pixels once: after
// its colours are found the picture keeps only its size, and every later
// mapping, under any palette, must still give each pixel its nearest entry.
#include "windows/parts/PreviewRendering.h"
#include "document/formats/TexturePicture.h"
#include "tools/picture/PictureMapping.h"

#include <QTest>

using namespace tintory;

namespace {

Palette GreyPalette() {
    Palette palette;
    for (int i = 0; i < kPaletteSize; ++i)
        for (const int channel : {Red, Green, Blue})
            palette(i, channel) = int16_t(i);
    return palette;
}

// 7 x 5 pixels, colours repeating, some near the entries edited below.
ColorPicture Picture() {
    ColorPicture picture{7, 5, {}, {}};
    for (int p = 0; p < 35; ++p)
        picture.colors.push_back(MakeDrawingColor(p * 37 % 256, p * 11 % 256, 200 - p * 3));
    return picture;
}

} // namespace

class PreviewRenderingTest : public QObject {
    Q_OBJECT
private slots:
    void mappingAgainAfterThePixelsAreLetGoGivesTheNearestEntries_data();
    void mappingAgainAfterThePixelsAreLetGoGivesTheNearestEntries();
};

void PreviewRenderingTest::mappingAgainAfterThePixelsAreLetGoGivesTheNearestEntries_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::newRow("no entry changed") << 100 << 100 << 100 << 100;
    QTest::newRow("an entry many pixels took moves away") << 120 << 0 << 0 << 0;
    QTest::newRow("an entry moves onto a pixel's colour") << 40 << 148 << 44 << 188;
}

void PreviewRenderingTest::mappingAgainAfterThePixelsAreLetGoGivesTheNearestEntries() {
    QFETCH(int, entry);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    const ColorPicture picture = Picture();
    const auto first = MapPreviewPicture(
        {std::make_shared<const PreviewPicture>(picture), {}, {}, {}}, GreyPalette());
    QVERIFY(first);
    const auto& kept = std::get<ColorPicture>(*first->source);
    QVERIFY(kept.colors.empty());
    QCOMPARE(kept.width, 7);
    QCOMPARE(kept.height, 5);

    Palette edited = GreyPalette();
    edited(entry, Red) = int16_t(red);
    edited(entry, Green) = int16_t(green);
    edited(entry, Blue) = int16_t(blue);
    const auto again = MapPreviewPicture(*first, edited);
    QVERIFY(again);
    QCOMPARE(again->indices->indices, MapToPalette(picture, WidenedEntryColors(edited)).indices);
    QCOMPARE(again->indices->width, 7);
    QCOMPARE(again->indices->height, 5);
}

QTEST_GUILESS_MAIN(PreviewRenderingTest)
#include "PreviewRenderingTest.moc"
