// The two views after Regen and after a resize: cell colours, index numbers,
// their grey, the layout and the caption.
#include "toolkit/DrawingSurface.h"
#include "windows/support/EditorFixture.h"

#include <QTest>

using namespace tintory;
using namespace tintory::testing;

namespace {

constexpr DrawingColor kWhite = MakeDrawingColor(255, 255, 255);
constexpr DrawingColor kBlack = MakeDrawingColor(0, 0, 0);

// Changes the state only. The views pick it up at the next Regen or resize.
void SetEntry(GlobalModule& state, int entry, int red, int green, int blue) {
    state.Palette(entry, Red) = int16_t(red);
    state.Palette(entry, Green) = int16_t(green);
    state.Palette(entry, Blue) = int16_t(blue);
}

// The lit pixels of the number drawn in the palette cell at (x, y), as rows.
QStringList NumberPixels(DrawingSurface* view, int x, int y, int width, DrawingColor digit) {
    // The number starts one pixel in from the cell's corner and is five rows high. A pixel counts
    // as lit only if it has exactly the digit colour, so a number in the wrong grey gives rows of
    // dots.
    QStringList rows;
    for (int gr = 0; gr < 5; ++gr) {
        QString row;
        for (int gx = 0; gx < width; ++gx)
            row += view->pixel(x + 1 + gx, y + 1 + gr) == digit ? 'X' : '.';
        rows << row;
    }
    return rows;
}

} // namespace

// Each test and each data row starts with a fresh editor whose palette cells are 16 x 16 pixels,
// so cell corners are whole numbers.
class MainViewsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void afterResetBothViewsAreBlackWithWhiteNumbers();
    void numbersSitAtTheCellCornerInContrastGrey_data();
    void numbersSitAtTheCellCornerInContrastGrey();
    void withoutIndexNumbersCellsArePlain();
    void viewsArePlacedForTheClientArea();
    void colorMapCellsShowTheirEntries();
    void regenRecoloursAnEntryEverywhere();
    void resizeRedrawsButKeepsTheCaption();

private:
    Main& main() { return editor_->main(); }
    DrawingSurface* view(const char* name) { return main().findChild<DrawingSurface*>(name); }
    std::unique_ptr<WorkFolder> folder_;
    std::unique_ptr<StartedEditor> editor_;
};

void MainViewsTest::init() {
    folder_ = std::make_unique<WorkFolder>();
    editor_ = std::make_unique<StartedEditor>();
    // Palette cells of 16 x 16 pixels: a client of 592 x 276.
    SetClientSize(main(), 592, 276);
    // 592 - 80 = 512 and (276 - 20) / 2 = 128, which makes 32 x 8 cells of 16 pixels. If the
    // layout margins change, this check fails before the pixel positions in the tests go wrong.
    QCOMPARE(view("PaletteView")->size(), QSize(512, 128));
}

void MainViewsTest::cleanup() {
    // The editor goes before the work folder, the reverse of the order in which init makes them.
    editor_.reset();
    folder_.reset();
}

void MainViewsTest::afterResetBothViewsAreBlackWithWhiteNumbers() {
    main().Regen();
    DrawingSurface* palette = view("PaletteView");
    // Numbers of one, two and three digits. Entry 42 lies in column 10 of row 1, so its corner is
    // (160, 16).
    for (int i : {0, 7, 42, 100, 255}) {
        const int x = 16 * (i % 32);
        const int y = 16 * (i / 32);
        QCOMPARE(palette->pixel(x, y), kBlack);
        QCOMPARE(palette->pixel(x + 15, y + 15), kBlack);
        // 15 columns hold three glyphs of five columns each. Here it is enough that some pixel is
        // lit. The exact shapes are tested below.
        QVERIFY2(NumberPixels(palette, x, y, 15, kWhite).join("").contains('X'),
                 qPrintable(QString::number(i)));
    }
    DrawingSurface* colorMap = view("ColorMapView");
    // Looks at a grid of pixels, every fifth across and every seventh down, and expects no digits
    // in this view.
    for (int y = 0; y < colorMap->height(); y += 7)
        for (int x = 0; x < colorMap->width(); x += 5)
            QCOMPARE(colorMap->pixel(x, y), kBlack);
}

