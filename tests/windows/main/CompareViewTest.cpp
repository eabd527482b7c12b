// Color map > Compare with...: the marks on the colour map view, the count in
// the status bar, both values under the pointer, following the document's
// edits, and ending the view; none of it a step of the history.
#include "document/formats/DocumentFiles.h"
#include "toolkit/DrawingSurface.h"
#include "windows/support/DocumentFixtures.h"
#include "windows/support/EditorFixture.h"
#include "windows/support/Pointer.h"
#include "windows/support/ScriptedToolkit.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <QUndoStack>
#include <cmath>

using namespace tintory;
using namespace tintory::testing;

class CompareViewTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void marksCountsAndReadsOutTheDifferingCells();
    void followsEveryChangeOfTheDocumentOutsideTheHistory();
    void choosingTheEntryAgainEndsTheView();
    void aFileThatCannotBeReadIsReportedAndNothingIsCompared_data();
    void aFileThatCannotBeReadIsReportedAndNothingIsCompared();

private:
    Main& main() { return editor_->main(); }
    DrawingSurface* view() { return main().findChild<DrawingSurface*>("ColorMapView"); }
    QString statusText(const char* name) { return main().findChild<QLabel*>(name)->text(); }
    QAction* entry() { return MenuEntry(main(), "colormap_compare"); }
    // The pixels of cell (colour, light) as the view draws them now.
    struct CellPixels {
        int left, top, right, bottom;
    };
    CellPixels cellPixels(int colour, int light) {
        const float w = float(view()->surfaceWidth()) / kPaletteSize;
        const float h = float(view()->surfaceHeight()) / kLightCount;
        return {int(std::floor(w * float(colour))), int(std::floor(h * float(light))),
                int(std::floor(w * float(colour + 1))), int(std::floor(h * float(light + 1)))};
    }
    // How many pixels of the cell are not drawn in `own`, the colour of its entry.
    int pixelsNotOfColour(int colour, int light, DrawingColor own) {
        const CellPixels cell = cellPixels(colour, light);
        int others = 0;
        for (int y = cell.top; y < cell.bottom; ++y)
            for (int x = cell.left; x < cell.right; ++x)
                others += view()->pixel(x, y) != own ? 1 : 0;
        return others;
    }
    void pointAt(int colour, int light) {
        const CellPixels cell = cellPixels(colour, light);
        MovePointer(view(),
                    QPointF((cell.left + cell.right) / 2.0, (cell.top + cell.bottom) / 2.0));
    }
    void compareWithOther() {
        toolkit_->chooseFileNext(Here("OTHER.CMP"));
        entry()->trigger();
        QVERIFY(main().comparing());
    }

    std::unique_ptr<ScriptedToolkit> toolkit_;
    std::unique_ptr<WorkFolder> folder_;
    std::unique_ptr<StartedEditor> editor_;
};

namespace {

const DrawingColor kOrange = MakeDrawingColor(252, 128, 4); // light: black marks
const DrawingColor kBlack = MakeDrawingColor(0, 0, 0);      // dark: white marks
const DrawingColor kWhite = MakeDrawingColor(255, 255, 255);

} // namespace

void CompareViewTest::init() {
    toolkit_ = std::make_unique<ScriptedToolkit>();
    folder_ = std::make_unique<WorkFolder>();
    editor_ = std::make_unique<StartedEditor>();
    SetClientSize(main(), 600, 400);
    GlobalModule& state = editor_->state;
    state.Palette = Palette{};
    state.Palette(37, Red) = 252;
    state.Palette(37, Green) = 128;
    state.Palette(37, Blue) = 4;
    state.ColorMap = ColorMap{};
    state.ColorMap(16, 100) = 37;
    main().Regen();

    // The other map: the document's but for two cells.
    QByteArray other(kColorMapFileSize, '\0');
    other[kPaletteSize * 16 + 100] = char(5);  // 37 here
    other[kPaletteSize * 3 + 200] = char(250); // 0 here
    WriteFile(Here("OTHER.CMP"), other);
}

void CompareViewTest::cleanup() {
    editor_.reset();
    folder_.reset();
    toolkit_.reset();
}

void CompareViewTest::marksCountsAndReadsOutTheDifferingCells() {
    QVERIFY(!main().statusBar()->isVisible());
    compareWithOther();
    QCOMPARE(toolkit_->fileRequests().size(), 1);
    QCOMPARE(toolkit_->fileRequests().at(0).mode, FileChooserMode::Read);
    QVERIFY(entry()->isChecked());
    QVERIFY(main().statusBar()->isVisible());
    QCOMPARE(statusText("CompareStatus"),
             QString("Compared with OTHER.CMP: 2 of 8,192 cells differ"));

    // A dot of the contrasting grey in each differing cell, and no mark elsewhere.
    QTest::qWait(0); // the status bar's layout reaches the view
    main().paintcolormap();
    QVERIFY(pixelsNotOfColour(100, 16, kOrange) > 0);
    QVERIFY(pixelsNotOfColour(200, 3, kBlack) > 0);
    const CellPixels orange = cellPixels(100, 16);
    int black = 0;
    for (int y = orange.top; y < orange.bottom; ++y)
        for (int x = orange.left; x < orange.right; ++x)
            black += view()->pixel(x, y) == kBlack ? 1 : 0;
    QCOMPARE(black, pixelsNotOfColour(100, 16, kOrange));
    QVERIFY(pixelsNotOfColour(100, 16, kOrange) <
            (orange.right - orange.left) * (orange.bottom - orange.top));
    for (auto [colour, light] : {std::pair{99, 16}, {101, 16}, {100, 15}, {200, 4}, {0, 0}})
        QCOMPARE(pixelsNotOfColour(colour, light, kBlack), 0);

    // The pointer readout: the inspector as always, both values in the status bar.
    pointAt(100, 16);
    QCOMPARE(main().findChild<QLabel*>("ColLabel")->text(), QString("37"));
    QCOMPARE(statusText("CompareCell"), QString("Light 16, colour 100: 37 here, 5 there"));
    pointAt(200, 3);
    QCOMPARE(statusText("CompareCell"), QString("Light 3, colour 200: 0 here, 250 there"));
    pointAt(7, 9);
    QCOMPARE(statusText("CompareCell"), QString("Light 9, colour 7: 0 in both"));
}

