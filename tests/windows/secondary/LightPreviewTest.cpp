// The light preview window: opened from Color map > "&Light preview..." (F6)
// beside the main window, a colour picture mapped to entries 32..255, an
// indexed one used as it stands, a pixel at several lights in the view, the
// strip and the pointer readout, and the redraw after every change of the
// document.
#include "windows/secondary/LightPreview.h"
#include "document/Document.h"
#include "document/archive/GobArchive.h"
#include "document/archive/NamedFiles.h"
#include "document/formats/BmTexture.h"
#include "document/formats/DocumentFiles.h"
#include "document/formats/TexturePicture.h"
#include "support/BmFixtures.h"
#include "support/SpriteFixtures.h"
#include "toolkit/DrawingSurface.h"
#include "tools/color/SwapPaletteEntries.h"
#include "tools/picture/TextureMaking.h"
#include "windows/dialogs/TextureSave.h"
#include "windows/parts/HeadlightRampView.h"
#include "windows/support/DocumentFixtures.h"
#include "windows/support/EditorFixture.h"
#include "windows/support/Pointer.h"
#include "windows/support/ScriptedToolkit.h"
#include "windows/support/ToolDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

using namespace tintory;
using namespace tintory::testing;

namespace {

// Walks the application's top-level windows, where Qt lists hidden ones as well as shown ones. A
// preview that was closed but not destroyed is therefore still counted, which lets openPreview
// notice a second window made beside a hidden first one, and lets cleanup notice one that outlived
// the main window.
QList<LightPreview*> OpenPreviews() {
    QList<LightPreview*> previews;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<LightPreview*>(window))
            previews << preview;
    return previews;
}

// Palette(ColorMap(light, index)) straight from the tables.
DrawingColor Shown(const GlobalModule& state, int light, int index) {
    // The colour map gives the entry first, then the palette gives that entry's colour, so the two
    // lookups cannot be exchanged. Reading the tables here, not through the preview, keeps the
    // expected colour independent of the drawing under test.
    const int entry = state.ColorMap(light, index);
    // Palette channels are int16_t and can hold more than a colour byte, so the upper end is cut
    // at 255; a channel of 256 would be expected on screen as 255.
    return MakeDrawingColor(std::min<int>(state.Palette(entry, Red), 255),
                            std::min<int>(state.Palette(entry, Green), 255),
                            std::min<int>(state.Palette(entry, Blue), 255));
}

// 5 x 3 colours, no two alike, none of them a palette colour exactly.
QImage ColourWall() {
    QImage image(5, 3, QImage::Format_RGB32);
    // Red depends on x alone and green on y alone, so no two pixels can share a colour. The far
    // corner (4, 2) gives 17 + 180 = 197, 9 + 140 = 149 and 201 - 52 - 62 = 87, so no channel
    // leaves 0..255.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            image.setPixel(x, y, qRgb(17 + 45 * x, 9 + 70 * y, 201 - 13 * x - 31 * y));
    return image;
}

// 4 x 2 indices, some of them below 32, and a colour table that is never used.
QImage IndexedSign() {
    QImage image(4, 2, QImage::Format_Indexed8);
    // With one colour for the whole table, a preview that went by the colours would draw a flat
    // picture. A pixel can come out right only by way of its index.
    image.setColorTable(QList<QRgb>(256, qRgb(1, 2, 3)));
    const uchar indices[8] = {0, 5, 31, 32, 100, 200, 254, 255};
    // i / 4 is the row and i % 4 the column, so index 200, the sixth value (i = 5), lands on pixel
    // (1, 1), and 254 (i = 6) on (2, 1). Tests below count on these places.
    for (int i = 0; i < 8; ++i)
        image.scanLine(i / 4)[i % 4] = indices[i];
    return image;
}

// Gives the sign's index at a pixel in the shape checkPicture wants for its indexAt. The image is
// built anew at each call, so nothing drawn or changed by a test can leak into the expected
// values.
int SignIndex(int x, int y) {
    return IndexedSign().pixelIndex(x, y);
}

// 10 x 2, index 0 at both ends, so that a clear pixel falls on each colour of
// the 8-pixel checkerboard; and a second frame of another size.
const BmPixels kTexture{
    10, 2, {0, 5, 31, 32, 100, 0, 200, 254, 255, 0, 1, 2, 3, 3, 3, 3, 7, 8, 9, 0}};
// The zeros lie on the diagonal, at (0, 0), (1, 1) and (2, 2), and the last row has none. Width
// and height both differ from the first frame's, so a frame change that did not happen already
// shows in the view's size.
const BmPixels kSecondFrame{3, 4, {0, 40, 41, 42, 0, 43, 44, 45, 0, 46, 47, 48}};

// What the view shows under a see-through pixel: light grey squares of 8
// pixels from the top left, alternating with dark grey.
DrawingColor CheckAt(int x, int y) {
    // Whole division numbers the squares. Pixel (7, 0) gives 0 + 0, even and light; pixel (9, 0)
    // gives 1 + 0, odd and dark. The coordinates are those of the view, which equal the picture's
    // at zoom 1.
    return (x / 8 + y / 8) % 2 == 0 ? MakeDrawingColor(204, 204, 204)
                                    : MakeDrawingColor(153, 153, 153);
}

} // namespace

// Makes the vector of frames a type QVariant can carry, so that it can be a column of test data
// read back with QFETCH. The macro specialises a Qt template and so must stand outside the
// namespaces.
Q_DECLARE_METATYPE(std::vector<tintory::testing::BmPixels>)

class LightPreviewTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init before every test function and once more for each row of its data, and
    // cleanup after it. No window, document or folder is carried from one row to the next.
    void init();
    void cleanup();
    void f6OpensOneWindowBesideTheMainWindow();
    void itOpensWhereTheScreenHasRoomAndKeepsItsPlaceForTheRun();
    void itStaysUsableWhileADialogHoldsTheMainWindowAndNeverKeepsTheProgramOpen();
    void aColourPictureIsMappedToEntries32To255();
    void aPictureWithSeeThroughPixelsIsShownAsTheTextureMadeOfIt();
    void anIndexedPictureIsUsedByItsIndices();
    void aTextureOfTheDocumentsArchiveIsShownAsSaveWillWriteIt();
    // A slot whose name ends in _data is no test of its own: Qt Test calls it to fill the table of
    // the slot with the same name, so the two must be renamed together.
    void aPixelAtSeveralLights_data();
    void aPixelAtSeveralLights();
    void zoomEnlargesByWholeFactorsAndThePointerFindsThePixel();
    void aPaletteChangeRedrawsAndMapsAgain();
    void aColorMapCellChangeRedraws();
    void aLargePictureIsMappedAwayFromTheWindowAndTheLatestChangeWins();
    void aPictureIsReadAwayFromTheWindowAndTheLatestOpenedWins();
    void theRampIsTheFilesOrTheStandardOne();
    void anUnreadablePictureIsRefusedAndTheShownOneStays();
    void theOpenButtonOpensThePictureChosenInTheFileDialog();
    void aTextureOfEachKindIsShownFrameByFrame_data();
    void aTextureOfEachKindIsShownFrameByFrame();
    void aWaxSpriteIsShownByActionViewAndFrame();
    void itStaysOnItsScreenWithEveryControlReachableWhateverItShows();
    void undoAndRedoWorkWhileAChooserHasTheFocus_data();
    void undoAndRedoWorkWhileAChooserHasTheFocus();
    void thePictureIsSavedAsATextureAndTheTextureShown_data();
    void thePictureIsSavedAsATextureAndTheTextureShown();
    void aTextureThatCannotBeSavedIsSaidAndTheShownOneStays();
    void saveAsTextureProposesTheDocumentsArchive_data();
    void saveAsTextureProposesTheDocumentsArchive();
    void aFrameIsExportedAsTheIndexedPictureTextureMakeReadsBack();
    void theExportProposesANameNothingHasYet_data();
    void theExportProposesANameNothingHasYet();