// Each glyph takes five columns, the last of them blank in these digits. The digits turn from
// white to black between the channel sums 284 and 285, which the first two rows straddle.
void MainViewsTest::numbersSitAtTheCellCornerInContrastGrey_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("blue"); // red and green are 100
    QTest::addColumn<QStringList>("glyphs");
    QTest::addColumn<DrawingColor>("digit");
    QTest::newRow("7, sum 284: white, one glyph at x + 1")
        << 7 << 84 << QStringList{"XXXX.", "..X..", "..X..", ".X...", ".X..."} << kWhite;
    QTest::newRow("42, sum 285: black, glyphs at x + 1 and x + 6")
        << 42 << 85
        << QStringList{"..X...XX..", ".XX..X..X.", "X.X....X..", "XXXX..X...", "..X..XXXX."}
        << kBlack;
    QTest::newRow("255, sum 300: black, glyphs at x + 1, x + 6 and x + 11")
        << 255 << 100
        << QStringList{".XX..XXXX.XXXX.", "X..X.X....X....", "..X..XXX..XXX..", ".X......X....X.",
                       "XXXX.XXX..XXX.."}
        << kBlack;
}

void MainViewsTest::numbersSitAtTheCellCornerInContrastGrey() {
    QFETCH(int, entry);
    QFETCH(int, blue);
    QFETCH(QStringList, glyphs);
    QFETCH(DrawingColor, digit);
    SetEntry(editor_->state, entry, 100, 100, blue);
    // SetEntry redraws nothing, so the new colour and its digits appear only after this.
    main().Regen();
    const int x = 16 * (entry % 32);
    const int y = 16 * (entry / 32);
    // The width read is that of the expected rows, 5, 10 or 15 pixels for one, two or three
    // digits.
    QCOMPARE(NumberPixels(view("PaletteView"), x, y, glyphs[0].size(), digit), glyphs);
    // Around the number the cell keeps its own colour.
    const DrawingColor cell = MakeDrawingColor(100, 100, blue);
    QCOMPARE(view("PaletteView")->pixel(x, y), cell);
    // The glyphs fill the rows y + 1 to y + 5, so this is the first row below them.
    QCOMPARE(view("PaletteView")->pixel(x + 1, y + 6), cell);
    QCOMPARE(view("PaletteView")->pixel(x + 15, y + 15), cell);
}

void MainViewsTest::withoutIndexNumbersCellsArePlain() {
    editor_->state.ShowIndexNumbers = 0;
    SetEntry(editor_->state, 200, 40, 80, 120);
    main().Regen();
    DrawingSurface* palette = view("PaletteView");
    // Checks each pixel of the view. x / 16 + 32 * (y / 16) turns a pixel back into its entry: 200
    // = 6 * 32 + 8 covers x from 128 to 143 and y from 96 to 111.
    for (int y = 0; y < palette->height(); ++y)
        for (int x = 0; x < palette->width(); ++x)
            QCOMPARE(palette->pixel(x, y),
                     (x / 16 + 32 * (y / 16)) == 200 ? MakeDrawingColor(40, 80, 120) : kBlack);
}

void MainViewsTest::viewsArePlacedForTheClientArea() {
    SetClientSize(main(), 600, 400);
    QCOMPARE(main().centralWidget()->size(), QSize(600, 400));
    // The palette view is 600 - 80 = 520 wide and (400 - 20) / 2 = 190 high. The colour map view
    // starts 10 below its end, at 10 + 190 + 10 = 210.
    QCOMPARE(view("PaletteView")->geometry(), QRect(80, 10, 520, 190));
    QCOMPARE(view("ColorMapView")->geometry(), QRect(10, 210, 580, 190));
    // Cells of 16.25 x 23.75: entry 33 starts at (floor(16.25), floor(23.75)).
    SetEntry(editor_->state, 33, 0, 252, 0);
    editor_->state.ShowIndexNumbers = 0;
    main().Regen();
    QCOMPARE(view("PaletteView")->pixel(16, 23), MakeDrawingColor(0, 252, 0));
    // The pixel to the left belongs to entry 32 and the one above to entry 1, so together they fix
    // the rounding down of the cell's start.
    QCOMPARE(view("PaletteView")->pixel(15, 23), kBlack);
    QCOMPARE(view("PaletteView")->pixel(16, 22), kBlack);
    // A client too small for the views gives them no size, without failing.
    SetClientSize(main(), 60, 15);
    // 60 - 80 and 15 - 20 are negative, and the size stops at 0. The Regen below then has to cope
    // with views that have no pixels.
    QCOMPARE(view("PaletteView")->size(), QSize(0, 0));
    main().Regen();
}