void CompareViewTest::followsEveryChangeOfTheDocumentOutsideTheHistory() {
    QUndoStack& history = main().document().history();
    const int stepsBefore = history.count();
    compareWithOther();
    QCOMPARE(history.count(), stepsBefore);
    QVERIFY(!main().document().hasUnsavedChanges());
    QTest::qWait(0);
    pointAt(100, 16);

    // An edit that makes the cell agree: its mark goes, the count and the readout follow.
    main().document().apply("Replace", [](GlobalModule& state) { state.ColorMap(16, 100) = 5; });
    QCOMPARE(statusText("CompareStatus"),
             QString("Compared with OTHER.CMP: 1 of 8,192 cells differs"));
    QCOMPARE(statusText("CompareCell"), QString("Light 16, colour 100: 5 in both"));
    QCOMPARE(pixelsNotOfColour(100, 16, kBlack), 0);

    // An edit of the palette alone redraws the marks in the new contrast.
    main().document().apply("Tone", [](GlobalModule& state) {
        for (int k = 0; k < kChannelCount; ++k)
            state.Palette(0, k) = 252; // the brightest a palette file holds, 63
    });
    const DrawingColor brightest = MakeDrawingColor(252, 252, 252);
    QVERIFY(pixelsNotOfColour(200, 3, brightest) > 0);
    QCOMPARE(pixelsNotOfColour(200, 3, brightest), [&] {
        const CellPixels cell = cellPixels(200, 3);
        int black = 0;
        for (int y = cell.top; y < cell.bottom; ++y)
            for (int x = cell.left; x < cell.right; ++x)
                black += view()->pixel(x, y) == kBlack ? 1 : 0;
        return black;
    }());

    // Undo brings the document back, and the comparison with it; the history
    // holds only the two edits.
    QCOMPARE(history.count(), stepsBefore + 2);
    history.undo();
    history.undo();
    QCOMPARE(statusText("CompareStatus"),
             QString("Compared with OTHER.CMP: 2 of 8,192 cells differ"));
    QVERIFY(main().comparing());

    // A document read from files is compared as well.
    WriteFile(Here("SAME.PAL"), QByteArray(kPaletteFileSize, '\0'));
    QByteArray same(kColorMapFileSize, '\0');
    same[kPaletteSize * 16 + 100] = char(5);
    same[kPaletteSize * 3 + 200] = char(250);
    WriteFile(Here("SAME.CMP"), same);
    main().document().apply("Load", [](GlobalModule& state) {
        const QString folder = SplitPath(Here("SAME.PAL")).folder;
        QVERIFY(!LoadDocument(state, folder, "SAME.PAL", folder, "SAME.CMP"));
    });
    QCOMPARE(statusText("CompareStatus"), QString("Compared with OTHER.CMP: no cell differs"));
}

void CompareViewTest::choosingTheEntryAgainEndsTheView() {
    compareWithOther();
    QTest::qWait(0);
    pointAt(100, 16);
    entry()->trigger();
    QVERIFY(!main().comparing());
    QVERIFY(!entry()->isChecked());
    QCOMPARE(toolkit_->fileRequests().size(), 1); // ending asks for no file
    QVERIFY(!main().statusBar()->isVisible());
    QTest::qWait(0);
    QCOMPARE(pixelsNotOfColour(100, 16, kOrange), 0);
    QCOMPARE(pixelsNotOfColour(200, 3, kBlack), 0);

    // Edits after the end bring no marks back; the entry starts a new comparison.
    main().document().apply("Replace", [](GlobalModule& state) { state.ColorMap(0, 0) = 37; });
    QVERIFY(!main().statusBar()->isVisible());
    compareWithOther();
    QVERIFY(entry()->isChecked());
    QCOMPARE(statusText("CompareStatus"),
             QString("Compared with OTHER.CMP: 3 of 8,192 cells differ"));
}

void CompareViewTest::aFileThatCannotBeReadIsReportedAndNothingIsCompared_data() {
    QTest::addColumn<QByteArray>("bytes"); // empty: no file there
    QTest::addColumn<bool>("reported");
    QTest::newRow("missing") << QByteArray() << true;
    QTest::newRow("short") << QByteArray(kColorMapRowsSize - 1, '\0') << true;
    QTest::newRow("cancelled") << QByteArray() << false;
}

void CompareViewTest::aFileThatCannotBeReadIsReportedAndNothingIsCompared() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, reported);
    if (!bytes.isEmpty())
        WriteFile(Here("BAD.CMP"), bytes);
    if (reported)
        toolkit_->chooseFileNext(Here("BAD.CMP"));
    entry()->trigger();
    QVERIFY(!main().comparing());
    QVERIFY(!entry()->isChecked());
    QVERIFY(!main().statusBar()->isVisible());
    QCOMPARE(toolkit_->messages().size(), reported ? 1 : 0);
    if (reported) {
        QCOMPARE(toolkit_->messages().at(0).title, QString("Error"));
        QVERIFY(toolkit_->messages().at(0).text.contains("BAD.CMP"));
    }
    QCOMPARE(pixelsNotOfColour(100, 16, kOrange), 0);
}

QTEST_MAIN(CompareViewTest)
#include "CompareViewTest.moc"