private:
    Main& main() { return editor_->main(); }
    GlobalModule& state() { return editor_->state; }
    LightPreview* openPreview();
    QString savePicture(const QImage& image, const QString& name);
    // Looked up by object name at each use, under the window preview_ points to, so openPreview
    // has to have run before this and the other helpers that read preview_.
    DrawingSurface* view() { return Control<DrawingSurface>(preview_, "PictureView"); }
    // Waits until the preview shows the latest state: it reads, maps and draws on worker threads.
    bool settled() {
        // Waiting in qWaitFor keeps the event loop turning, which a result from a worker needs to
        // reach the window. Both states are tested together, since a picture just read still has
        // to be drawn. After ten seconds the answer is false, so callers check it.
        return QTest::qWaitFor([this] { return !preview_->reading() && !preview_->rendering(); },
                               10000);
    }
    // Opens a picture and waits until it is read and drawn: whether it is shown.
    bool open(const QString& path) {
        // The spy must exist before the picture is asked for. wait counts signals that come after
        // it starts, so this relies on pictureOpened arriving through the event loop and not from
        // within openPicture. The signal's first argument tells whether the picture was taken;
        // false is also the answer when ten seconds pass without a signal.
        QSignalSpy opened(preview_, &LightPreview::pictureOpened);
        preview_->openPicture(path);
        return opened.wait(10000) && opened.first().first().toBool() && settled();
    }
    // Goes through the slider, as a user would, and returns once the picture is redrawn. A failed
    // QVERIFY in a helper like this one leaves the helper only: the test is marked failed but goes
    // on with its next line.
    void setLight(int light) {
        Control<QSlider>(preview_, "LightSlider")->setValue(light);
        QVERIFY(settled());
    }
    // Opening a picture fits the zoom to the window, so a test that reads view pixels sets the
    // zoom after opening. At zoom 1 a view pixel is a picture pixel and the coordinates need no
    // conversion.
    void setZoom(int zoom) {
        Control<QSpinBox>(preview_, "ZoomBox")->setValue(zoom);
        QVERIFY(settled());
    }
    // Opens "Save as texture", sets its choices and saves.
    TextureSave* saveAsTexture(const QString& target, int dither = 0, int first = 32) {
        // The pointer returned tells that the form opened, not that the save worked, and callers
        // test it against null and no more. Success is seen by pictureOpened or by the file,
        // failure by the toolkit's messages. The defaults are the first dither choice and
        // candidates from entry 32.
        QTest::mouseClick(Control<QPushButton>(preview_, "SaveAsTexture"), Qt::LeftButton);
        auto* form = preview_->findChild<TextureSave*>("TextureSave");
        if (!form)
            return nullptr;
        Control<QLineEdit>(form, "Target")->setText(target);
        Control<QComboBox>(form, "Dither")->setCurrentIndex(dither);
        Control<QSpinBox>(form, "FirstCandidate")->setValue(first);
        QTest::mouseClick(Control<QPushButton>(form, "Save"), Qt::LeftButton);
        return form;
    }
    QString text(const char* label) { return Control<QLabel>(preview_, label)->text(); }
    DrawingColor stripPixel(int light, int x, int y);
    void checkPicture(const std::function<int(int x, int y)>& indexAt, int width, int height,
                      int light);

    // The editor works with files in the folder, so the folder is declared first and would be
    // destroyed last. cleanup follows the same order explicitly.
    std::unique_ptr<WorkFolder> folder_;
    std::unique_ptr<StartedEditor> editor_;
    // Not owned here: the window is destroyed with the main window. The pointer is dangling once
    // cleanup has dropped the editor, and init clears it before the next test.
    LightPreview* preview_ = nullptr;
};

void LightPreviewTest::init() {
    folder_ = std::make_unique<WorkFolder>();
    editor_ = std::make_unique<StartedEditor>();
    // The sample is written straight into the state, not through document().apply, so it is no
    // step of the undo history that a test could undo by accident. Regen has to come after the
    // tables are filled.
    FillSampleDocument(state());
    main().Regen();
    preview_ = nullptr;
}

void LightPreviewTest::cleanup() {
    // A test that fails halfway returns early and can leave its dialog open, so the dialog is
    // closed while the main window it belongs to still exists.
    if (DialogWindow::current())
        DialogWindow::current()->close();
    editor_.reset();
    QVERIFY(OpenPreviews().isEmpty()); // destroyed with the main window
    folder_.reset();
}

// Opens the window through its menu action and stores it in preview_, which the other helpers
// read. Anything but exactly one preview ends the whole run through qFatal, since a null or wrong
// preview_ would make every later check meaningless. Calling it again brings back the window that
// was closed.
LightPreview* LightPreviewTest::openPreview() {
    Control<QAction>(&main(), "colormap_light_preview")->trigger();
    const QList<LightPreview*> previews = OpenPreviews();
    if (previews.size() != 1)
        qFatal("expected one light preview, found %d", int(previews.size()));
    preview_ = previews.first();
    return preview_;
}

// PNG loses nothing, so colours, alpha and indices come back as they were given, and expected
// values can be worked out from the image in memory. The format is named outright and does not
// depend on the file's ending. A file that cannot be written ends the run.
QString LightPreviewTest::savePicture(const QImage& image, const QString& name) {
    const QString path = folder_->path() + "/" + name;
    if (!image.save(path, "PNG"))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The strip's row number is the light. x and y count pixels of the tile, not of the picture, so a
// caller must allow for the tile's own scale: enlarged for a tiny picture, thinned out for a large
// one. A missing tile gives kNoColor, which then fails the caller's comparison.
DrawingColor LightPreviewTest::stripPixel(int light, int x, int y) {
    auto* strip = Control<QListWidget>(preview_, "LightStrip");
    const QImage tile = strip->item(light)->icon().pixmap(strip->iconSize()).toImage();
    return tile.isNull() ? kNoColor : ColorOfPixel(tile.pixel(x, y));
}

// Every pixel of the view at zoom 1, and of the strip's tile, against the tables.
void LightPreviewTest::checkPicture(const std::function<int(int, int)>& indexAt, int width,
                                    int height, int light) {
    // The size goes first because a mismatch returns here, before the loop could ask for pixels
    // outside the view. The caller must have set zoom 1 and the light it passes.
    QCOMPARE(view()->size(), QSize(width, height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The tables are read at this moment, so after an edit the same call expects the
            // edited colours. indexAt supplies the index before any lighting; Shown adds the
            // light.
            const DrawingColor expected = Shown(state(), light, indexAt(x, y));
            QVERIFY2(view()->pixel(x, y) == expected,
                     qPrintable(QString("light %1 pixel %2,%3").arg(light).arg(x).arg(y)));
        }
}

// Checks the menu entry, then the shortcut, then that closing hides the window and keeps its
// picture. The counts from OpenPreviews tell one window reused from a second one made.
void LightPreviewTest::f6OpensOneWindowBesideTheMainWindow() {
    auto* entry = Control<QAction>(&main(), "colormap_light_preview");
    QCOMPARE(entry->text(), QString("&Light preview..."));
    QCOMPARE(entry->shortcut(), QKeySequence(Qt::Key_F6));
    QVERIFY(Control<QMenu>(&main(), "menucolormap")->actions().contains(entry));
    QVERIFY(OpenPreviews().isEmpty()); // made at its first opening

    // Qt matches a shortcut against the active window, so the main window is made active first.
    // The key is sent to a text field because F6 must work while the user is typing there.
    main().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main()));
    QTest::keyClick(Control<QLineEdit>(&main(), "Text1"), Qt::Key_F6);
    QCOMPARE(OpenPreviews().size(), 1);
    preview_ = OpenPreviews().first();
    QVERIFY(preview_->isVisible());
    QCOMPARE(preview_->windowTitle(), QString("Light preview"));
    QVERIFY(main().isEnabled()); // unlike a dialog
    QCOMPARE(Control<QSlider>(preview_, "LightSlider")->value(), 31);
    QCOMPARE(Control<QSlider>(preview_, "LightSlider")->maximum(), 31);
    QCOMPARE(text("LightValue"), QString("31"));

    // Again: the same window, brought back with its picture after a close.
    QVERIFY(open(savePicture(IndexedSign(), "sign.png")));
    QVERIFY(settled());
    preview_->close();
    QVERIFY(!preview_->isVisible());
    openPreview();
    QCOMPARE(OpenPreviews().size(), 1);
    QVERIFY(preview_->isVisible());
    // The zoom chosen by fitting depends on the window's size, so the expected size is worked out
    // from the ZoomBox's value and not written as a number.
    QCOMPARE(view()->size(),
             IndexedSign().size() * Control<QSpinBox>(preview_, "ZoomBox")->value());
    QVERIFY(text("PictureInfo").contains("sign.png"));
}