void MainViewsTest::colorMapCellsShowTheirEntries() {
    SetClientSize(main(), 600, 400); // colour map view 580 x 190: cells 2.265625 x 5.9375
    SetEntry(editor_->state, 37, 200, 0, 0);
    SetEntry(editor_->state, 5, 0, 0, 100);
    editor_->state.ColorMap(16, 100) = 37;
    editor_->state.ColorMap(0, 0) = 37;
    editor_->state.ColorMap(31, 255) = 5;
    main().Regen();
    DrawingSurface* colorMap = view("ColorMapView");
    // Colour 100 starts at 226.56 and light 16 at 95, so after rounding down (226, 95) is the
    // cell's first pixel. The two black pixels below belong to colour 99 and to light 15.
    QCOMPARE(colorMap->pixel(226, 95), MakeDrawingColor(200, 0, 0));
    QCOMPARE(colorMap->pixel(227, 99), MakeDrawingColor(200, 0, 0));
    QCOMPARE(colorMap->pixel(225, 95), kBlack);
    QCOMPARE(colorMap->pixel(226, 94), kBlack);
    QCOMPARE(colorMap->pixel(0, 0), MakeDrawingColor(200, 0, 0));
    // The last cell reaches the last pixel of the view. One step further, at x = 580, there is no
    // pixel and kNoColor comes back.
    QCOMPARE(colorMap->pixel(579, 189), MakeDrawingColor(0, 0, 100));
    QCOMPARE(colorMap->pixel(580, 0), kNoColor);
}

void MainViewsTest::regenRecoloursAnEntryEverywhere() {
    editor_->state.ShowIndexNumbers = 0;
    // Gives one colour the same entry at all 32 lights, so a single palette change has to show
    // down a whole column of the map.
    for (int light = 0; light < 32; ++light)
        editor_->state.ColorMap(light, 3) = 9;
    main().Regen();
    SetEntry(editor_->state, 9, 252, 252, 0);
    // Nothing redraws by itself.
    QCOMPARE(view("PaletteView")->pixel(16 * 9, 0), kBlack);
    main().Regen();
    const DrawingColor yellow = MakeDrawingColor(252, 252, 0);
    QCOMPARE(view("PaletteView")->pixel(16 * 9 + 8, 8), yellow);
    DrawingSurface* colorMap = view("ColorMapView");
    // Taken from the view's own size, because this test keeps the client size of init, where the
    // cells have fractional widths.
    const float w = float(colorMap->width()) / 256;
    const float h = float(colorMap->height()) / 32;
    for (int light = 0; light < 32; ++light)
        QCOMPARE(colorMap->pixel(std::floor(w * 3), std::floor(h * light)), yellow);
    // One pixel inside the next colour, which still has entry 0 and must stay black.
    QCOMPARE(colorMap->pixel(std::floor(w * 4) + 1, 0), kBlack);
}

void MainViewsTest::resizeRedrawsButKeepsTheCaption() {
    main().Regen();
    const QString caption = ShownCaption(main());
    // These three changes are made without Regen, to see which of them the resize picks up. The
    // colours and the index number setting are read afresh, and the file name waits.
    editor_->state.PaletteFileName = "LATER.PAL";
    editor_->state.ShowIndexNumbers = 0;
    SetEntry(editor_->state, 0, 0, 0, 252);
    SetClientSize(main(), 700, 500);
    QCOMPARE(ShownCaption(main()), caption);
    // This pixel lies where entry 0 would have its number, so a plain cell colour also fits
    // numbers being turned off.
    QCOMPARE(view("PaletteView")->pixel(2, 1), MakeDrawingColor(0, 0, 252));
    QCOMPARE(view("ColorMapView")->pixel(0, 0), MakeDrawingColor(0, 0, 252));
    // Regen renews the caption as well, which the resize left alone.
    main().Regen();
    QCOMPARE(ShownCaption(main()), QString("LATER.PAL & Untitled.CMP / Tintory Version 0.77 beta"));
}

QTEST_MAIN(MainViewsTest)
#include "MainViewsTest.moc"