void LightPreviewTest::itOpensWhereTheScreenHasRoomAndKeepsItsPlaceForTheRun() {
    // The available area leaves out task bars and docks. The test compares frameGeometry, which
    // includes the title bar and borders, because a window whose contents fit can still have its
    // frame off the screen.
    const QRect area = main().screen()->availableGeometry();
    const auto onScreen = [&](const QWidget* window) {
        return area.contains(window->frameGeometry());
    };
    // A narrow main window at the left: the preview opens to its right, covering none of it.
    main().setGeometry(area.left() + 10, area.top() + 40, 200, 300);
    // A dialog where the preview would go first: it goes below the main window instead.
    QWidget dialog(nullptr, Qt::Window);
    // The main window's contents reach from left + 10 to left + 210. This window begins at left +
    // 240 and shares its height in part, so it stands in the room to the right where the preview
    // would otherwise go.
    dialog.setGeometry(area.left() + 240, area.top() + 20, 300, 200);
    dialog.show();
    openPreview();
    QVERIFY(onScreen(preview_));
    QVERIFY(!preview_->frameGeometry().intersects(main().frameGeometry()));
    QVERIFY(!preview_->frameGeometry().intersects(dialog.frameGeometry()));
    dialog.close();

    // Moved and resized, closed and opened again: where it was left.
    preview_->close();
    openPreview();
    const QRect left(area.left() + 30, area.top() + 50, 700, 500);
    preview_->setGeometry(left);
    preview_->close();
    // The main window is moved while the preview is closed. A place worked out again from the main
    // window would now differ from the one left, so equal geometry shows that the place was
    // remembered.
    main().move(area.left() + 60, area.top() + 60);
    openPreview();
    QCOMPARE(preview_->geometry(), left);

    // "Open picture" and "Open texture" start in the palette's folder until a
    // picture is opened, not in the working folder.
    ScriptedToolkit toolkit;
    state().PaletteFolder = folder_->path() + "/palettes";
    for (const char* button : {"OpenPicture", "OpenTexture"}) {
        // The requests are cleared so that each button's is counted alone. No file has been lined
        // up, so both choosers are cancelled and no picture is opened, which would change the
        // starting folder for the second button.
        toolkit.clear();
        QTest::mouseClick(Control<QPushButton>(preview_, button), Qt::LeftButton);
        QCOMPARE(toolkit.fileRequests().size(), 1);
        QCOMPARE(toolkit.fileRequests().at(0).start, state().PaletteFolder);
    }
}

void LightPreviewTest::itStaysUsableWhileADialogHoldsTheMainWindowAndNeverKeepsTheProgramOpen() {
    openPreview();
    QVERIFY(open(savePicture(IndexedSign(), "sign.png")));
    setZoom(1);
    // A dialog disables the main window, but the preview must go on taking input. Changing the
    // light and comparing the pixels shows that it also still draws, which isEnabled alone would
    // not tell.
    QVERIFY(OpenFromMenu(main(), "colormap_haze"));
    QVERIFY(!main().isEnabled());
    QVERIFY(preview_->isEnabled());
    setLight(3);
    checkPicture(SignIndex, 4, 2, 3);
    DialogWindow::current()->close();

    // Closing the main window ends the program although the preview is open.
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    QTimer neverEnds; // ends the event loop should the program not end by itself
    neverEnds.setSingleShot(true);
    connect(&neverEnds, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    neverEnds.start(5000);
    // The close is queued to run inside exec, since a quit asked for before the event loop starts
    // has no effect. If the open preview kept the program alive, the timer would end the loop
    // after five seconds with 1 in place of 0.
    QTimer::singleShot(0, &main(), [this] { main().close(); });
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(lastClosed.count(), 1);
}

void LightPreviewTest::aColourPictureIsMappedToEntries32To255() {
    const QImage source = ColourWall();
    openPreview();
    QVERIFY(open(savePicture(source, "wall.png")));
    QVERIFY(settled());
    QVERIFY(text("PictureInfo").contains("5 \u00d7 3"));
    QVERIFY(text("PictureInfo").contains("entries 32"));
    setZoom(1);
    // The expected index comes from a plain scan over entries 32 to 255, without the preview's own
    // mapping. It depends on the palette's full colours and not on the light, so the same indices
    // must serve at light 31 and at light 0.
    const auto nearest = [&](int x, int y) {
        const QRgb c = source.pixel(x, y);
        return NearestCandidateByScan(WidenedEntryColors(state().Palette),
                                      CandidatesInRange(32, 255), qRed(c), qGreen(c), qBlue(c));
    };
    for (int light : {31, 0})
        setLight(light), checkPicture(nearest, 5, 3, light);
    // The readout shows the mapped index.
    MovePointer(view(), QPointF(2.5, 1.5));
    // section keeps the first two words, the label and the number, and leaves out the colour that
    // follows. The point (2.5, 1.5) lies in the middle of pixel (2, 1) at zoom 1.
    QCOMPARE(text("IndexLabel").section(' ', 0, 1), "Index " + QString::number(nearest(2, 1)));
}

// Declared ahead because tests above its definition use it too; the body stands with the tests
// that save textures.
QImage PictureWithAHole(const Palette& palette);

// A swap whose textures follow it changes nothing on screen, before the
// save, after it, and undone: the texture is drawn as Save writes it.
void LightPreviewTest::aTextureOfTheDocumentsArchiveIsShownAsSaveWillWriteIt() {
    const QString gob = folder_->path() + "/LEVEL.GOB";
    // The pair and the texture lie in one archive, so the texture belongs to the document that is
    // loaded from it. WALL.BM's pixels are 40, 41 and 50: the two entries swapped below, and one
    // the swap leaves alone.
    WriteFile(gob, GobArchiveBytes(GobArchive{{{"LEVEL.PAL", PaletteFileBytes(1)},
                                               {"LEVEL.CMP", ColorMapFileBytes(1)},
                                               {"WALL.BM", MakeBm({3, 1, {40, 41, 50}})}}}));
    const QString folder = QFileInfo(gob).absolutePath();
    main().document().apply("Open", [&](GlobalModule& document) {
        // LoadDocument's result is tested for being empty: a value would mean that loading failed.
        // The QVERIFY returns from the lambda only.
        QVERIFY(
            !LoadDocument(document, folder, "LEVEL.GOB:LEVEL.PAL", folder, "LEVEL.GOB:LEVEL.CMP"));
    });
    main().document().markSaved();
    openPreview();
    QVERIFY(open(gob + ":WALL.BM"));
    setZoom(1);
    setLight(31);
    const auto shown = [&] {
        return std::vector<DrawingColor>{view()->pixel(0, 0), view()->pixel(1, 0),
                                         view()->pixel(2, 0)};
    };
    const std::vector<DrawingColor> before = shown();
    // If entries 40 and 41 looked alike, the swap could go wrong without any pixel showing it, so
    // their colours must differ before the rest means anything.
    QVERIFY(before[0] != before[1]);
    const auto settledAs = [&](const char* when) {
        QVERIFY2(settled(), when);
        QVERIFY2(shown() == before, when);
    };
    // The tables and ArtOrder take the same swap in one step, so one undo takes both back. The
    // texture's first pixel is stored as 40: drawn by that number from the swapped tables it would
    // get the old colour of 41, so the picture can stay the same only if the order is applied to
    // its indices.
    main().document().apply("Swap entries", [](GlobalModule& document) {
        SwapPaletteEntries(document.Palette, document.ColorMap, 40, 41);
        document.ArtOrder.swap(40, 41);
    });
    settledAs("swapped, not saved");
    QVERIFY(SaveDocument(state()).ok());
    main().document().markSaved();
    settledAs("saved");
    // Undoing after the save is the opposite case: the tables return to the old order while the
    // archive already holds what Save wrote. The picture must still not change.
    main().document().history().undo();
    settledAs("undone");
}

void LightPreviewTest::aPictureWithSeeThroughPixelsIsShownAsTheTextureMadeOfIt() {
    openPreview();
    QVERIFY(open(savePicture(PictureWithAHole(state().Palette), "hole.png")));
    QVERIFY(settled());
    setZoom(1);
    setLight(31);
    const EntryColors entries = WidenedEntryColors(state().Palette);
    // These are the candidates saving as a texture with a clear index would have: the range from
    // 32, taken through OpaqueCandidates. The preview's pixels are compared with a scan over them.
    const CandidateEntries candidates = OpaqueCandidates(CandidatesInRange(32, 255), true);
    QCOMPARE(view()->pixel(0, 0),
             Shown(state(), 31, NearestCandidateByScan(entries, candidates, 200, 30, 60)));
    QCOMPARE(view()->pixel(1, 0), CheckAt(1, 0)); // alpha 20: see-through
    // This pixel has exactly entry 7's colour, but 7 lies below the range, so the nearest entry
    // from 32 on is expected in its place.
    QCOMPARE(view()->pixel(2, 0), Shown(state(), 31,
                                        NearestCandidateByScan(entries, candidates, entries[7].red,
                                                               entries[7].green, entries[7].blue)));
}

void LightPreviewTest::anIndexedPictureIsUsedByItsIndices() {
    openPreview();
    QVERIFY(open(savePicture(IndexedSign(), "sign.png")));
    QVERIFY(settled());
    QVERIFY(text("PictureInfo").contains("own indices"));
    setZoom(1);
    // The sign holds 0, 5 and 31, which a mapping to 32..255 could not give, so matching pixels
    // show that nothing was mapped. Index 0 is expected as an ordinary colour here, not as a
    // see-through pixel.
    for (int light : {31, 12, 0}) {
        setLight(light);
        checkPicture(SignIndex, 4, 2, light);
    }
}

void LightPreviewTest::aPixelAtSeveralLights_data() {
    QTest::addColumn<int>("light");
    // Both ends of the range, the neighbour of each, and one light in the middle.
    for (int light : {0, 1, 15, 30, 31})
        QTest::addRow("light %d", light) << light;
}

void LightPreviewTest::aPixelAtSeveralLights() {
    QFETCH(int, light);
    openPreview();
    QVERIFY(open(savePicture(IndexedSign(), "sign.png")));
    QVERIFY(settled());
    setZoom(1);
    setLight(light);
    QCOMPARE(text("LightValue"), QString::number(light));
    QCOMPARE(Control<QListWidget>(preview_, "LightStrip")->currentRow(), light);

    // Pixel (1, 1) has index 200.
    const int entry = state().ColorMap(light, 200);
    QCOMPARE(view()->pixel(1, 1), Shown(state(), light, 200));
    // The strip shows 4 x 2 pictures at 16 x: pixel (1, 1) covers 16..31, 16..31.
    QCOMPARE(Control<QListWidget>(preview_, "LightStrip")->iconSize(), QSize(64, 32));
    for (int l : {0, light, 31})
        QCOMPARE(stripPixel(l, 16 + 7, 16 + 15), Shown(state(), l, 200));

    MovePointer(view(), QPointF(1.5, 1.2));
    QCOMPARE(text("PixelLabel"), QString("Pixel 1, 1"));
    QVERIFY2(text("IndexLabel").startsWith("Index 200   R:"), qPrintable(text("IndexLabel")));
    // The label goes on with the colour after three spaces; section cuts it there so that only the
    // light and the entry are compared.
    QCOMPARE(text("LitLabel").section("   ", 0, 0),
             QString("At light %1: %2").arg(light).arg(entry));
    // One swatch shows entry 200 itself, unlit, and the other shows what the colour map makes of
    // index 200 at the chosen light. The two expected colours come from different lookups.
    QCOMPARE(Control<DrawingSurface>(preview_, "IndexSwatch")->pixel(5, 5),
             MakeDrawingColor(state().Palette(200, Red), state().Palette(200, Green),
                              state().Palette(200, Blue)));
    QCOMPARE(Control<DrawingSurface>(preview_, "LitSwatch")->pixel(5, 5),
             Shown(state(), light, 200));

    // Another light keeps the pointed pixel and gives its entry there.
    const int other = light == 31 ? 0 : 31;
    setLight(other);
    QCOMPARE(text("LitLabel").section("   ", 0, 0),
             QString("At light %1: %2").arg(other).arg(state().ColorMap(other, 200)));
    // Choosing a picture in the strip chooses its light.
    Control<QListWidget>(preview_, "LightStrip")->setCurrentRow(light);
    QCOMPARE(Control<QSlider>(preview_, "LightSlider")->value(), light);
}

void LightPreviewTest::zoomEnlargesByWholeFactorsAndThePointerFindsThePixel() {
    openPreview();
    QVERIFY(open(savePicture(IndexedSign(), "sign.png")));
    QVERIFY(settled());
    setZoom(3);
    QCOMPARE(view()->size(), QSize(12, 6));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 12; ++x)
            QCOMPARE(view()->pixel(x, y),
                     Shown(state(), 31, IndexedSign().pixelIndex(x / 3, y / 3)));
    // The point is close to the far edge of its enlarged pixel: 8.9 / 3 is about 2.97 and 2.95 / 3
    // about 0.98, so cutting off gives (2, 0), while rounding would give (3, 1). Index 31 is the
    // sign's value at (2, 0).
    MovePointer(view(), QPointF(8.9, 2.95));
    QCOMPARE(text("PixelLabel"), QString("Pixel 2, 0"));
    QVERIFY(text("IndexLabel").startsWith("Index 31 "));

    // Opening fits the zoom to the window; Fit brings it back.
    auto* zoomBox = Control<QSpinBox>(preview_, "ZoomBox");
    Control<QPushButton>(preview_, "FitZoom")->click();
    QVERIFY(settled());
    QCOMPARE(zoomBox->value(), 16); // a tiny picture: the largest zoom
    QCOMPARE(view()->size(), QSize(64, 32));
}

void LightPreviewTest::aPaletteChangeRedrawsAndMapsAgain() {
    const QImage source = ColourWall();
    openPreview();
    QVERIFY(open(savePicture(source, "wall.png")));
    QVERIFY(settled());
    setZoom(1);
    // Entry 77 becomes exactly the colour of pixel (3, 2): that pixel maps to it now.
    const QRgb c = source.pixel(3, 2);
    // Pixel (3, 2) is 152, 149, 100. With entry 77 set to that colour its distance is zero, so the
    // old mapping, made under the former palette, is out of date and has to be worked out again,
    // not merely recoloured.
    main().document().apply("Colour", [&](GlobalModule& document) {
        document.Palette(77, Red) = int16_t(qRed(c));
        document.Palette(77, Green) = int16_t(qGreen(c));
        document.Palette(77, Blue) = int16_t(qBlue(c));
    });
    QVERIFY(settled());
    QCOMPARE(view()->pixel(3, 2), Shown(state(), 31, 77));
    checkPicture(
        [&](int x, int y) {
            const QRgb p = source.pixel(x, y);
            return NearestCandidateByScan(WidenedEntryColors(state().Palette),
                                          CandidatesInRange(32, 255), qRed(p), qGreen(p), qBlue(p));
        },
        5, 3, 31);
    // Undo and redo are changes too: the preview follows the document's signal.
    main().document().history().undo();
    QVERIFY(settled());
    QVERIFY(view()->pixel(3, 2) != Shown(state(), 31, 77));
    main().document().history().redo();
    QVERIFY(settled());
    QCOMPARE(view()->pixel(3, 2), Shown(state(), 31, 77));
    // The sample palette is put back, so the indexed picture below starts from tables that the
    // first half of the test has not altered.
    main().document().history().undo();

    // An indexed picture keeps its indices and takes the new colours.
    QVERIFY(open(savePicture(IndexedSign(), "sign.png")));
    QVERIFY(settled());
    setZoom(1);
    // The pixel with index 100 shows whatever entry the colour map names at light 31, which need
    // not be entry 100. The entry to edit is therefore looked up; editing entry 100 might change
    // nothing on screen.
    const int entry = state().ColorMap(31, 100); // pixel (0, 1)
    main().document().apply("Colour", [&](GlobalModule& document) {
        document.Palette(entry, Red) = 4;
        document.Palette(entry, Green) = 8;
        document.Palette(entry, Blue) = 12;
    });
    QVERIFY(settled());
    QCOMPARE(view()->pixel(0, 1), MakeDrawingColor(4, 8, 12));
    // In the tile each picture pixel is 16 wide and high, so (0, 16) is the top left corner of the
    // block for pixel (0, 1), the one with index 100.
    QCOMPARE(stripPixel(31, 0, 16), MakeDrawingColor(4, 8, 12));
}

void LightPreviewTest::aColorMapCellChangeRedraws() {
    openPreview();
    QVERIFY(open(savePicture(IndexedSign(), "sign.png")));
    QVERIFY(settled());
    setZoom(1);
    setLight(20);
    // The pointer is placed before the edit and not moved again, so the new entry in the readout
    // must come from the document's change and not from a pointer event.
    MovePointer(view(), QPointF(2.5, 1.5)); // index 254
    // Replace in the main window: colour 254 at light 20 becomes entry 9.
    Control<QLineEdit>(&main(), "Text1")->setText("254");
    Control<QLineEdit>(&main(), "Text2")->setText("20");
    Control<QLineEdit>(&main(), "Text3")->setText("9");
    Control<QPushButton>(&main(), "Command1")->click();
    QVERIFY(settled());
    QCOMPARE(state().ColorMap(20, 254), int16_t(9));
    QCOMPARE(view()->pixel(2, 1), Shown(state(), 20, 254));
    QCOMPARE(stripPixel(20, 2 * 16, 16), Shown(state(), 20, 254));
    QVERIFY2(text("LitLabel").startsWith("At light 20: 9 "), qPrintable(text("LitLabel")));
    // Other lights are untouched.
    QCOMPARE(stripPixel(21, 2 * 16, 16), Shown(state(), 21, 254));
}

void LightPreviewTest::aLargePictureIsMappedAwayFromTheWindowAndTheLatestChangeWins() {
    QImage source(1024, 768, QImage::Format_RGB32); // many colours, each a few times
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixel(x, y, qRgb(x % 256, (x / 4 + y) % 256, (y * 3) % 256));
    openPreview();
    QVERIFY(open(savePicture(source, "large.png")));
    QVERIFY(settled());
    setZoom(1);
    QSignalSpy ready(preview_, &LightPreview::pictureReady);

    // The edit returns at once: the window says it is mapping, and still shows the old picture.
    const QRgb c = source.pixel(700, 500);
    const DrawingColor before = view()->pixel(700, 500);
    // Each call is one step of the document. Two calls without a wait between them are what the
    // test is about: the second arrives before the event loop has run to show the first.
    const auto setEntry77 = [&](int red, int green, int blue) {
        main().document().apply("Colour", [&](GlobalModule& document) {
            document.Palette(77, Red) = int16_t(red);
            document.Palette(77, Green) = int16_t(green);
            document.Palette(77, Blue) = int16_t(blue);
        });
    };
    // The picture's colour at (700, 500) is 188, 163, 220, and flipping the high bit of red makes
    // this entry 60, 163, 220. The first edit is thus plainly wrong for the pixel, and a late
    // result of it would be seen in the last comparison.
    setEntry77(qRed(c) ^ 0x80, qGreen(c), qBlue(c));
    // These checks must follow the edit directly. Nothing between them runs the event loop, so the
    // worker's result cannot reach the window yet and the old pixel is still there to be read.
    QVERIFY(preview_->rendering());
    QVERIFY(Control<QLabel>(preview_, "Progress")->isVisible());
    QVERIFY(text("Progress").startsWith("Mapping..."));
    QCOMPARE(view()->pixel(700, 500), before);
    // A second edit before the first is shown supersedes it: only the latest state is drawn.
    setEntry77(qRed(c), qGreen(c), qBlue(c));
    QVERIFY(settled());
    QVERIFY(!Control<QLabel>(preview_, "Progress")->isVisible());
    // How many pictures are drawn depends on how the two edits meet the worker, so at least one
    // signal is asked for and no exact number. The pixels decide whether the latest state won.
    QVERIFY(ready.count() >= 1);
    QCOMPARE(view()->pixel(700, 500), Shown(state(), 31, 77));
    const auto nearestAt = [&](QPoint at) {
        const QRgb p = source.pixel(at);
        return NearestCandidateByScan(WidenedEntryColors(state().Palette),
                                      CandidatesInRange(32, 255), qRed(p), qGreen(p), qBlue(p));
    };
    for (const QPoint at : {QPoint(0, 0), QPoint(1023, 767), QPoint(311, 402), QPoint(700, 501)}) {
        QCOMPARE(view()->pixel(at.x(), at.y()), Shown(state(), 31, nearestAt(at)));
        // The strip's tiles show every 16th pixel.
        QCOMPARE(stripPixel(31, at.x() / 16, at.y() / 16),
                 Shown(state(), 31, nearestAt(QPoint(at.x() / 16 * 16, at.y() / 16 * 16))));
    }
}

void LightPreviewTest::aPictureIsReadAwayFromTheWindowAndTheLatestOpenedWins() {
    QImage source(1024, 1024, QImage::Format_RGB32); // a moment to decode
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixel(x, y, qRgb(x % 256, (x * 7 + y) % 256, (y * 3) % 256));
    const QString large = savePicture(source, "large.png");
    const QString sign = savePicture(IndexedSign(), "sign.png");
    openPreview();
    QVERIFY(open(sign));
    setZoom(1);
    const QImage signShown = view()->image();
    // Set after the sign has been opened, so the counts below begin with the large picture.
    QSignalSpy opened(preview_, &LightPreview::pictureOpened);

    // The open returns at once: the window says it is reading, and still shows the sign.
    preview_->openPicture(large);
    QVERIFY(preview_->reading());
    QVERIFY(Control<QLabel>(preview_, "Progress")->isVisible());
    QCOMPARE(text("Progress"), QString("Reading..."));
    QVERIFY(text("PictureInfo").contains("sign.png"));
    QCOMPARE(view()->image(), signShown);
    QVERIFY(settled());
    QCOMPARE(opened.count(), 1);
    QVERIFY(text("PictureInfo").contains("large.png"));
    QVERIFY(text("PictureInfo").contains("1024 \u00d7 1024"));
    QVERIFY(!Control<QLabel>(preview_, "Progress")->isVisible());

    // A picture opened while the large one is read wins; the large one is dropped.
    preview_->openPicture(sign);
    preview_->openPicture(large);
    preview_->openPicture(sign);
    QVERIFY(settled());
    // One signal from the large picture opened alone, and one from the last of these three opens.
    // The two that were overtaken announce nothing, so a listener hears just the picture that is
    // shown.
    QCOMPARE(opened.count(), 2);
    QVERIFY(text("PictureInfo").contains("sign.png"));
    setZoom(1);
    checkPicture(SignIndex, 4, 2, 31);
}

// Covers where the ramp comes from and how its curve is drawn. The view must follow the document's
// change at once; there is no worker to wait for between apply and the comparison.
void LightPreviewTest::theRampIsTheFilesOrTheStandardOne() {
    openPreview();
    auto* ramp = Control<HeadlightRampView>(preview_, "HeadlightRamp");
    QCOMPARE(ramp->ramp(), StandardColorMapTail()); // a new document has none
    QVERIFY(text("RampSource").contains("standard"));
    QVERIFY(text("RampSource").contains("Untitled.CMP"));

    // The values fall by one at every fourth place: 31 for i = 0 to 3, then 30 from i = 4. This
    // slope carries the curve across the whole plot, which the corner checks below need.
    ColorMapTail tail{};
    for (int i = 0; i < kColorMapTailSize; ++i)
        tail[i] = uint8_t(31 - i / 4);
    main().document().apply("Open", [&](GlobalModule& document) {
        document.ColorMapTail = tail;
        document.ColorMapFileName = "SECBASE.CMP";
    });
    QCOMPARE(ramp->ramp(), tail);
    QCOMPARE(text("RampSource"), QString("Light lost with distance, from SECBASE.CMP."));
    // The curve starts at the top left (31, nearest) and ends at the bottom right,
    // in the lamp's yellow.
    preview_->resize(900, 600);
    const QImage drawn = ramp->grab().toImage();
    const QRectF plot = ramp->plotArea();
    // Looks at the 3 x 3 pixels around a point, because the line's exact pixels depend on rounding
    // and smoothing. Much red and green with little blue is taken as the lamp's yellow.
    const auto curveNear = [&](QPointF at) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QColor c = drawn.pixelColor(int(at.x()) + dx, int(at.y()) + dy);
                if (c.red() > 150 && c.green() > 120 && c.blue() < 120)
                    return true;
            }
        return false;
    };
    QVERIFY(curveNear(plot.topLeft() + QPointF(2, 0)));
    QVERIFY(curveNear(plot.bottomRight() - QPointF(2, 0)));
    // A falling curve does not touch the bottom left. Without this check, a plot filled with
    // yellow from edge to edge would pass the two above.
    QVERIFY(!curveNear(plot.bottomLeft() + QPointF(2, -2)));
}

void LightPreviewTest::anUnreadablePictureIsRefusedAndTheShownOneStays() {
    ScriptedToolkit toolkit;
    openPreview();
    QVERIFY(open(savePicture(IndexedSign(), "sign.png")));
    QVERIFY(settled());
    folder_->write("notes.png", "not a picture");
    // open is also false when no answer comes in time, so the message counted next is what shows
    // that the picture was refused and not merely slow.
    QVERIFY(!open(folder_->path() + "/notes.png"));
    QCOMPARE(toolkit.messages().size(), 1);
    QCOMPARE(toolkit.messages().at(0).title, QString("Light preview"));
    QVERIFY(toolkit.messages().at(0).text.contains("notes.png"));
    QVERIFY(text("PictureInfo").contains("sign.png"));
    setZoom(1);
    checkPicture(SignIndex, 4, 2, 31);
}

void LightPreviewTest::theOpenButtonOpensThePictureChosenInTheFileDialog() {
    ScriptedToolkit toolkit;
    openPreview();
    const QString sign = savePicture(IndexedSign(), "sign.png");
    // The choice is lined up before the click and serves one request. The second click further
    // down finds none waiting, which is how the test cancels the chooser.
    toolkit.chooseFileNext(sign);
    QSignalSpy opened(preview_, &LightPreview::pictureOpened);
    QTest::mouseClick(Control<QPushButton>(preview_, "OpenPicture"), Qt::LeftButton);
    QVERIFY(opened.wait(10000));
    QCOMPARE(toolkit.fileRequests().size(), 1);
    const FileChooserRequest& request = toolkit.fileRequests().at(0);
    QCOMPARE(request.mode, FileChooserMode::Read);
    QCOMPARE(request.caption, QString("Open picture"));
    QVERIFY(request.filters.first().startsWith("Pictures ("));
    QVERIFY(request.filters.first().contains("*.png"));
    QCOMPARE(request.filters.last(), QString("All files (*)"));
    QVERIFY(text("PictureInfo").contains("sign.png"));

    // Cancelled the next time: the picture stays, and the dialog started in its folder.
    QTest::mouseClick(Control<QPushButton>(preview_, "OpenPicture"), Qt::LeftButton);
    QCOMPARE(toolkit.fileRequests().size(), 2);
    QCOMPARE(toolkit.fileRequests().at(1).start, folder_->path());
    QVERIFY(text("PictureInfo").contains("sign.png"));
    QVERIFY(toolkit.messages().isEmpty());
}

void LightPreviewTest::aTextureOfEachKindIsShownFrameByFrame_data() {
    // Each row gives the file's bytes, the frames expected from them and whether index 0 is
    // see-through. The same pixels go through plain, rle and rle0 storage, so the way a file is
    // packed must make no difference to what is shown.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<std::vector<BmPixels>>("frames");
    QTest::addColumn<bool>("clear");
    QTest::newRow("plain") << MakeBm(kTexture) << std::vector<BmPixels>{kTexture} << false;
    QTest::newRow("transparent") << MakeBm(kTexture, kBmSeeThrough)
                                 << std::vector<BmPixels>{kTexture} << true;
    QTest::newRow("rle") << MakeBm(kTexture, kBmOpaque, testing::BmCompression::Rle)
                         << std::vector<BmPixels>{kTexture} << false;
    QTest::newRow("rle0") << MakeBm(kTexture, kBmSeeThrough, testing::BmCompression::Rle0)
                          << std::vector<BmPixels>{kTexture} << true;
    // Its runs of zeros are index 0 of an opaque texture, drawn as such.
    QTest::newRow("opaque rle0") << MakeBm(kTexture, kBmOpaque, testing::BmCompression::Rle0)
                                 << std::vector<BmPixels>{kTexture} << false;
    QTest::newRow("frames") << MakeMultiFrameBm({kTexture, kSecondFrame}, 5)
                            << std::vector<BmPixels>{kTexture, kSecondFrame} << false;
    QTest::newRow("clear frames") << MakeMultiFrameBm({kSecondFrame, kTexture}, 5, kBmSeeThrough)
                                  << std::vector<BmPixels>{kSecondFrame, kTexture} << true;
}

void LightPreviewTest::aTextureOfEachKindIsShownFrameByFrame() {
    QFETCH(QByteArray, bytes);
    QFETCH(std::vector<BmPixels>, frames);
    QFETCH(bool, clear);
    openPreview();
    const QString path = folder_->path() + "/SWITCH1.BM";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    QVERIFY(open(path));
    auto* chooser = Control<QSpinBox>(preview_, "FrameChooser");
    QCOMPARE(chooser->isVisibleTo(preview_), frames.size() > 1);
    const int light = 20;
    setLight(light);
    // From the last frame back to the first, so with several frames the first step already asks
    // for one other than frame 0. A file of one frame goes through the loop once.
    for (int frame = int(frames.size()) - 1; frame >= 0; --frame) {
        chooser->setValue(frame);
        // The zoom is set again for each frame because frames differ in size, and setZoom also
        // waits for the drawing that the frame change began.
        setZoom(1);
        const BmPixels& pixels = frames[std::size_t(frame)];
        QCOMPARE(view()->size(), QSize(pixels.width, pixels.height));
        for (int y = 0; y < pixels.height; ++y)
            for (int x = 0; x < pixels.width; ++x) {
                const int index = pixels.rows[std::size_t(y * pixels.width + x)];
                // Index 0 gives the checkerboard only when the texture is clear. In the opaque
                // rows it is lit through the colour map like any other index.
                const DrawingColor expected =
                    clear && index == 0 ? CheckAt(x, y) : Shown(state(), light, index);
                QVERIFY2(view()->pixel(x, y) == expected,
                         qPrintable(QString("frame %1 pixel %2,%3").arg(frame).arg(x).arg(y)));
            }
        // The first pixel of the strip's tile of the frame at light 0.
        const int first = pixels.rows[0];
        QCOMPARE(stripPixel(0, 0, 0),
                 clear && first == 0 ? CheckAt(0, 0) : Shown(state(), 0, first));
    }
}

void LightPreviewTest::aWaxSpriteIsShownByActionViewAndFrame() {
    // Two actions (slots 0 and 3): the first of one view of two frames, the
    // second of two views, its second of three frames, one of them mirrored.
    // Each cell is 2 x 1 of its own two indices, so the pixel at 0,0 tells it.
    WaxBuilder wax;
    // Cell n holds index 40 + n on the left and 90 + n on the right, so the colour at (0, 0) tells
    // both which cell is shown and whether it is mirrored: cell 4 gives 44 as stored and 94 when
    // turned round. The odd cells are compressed, so both storage kinds are shown.
    std::vector<qint64> cells;
    for (int cell = 0; cell < 6; ++cell)
        cells.push_back(wax.addCell({2, 1, {uint8_t(40 + cell), uint8_t(90 + cell)}},
                                    cell % 2 ? CellKind::Compressed : CellKind::Plain));
    const qint64 a0v0 = wax.addView({wax.addFrame(cells[0]), wax.addFrame(cells[1])});
    const qint64 a3v0 = wax.addView({wax.addFrame(cells[2])});
    const qint64 a3v1 =
        wax.addView({wax.addFrame(cells[3]), wax.addFrame(cells[4], 1), wax.addFrame(cells[5]), 0,
                     wax.addFrame(cells[0])}); // frames end at the first null pointer
    wax.setAction(0, wax.addAction({a0v0}, 8));
    // The slot is 3, but the chooser is to number the actions that exist, so this one is reached
    // with the value 1 and the count reads "of 2".
    wax.setAction(3, wax.addAction({a3v0, a3v1}, 8));
    openPreview();
    const QString path = folder_->path() + "/TROOPER.WAX";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(wax.bytes()) == wax.bytes().size());
    file.close();
    QVERIFY(open(path));
    setZoom(1);
    const int light = 25;
    setLight(light);

    auto* action = Control<QSpinBox>(preview_, "ActionChooser");
    auto* viewBox = Control<QSpinBox>(preview_, "ViewChooser");
    auto* frame = Control<QSpinBox>(preview_, "FrameChooser");
    for (QSpinBox* chooser : {action, viewBox, frame})
        QVERIFY(chooser->isVisibleTo(preview_));
    struct Step {
        QSpinBox* chooser;
        int value;
        QString counts; // of the actions, views and frames
        int left;       // the index shown at pixel 0,0
    };
    // The steps build on one another and cannot be reordered. The last goes from frame 2 back to
    // an action with two frames and expects 40, the first frame. Merely cutting the old value down
    // to the new maximum would leave frame 1 and show 41, so a new action has to start at frame 0.
    const Step steps[] = {
        {frame, 0, "of 2|of 1|of 2", 40},  {frame, 1, "of 2|of 1|of 2", 41},
        {action, 1, "of 2|of 2|of 1", 42}, {viewBox, 1, "of 2|of 2|of 3", 43},
        {frame, 1, "of 2|of 2|of 3", 94},  {frame, 2, "of 2|of 2|of 3", 45},
        {action, 0, "of 2|of 1|of 2", 40},
    };
    for (const Step& step : steps) {
        step.chooser->setValue(step.value);
        QVERIFY(settled());
        const QString counts =
            QStringList{text("ActionCount"), text("ViewCount"), text("FrameCount")}.join('|');
        QCOMPARE(counts, step.counts);
        QCOMPARE(view()->pixel(0, 0), Shown(state(), light, step.left));
    }
    // The choosers count from 0, so two frames give a maximum of 1.
    QCOMPARE(frame->maximum(), 1);
    QCOMPARE(viewBox->value(), 0);
}

// A sprite of two actions, the first of two views: all three choosers show.
QByteArray WaxOfTwoActions() {
    // One cell serves for all the frames, and one view is used three times: twice in the first
    // action and once in the second. The content does not matter to the callers; they need each
    // chooser to have at least two values.
    WaxBuilder wax;
    const qint64 cell = wax.addCell({2, 1, {40, 90}}, CellKind::Plain);
    const qint64 view = wax.addView({wax.addFrame(cell), wax.addFrame(cell)});
    wax.setAction(0, wax.addAction({view, view}, 8));
    wax.setAction(1, wax.addAction({view}, 8));
    return wax.bytes();
}

// Whether `control` is shown whole within `window`.
bool ShownWhole(QWidget* window, const char* name) {
    auto* control = Control<QWidget>(window, name);
    // The control's corner is carried into the window's coordinates first, since its own position
    // counts from its direct parent. An empty rectangle is turned down, so a control squeezed to
    // nothing does not pass as shown.
    const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
    return control->isVisibleTo(window) && !place.isEmpty() && window->rect().contains(place);
}

void LightPreviewTest::itStaysOnItsScreenWithEveryControlReachableWhateverItShows() {
    const QString sprite = folder_->path() + "/TROOPER.WAX";
    QFile file(sprite);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(WaxOfTwoActions()) > 0);
    file.close();
    const QString sign = savePicture(IndexedSign(), "sign.png");
    openPreview();
    const QRect area = preview_->screen()->availableGeometry();
    const auto check = [&](const char* step) {
        QVERIFY2(area.contains(preview_->frameGeometry()), step);
        // The list names the choosers too, though a still picture hides them; hidden controls are
        // passed over, so the same check serves both pictures and sprites.
        for (const char* name : {"OpenPicture", "OpenTexture", "LightSlider", "ZoomBox", "FitZoom",
                                 "ActionChooser", "ViewChooser", "FrameChooser", "SaveAsTexture",
                                 "ExportAsPicture", "LightStrip", "RampStandard", "RampFromFile"})
            if (Control<QWidget>(preview_, name)->isVisibleTo(preview_))
                QVERIFY2(ShownWhole(preview_, name), qPrintable(QString(step) + ": " + name));
    };

    // Where it opened, and at the least size the user can give it, low on the screen.
    for (const QSize size : {preview_->size(), preview_->minimumSize()}) {
        QVERIFY(open(sign));
        preview_->resize(size);
        // QRect::bottom() is the last row inside the area, hence the + 1. In an area of rows 0 to
        // 999, a frame 600 high is moved to y = 400 and ends on row 999. If the sprite's choosers
        // make the window grow from here, it has to move up to stay on the screen.
        preview_->move(preview_->x(), area.bottom() + 1 - preview_->frameGeometry().height());
        // Read back after the resize and not taken from the loop, because the window may not have
        // accepted the size asked for exactly.
        const QSize given = preview_->size();
        check("a picture");
        QVERIFY(open(sprite));
        QVERIFY(Control<QWidget>(preview_, "ActionChooser")->isVisibleTo(preview_));
        check("a sprite");
        // The choosers go with the next picture, and the window back to its size.
        QVERIFY(open(sign));
        QVERIFY(!Control<QWidget>(preview_, "ActionChooser")->isVisibleTo(preview_));
        QCOMPARE(preview_->size(), given);
        check("a picture again");
    }
}

void LightPreviewTest::undoAndRedoWorkWhileAChooserHasTheFocus_data() {
    QTest::addColumn<QString>("chooser");
    for (const char* name : {"ActionChooser", "ViewChooser", "FrameChooser", "ZoomBox"})
        QTest::newRow(name) << name;
}

void LightPreviewTest::undoAndRedoWorkWhileAChooserHasTheFocus() {
    QFETCH(QString, chooser);
    const QString sprite = folder_->path() + "/TROOPER.WAX";
    QFile file(sprite);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(WaxOfTwoActions()) > 0);
    file.close();
    openPreview();
    QVERIFY(open(sprite));
    QUndoStack& history = main().document().history();
    main().document().apply("Desaturate",
                            [](GlobalModule& document) { document.Palette(40, Red) = 4; });
    // The history's position just after the edit. Undo has to bring it to one less and redo back
    // to this, which shows that the keys reached the document's history.
    const int edited = history.index();
    auto* box = Control<QSpinBox>(preview_, chooser.toLatin1().constData());
    // At its minimum the box has room for the Up key at the end, and its value is known for the
    // check that undo and redo did not alter it.
    box->setValue(box->minimum());
    QVERIFY(settled());
    // A widget has the keyboard focus only while its window is active, so the window comes first
    // and hasFocus confirms the setting the test is about.
    preview_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(preview_));
    box->setFocus();
    QVERIFY(box->hasFocus());

    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(history.index(), edited - 1);
    QVERIFY(state().Palette(40, Red) != 4);
    QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(history.index(), edited);
    QCOMPARE(state().Palette(40, Red), int16_t(4));
    QCOMPARE(box->value(), box->minimum()); // the chooser's own undo left alone
    // Its own keys stay with it.
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(box->value(), box->minimum() + 1);
}

// A 3 x 1 picture: a colour, a see-through pixel, and the exact colour of
// entry 7, which only a range from 0 lets it keep.
QImage PictureWithAHole(const Palette& palette) {
    const EntryColors entries = WidenedEntryColors(palette);
    QImage image(3, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(200, 30, 60, 255));
    // Alpha 20 is well below half, so the pixel counts as see-through although it has a strong
    // colour of its own. That green must turn up nowhere in the texture made.
    image.setPixel(1, 0, qRgba(10, 250, 10, 20));
    image.setPixel(2, 0, qRgba(entries[7].red, entries[7].green, entries[7].blue, 255));
    return image;
}

void LightPreviewTest::thePictureIsSavedAsATextureAndTheTextureShown_data() {
    QTest::addColumn<bool>("archive");
    QTest::addColumn<int>("first");
    // The rows vary one thing each from the first: where the texture goes, then the range of
    // candidates. Only the range from 0 can give the third pixel entry 7.
    QTest::newRow("file") << false << 32;
    QTest::newRow("archive entry") << true << 32;
    QTest::newRow("file, entries from 0") << false << 0;
}

void LightPreviewTest::thePictureIsSavedAsATextureAndTheTextureShown() {
    QFETCH(bool, archive);
    QFETCH(int, first);
    ScriptedToolkit toolkit;
    openPreview();
    QVERIFY(open(savePicture(PictureWithAHole(state().Palette), "hole.png")));
    const QString gob = folder_->path() + "/LEVEL.GOB";
    // The archive is given an entry before the save, so that the test can tell adding the texture
    // from writing the archive anew.
    WriteFile(gob, GobArchiveBytes(GobArchive{{{"OTHER.TXT", "kept"}}}));
    const QString target = archive ? gob + ":HOLE.BM" : folder_->path() + "/HOLE.BM";
    QSignalSpy opened(preview_, &LightPreview::pictureOpened);
    QVERIFY(saveAsTexture(target, 0, first));
    // Nothing here opens the texture: the preview does so itself after saving, and its signal is
    // what tells that the file is there to be read.
    QVERIFY(opened.wait(10000) && opened.first().first().toBool() && settled());
    QVERIFY(toolkit.messages().isEmpty());
    QVERIFY(text("PictureInfo").contains("HOLE.BM"));

    QString error;
    // The archive:entry form of the target is read by the same call as a loose file, with up to 1
    // << 20, or 1048576, bytes asked for, plenty for a texture of three pixels.
    const auto bytes = ReadFilePrefix(target, 0, 1 << 20, error);
    QVERIFY2(bytes, qPrintable(error));
    QString reason;
    const std::optional<BmTexture> texture = ParseBmTexture(*bytes, reason);
    QVERIFY2(texture, qPrintable(reason));
    const IndexedPicture& made = texture->frames.front();
    QVERIFY(made.zeroIsClear); // auto: a see-through pixel makes a transparent texture
    const EntryColors entries = WidenedEntryColors(state().Palette);
    CandidateEntries candidates = OpaqueCandidates(CandidatesInRange(first, 255), true);
    QCOMPARE(int(made.indices[0]), NearestCandidateByScan(entries, candidates, 200, 30, 60));
    QCOMPARE(int(made.indices[1]), 0);
    QCOMPARE(int(made.indices[2]), first == 0
                                       ? 7
                                       : NearestCandidateByScan(entries, candidates, entries[7].red,
                                                                entries[7].green, entries[7].blue));
    // What is shown now is the texture made, its hole over the checkerboard.
    setZoom(1);
    const int light = 31;
    QCOMPARE(view()->pixel(0, 0), Shown(state(), light, made.indices[0]));
    QCOMPARE(view()->pixel(1, 0), CheckAt(1, 0));
    QCOMPARE(view()->pixel(2, 0), Shown(state(), light, made.indices[2]));
    if (archive) {
        // Two entries, with the old one still first and its bytes unchanged: the texture was added
        // after it and nothing was replaced.
        const GobRead read = ReadGobArchive(gob);
        QVERIFY(read.archive);
        QCOMPARE(read.archive->entries.size(), 2);
        QCOMPARE(read.archive->entries.at(0).bytes, QByteArray("kept"));
    }
}

void LightPreviewTest::saveAsTextureProposesTheDocumentsArchive_data() {
    QTest::addColumn<bool>("fromArchive"); // whether the document is LEVEL.GOB's pair
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("proposed"); // in the work folder
    QTest::newRow("loose files") << false << "hole.png"
                                 << "hole.BM";
    QTest::newRow("an archive's pair") << true << "hole.png"
                                       << "LEVEL.GOB:hole.BM";
    QTest::newRow("an archive's pair, a name no entry can have") << true << "a hole too wide.png"
                                                                 << "a hole too wide.BM";
}

void LightPreviewTest::saveAsTextureProposesTheDocumentsArchive() {
    QFETCH(bool, fromArchive);
    QFETCH(QString, picture);
    QFETCH(QString, proposed);
    ScriptedToolkit toolkit;
    const QString gob = folder_->path() + "/LEVEL.GOB";
    // The archive is written in the loose-file row as well. Its mere presence in the folder must
    // not draw the proposal into it; what counts is whether the document was loaded from it.
    WriteFile(gob, GobArchiveBytes(GobArchive{
                       {{"LEVEL.PAL", PaletteFileBytes(1)}, {"LEVEL.CMP", ColorMapFileBytes(1)}}}));
    if (fromArchive) {
        const QString folder = QFileInfo(gob).absolutePath();
        main().document().apply("Open", [&](GlobalModule& document) {
            QVERIFY(!LoadDocument(document, folder, "LEVEL.GOB:LEVEL.PAL", folder,
                                  "LEVEL.GOB:LEVEL.CMP"));
        });
    }
    openPreview();
    QVERIFY(open(savePicture(PictureWithAHole(state().Palette), picture)));
    // The form is opened for its proposed target alone and closed again unsaved, so no row writes
    // a texture.
    QTest::mouseClick(Control<QPushButton>(preview_, "SaveAsTexture"), Qt::LeftButton);
    auto* form = preview_->findChild<TextureSave*>("TextureSave");
    QVERIFY(form);
    QCOMPARE(Control<QLineEdit>(form, "Target")->text(), folder_->path() + "/" + proposed);
    form->close();
}

void LightPreviewTest::aTextureThatCannotBeSavedIsSaidAndTheShownOneStays() {
    ScriptedToolkit toolkit;
    openPreview();
    QVERIFY(open(savePicture(PictureWithAHole(state().Palette), "hole.png")));
    // The candidates the wrong way round: said, and the form stays open.
    QTest::mouseClick(Control<QPushButton>(preview_, "SaveAsTexture"), Qt::LeftButton);
    auto* form = preview_->findChild<TextureSave*>("TextureSave");
    QVERIFY(form);
    // First 200 and last 40 leave no entry between them, so there is nothing to map to. The form
    // must stay open for the numbers to be corrected, and no file may be left behind.
    Control<QSpinBox>(form, "FirstCandidate")->setValue(200);
    Control<QSpinBox>(form, "LastCandidate")->setValue(40);
    QTest::mouseClick(Control<QPushButton>(form, "Save"), Qt::LeftButton);
    QCOMPARE(toolkit.messages().size(), 1);
    QVERIFY(form->isVisible());
    QVERIFY(!QFile::exists(folder_->path() + "/hole.BM"));
    form->close();
    // A folder that is not there: said, nothing written, the picture stays.
    const QString missing = folder_->path() + "/no such folder/HOLE.BM";
    QVERIFY(saveAsTexture(missing));
    QVERIFY(settled());
    // The toolkit's messages add up over the test: the first is the one about the candidates, so
    // this save has added exactly one.
    QCOMPARE(toolkit.messages().size(), 2);
    QVERIFY(toolkit.messages().at(1).text.contains("no such folder"));
    QVERIFY(!QFile::exists(missing));
    QVERIFY(text("PictureInfo").contains("hole.png"));
}

void LightPreviewTest::aFrameIsExportedAsTheIndexedPictureTextureMakeReadsBack() {
    ScriptedToolkit toolkit;
    openPreview();
    // A colour picture has no indices of its own to export.
    QVERIFY(open(savePicture(PictureWithAHole(state().Palette), "hole.png")));
    QVERIFY(!Control<QPushButton>(preview_, "ExportAsPicture")->isEnabled());
    const QString path = folder_->path() + "/SWITCH1.BM";
    WriteFile(path, MakeMultiFrameBm({kTexture, kSecondFrame}, 5, kBmSeeThrough));
    QVERIFY(open(path));
    Control<QSpinBox>(preview_, "FrameChooser")->setValue(1);
    QVERIFY(settled());
    const QString png = folder_->path() + "/SWITCH1-frame1.png"; // proposed beside the texture
    // The name chosen is the same one the preview should propose, and the request's start is
    // compared with it afterwards, so both the proposal and the file written are checked in one
    // click.
    toolkit.chooseFileNext(png);
    QTest::mouseClick(Control<QPushButton>(preview_, "ExportAsPicture"), Qt::LeftButton);
    QVERIFY(toolkit.messages().isEmpty());
    QCOMPARE(toolkit.fileRequests().last().start, png);

    const QImage image(png);
    QCOMPARE(image.format(), QImage::Format_Indexed8);
    QCOMPARE(image.size(), QSize(kSecondFrame.width, kSecondFrame.height));
    const EntryColors entries = WidenedEntryColors(state().Palette);
    QCOMPARE(image.colorTable().size(), 256);
    QCOMPARE(qAlpha(image.colorTable().at(0)), 0); // index 0 see-through
    // The colour table holds the palette's own colours, without the light or the colour map. 45 is
    // an index that occurs in this frame.
    QCOMPARE(image.colorTable().at(45), qRgb(entries[45].red, entries[45].green, entries[45].blue));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(image.pixelIndex(x, y),
                     int(kSecondFrame.rows[std::size_t(y * kSecondFrame.width + x)]));
}

void LightPreviewTest::theExportProposesANameNothingHasYet_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("present"); // files already in the folder
    QTest::addColumn<QString>("proposed");
    QTest::newRow("an indexed picture, never itself")
        << "sign.png" << QStringList() << "sign-2.png";
    // Numbering starts at 2 and goes on to the first name not taken: with -2 and -3 present the
    // proposal is -4.
    QTest::newRow("an indexed picture and its earlier exports")
        << "sign.png" << QStringList{"sign-2.png", "sign-3.png"} << "sign-4.png";
    QTest::newRow("a texture of one frame") << "WALL.BM" << QStringList() << "WALL.png";
    QTest::newRow("a texture of one frame, its picture there")
        << "WALL.BM" << QStringList{"WALL.png"} << "WALL-2.png";
    // SWITCH1.png is present but does not matter, because a texture of several frames has the
    // frame in its name. Frames are numbered from 0, so the second one is frame1.
    QTest::newRow("the second frame of a texture")
        << "SWITCH1.BM" << QStringList{"SWITCH1.png"} << "SWITCH1-frame1.png";
    QTest::newRow("the second frame of a texture, exported before")
        << "SWITCH1.BM" << QStringList{"SWITCH1-frame1.png"} << "SWITCH1-frame1-2.png";
    QTest::newRow("a frame of a sprite's second view")
        << "TROOPER.WAX" << QStringList() << "TROOPER-action0-view1-frame1.png";
}

void LightPreviewTest::theExportProposesANameNothingHasYet() {
    QFETCH(QString, source);
    QFETCH(QStringList, present);
    QFETCH(QString, proposed);
    ScriptedToolkit toolkit; // no name chosen: the user cancels
    openPreview();
    const QString path = folder_->path() + "/" + source;
    if (source.endsWith(".png"))
        savePicture(IndexedSign(), source);
    else if (source == "WALL.BM")
        WriteFile(path, MakeBm(kTexture));
    else if (source == "SWITCH1.BM")
        WriteFile(path, MakeMultiFrameBm({kTexture, kSecondFrame}, 5, kBmSeeThrough));
    else
        WriteFile(path, WaxOfTwoActions());
    // The files' content is no picture at all; that they exist is enough for their names to count
    // as taken.
    for (const QString& name : present)
        WriteFile(folder_->path() + "/" + name, "taken");
    QVERIFY(open(path));
    if (source == "SWITCH1.BM")
        Control<QSpinBox>(preview_, "FrameChooser")->setValue(1);
    if (source == "TROOPER.WAX") {
        // The view goes before the frame, because how many frames there are to choose from depends
        // on the view. The action stays at 0, the one with two views.
        Control<QSpinBox>(preview_, "ViewChooser")->setValue(1);
        Control<QSpinBox>(preview_, "FrameChooser")->setValue(1);
    }
    QVERIFY(settled());

    QTest::mouseClick(Control<QPushButton>(preview_, "ExportAsPicture"), Qt::LeftButton);
    QCOMPARE(toolkit.fileRequests().size(), 1);
    QCOMPARE(toolkit.fileRequests().last().start, folder_->path() + "/" + proposed);
}

// Makes a full QApplication, which widgets need, and runs the slots. The moc file is included
// below because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(LightPreviewTest)
#include "LightPreviewTest.moc"
