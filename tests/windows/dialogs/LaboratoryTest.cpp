// "Color selection": the press on a palette cell that opens it, the load steps
// for the entry, the catalog, strip and slider picks, the spin boxes and the
// hex field, Revert, OK and Cancel.
#include "windows/dialogs/Laboratory.h"
#include "document/Document.h"
#include "document/formats/InterchangeColors.h"
#include "toolkit/DrawingSurface.h"
#include "tools/color/ColorSelection.h"
#include "windows/support/EditorFixture.h"
#include "windows/support/Pointer.h"
#include "windows/support/ScriptedToolkit.h"
#include "windows/support/ToolDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QUndoStack>
#include <QWheelEvent>
#include <functional>

using namespace tintory;
using namespace tintory::testing;

namespace {

// Three channels as one column of a Qt Test table.
using Channels = QList<int>;

// Reads the stored channels as they are, without limiting them to 255, so a result can be compared
// exactly with what a test put in.
Channels EntryOf(const GlobalModule& state, int entry) {
    return {state.Palette(entry, Red), state.Palette(entry, Green), state.Palette(entry, Blue)};
}

// Writes straight into the state, past the undo history and without a redraw. A test that looks at
// the drawn palette needs a Regen() afterwards.
void SetEntry(GlobalModule& state, int entry, const Channels& channels) {
    for (int k = 0; k < 3; ++k)
        state.Palette(entry, k) = int16_t(channels[k]);
}

// What a colour box shows where its caption leaves it free.
DrawingColor BoxColor(const DrawingSurface* box) {
    return box->pixel(1, 1);
}

// One channel is enough because the captions are expected in black (0) or white (255), where red,
// green and blue are equal.
int TextGrey(const QLabel* label) {
    return label->palette().color(QPalette::WindowText).red();
}

// Takes what follows the first line break, so "New color:\nR:1 G:1 B:3" gives "R:1 G:1 B:3". A
// text without a line break gives an empty string.
QString SecondLine(const QLabel* label) {
    return label->text().section('\n', 1);
}

// Formats whole quarter steps, as the new color's caption shows them. The original color's caption
// may hold fractions such as 0.5, so tests spell that one out.
QString ChannelsLine(const Channels& quarters) {
    return QString("R:%1 G:%2 B:%3").arg(quarters[0]).arg(quarters[1]).arg(quarters[2]);
}

// Turns the wheel over a control by `notches` notches away from the user.
void TurnWheel(QWidget* control, int notches) {
    const QPointF inside(control->width() / 2.0, control->height() / 2.0);
    for (int n = 0; n < notches; ++n) {
        // An angle delta of 120 is one notch of a standard wheel in Qt. Sending one event per
        // notch lets the control react to each in turn, as it would to a real wheel.
        QWheelEvent wheel(inside, control->mapToGlobal(inside), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(control, &wheel);
    }
}

// What a field sees when the focus moves on to the next control (the offscreen
// window system leaves the dialog inactive, so moving the focus sends nothing).
void LeaveField(QWidget* field) {
    QFocusEvent leaving(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(field, &leaving);
}

// Gives a text field or spin box the focus and types `text` over what it holds.
void TypeOver(QWidget* control, const QString& text) {
    control->setFocus();
    // Ctrl+A selects the present contents, so the first typed character replaces them.
    QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(control, text);
}

} // namespace

// Most tests follow one path: write an entry into the palette, open the dialog by a press on its
// cell, work the controls, then press OK and read the entry back. Positions, channels and quarters
// are three scales for one color: a channel of 128 is 32 quarters and stands at slider position
// 31, because positions count down from the full channel.
class LaboratoryTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aPressOnAPaletteCellOpensItForThatEntry_data();
    void aPressOnAPaletteCellOpensItForThatEntry();
    void aPressBeyondTheCellsIsIgnored();
    void theLoadShowsTheEntry_data();
    void theLoadShowsTheEntry();
    void theLayoutIsTheDesignedOne();
    void theRedCornerThroughTheStripToTheSliders();
    void dragsPickOnlyWhileAButtonIsHeldAndInsideThePicture();
    void theSlidersGiveTheNewColorWhenPressedOrDragged();
    void everyWayOfChoosingShowsTheColorThatOkStores_data();
    void everyWayOfChoosingShowsTheColorThatOkStores();
    void enterInAFieldTakesItsValueAndThenPressesOk_data();
    void enterInAFieldTakesItsValueAndThenPressesOk();
    void hexTextThatIsNoColorIsNotTaken();
    void revertBringsBackTheEntryButNotTheStrip();
    void cancelLeavesTheEntryAndTheViewsAlone_data();
    void cancelLeavesTheEntryAndTheViewsAlone();
    void okIsOneStepOfTheHistory();

private:
    Main& main() { return editor_->main(); }
    DrawingSurface* paletteView() { return main().findChild<DrawingSurface*>("PaletteView"); }
    // The middle of a palette cell in the 520 x 190 view (cells 16.25 x 23.75).
    static QPointF paletteCell(int entry) {
        // The view has 32 cells to a row. Entry 69 is in column 5 of row 2, counted from 0, so the
        // point is 16.25 * 5 + 8 = 89.25 across and 23.75 * 2 + 10 = 57.5 down.
        return {16.25 * (entry % 32) + 8, 23.75 * (entry / 32) + 10};
    }
    // The press returns with the dialog open, so the test goes on beside it. The result is null
    // when no dialog opened or when the open one is of another type.
    Laboratory* openFor(int entry, Qt::MouseButton button = Qt::LeftButton) {
        PressPointer(paletteView(), paletteCell(entry), button);
        return qobject_cast<Laboratory*>(DialogWindow::current());
    }
    // Looks in whichever dialog is current, so it may be called only between openFor() and the
    // closing of the dialog.
    template <typename T> T* control(const char* name) {
        return Control<T>(DialogWindow::current(), name);
    }
    // Raw handle positions, where 0 is the full channel and 63 is none of it. SliderChannel turns
    // a position into a channel value.
    Channels sliderPositions() {
        return {control<QSlider>("slred")->value(), control<QSlider>("slgreen")->value(),
                control<QSlider>("slblue")->value()};
    }
    DrawingColor preview() { return BoxColor(control<DrawingSurface>("Picture1")); }
    // The preview, its caption, the sliders, the spin boxes and the hex field
    // all show `color`, which is what OK then stores.
    void expectEverythingShows(const Channels& color);
    void clickOk() { QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton); }
    // The order of these three members matters: they are destroyed from the last to the first, so
    // the editor goes before the folder and the toolkit, just as cleanup() does it.
    std::unique_ptr<ScriptedToolkit> toolkit_;
    std::unique_ptr<WorkFolder> folder_;
    std::unique_ptr<StartedEditor> editor_;
};

// Takes a color that the sliders can hold, with channels that are multiples of 4 from 0 to 252. A
// failing check here marks the test as failed but returns only from this helper, so the calling
// test carries on.
void LaboratoryTest::expectEverythingShows(const Channels& color) {
    const Channels quarters = {color[0] / 4, color[1] / 4, color[2] / 4};
    QCOMPARE(preview(), MakeDrawingColor(color[0], color[1], color[2]));
    QCOMPARE(SecondLine(control<QLabel>("Label2")), ChannelsLine(quarters));
    const Channels positions = sliderPositions();
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    QCOMPARE((Channels{SliderChannel(positions[0]), SliderChannel(positions[1]),
                       SliderChannel(positions[2])}),
             color);
    QCOMPARE((Channels{control<QSpinBox>("spred")->value(), control<QSpinBox>("spgreen")->value(),
                       control<QSpinBox>("spblue")->value()}),
             quarters);
    // The hex text is finer than the sliders, so it is compared in quarters: for (184, 128, 64)
    // the field shows ba, which is 186, and 186 / 4 gives 46, the same as 184 / 4.
    const auto typed = FileValuesOfHexColor(control<QLineEdit>("HexColor")->text().toStdString());
    QVERIFY(typed);
    QCOMPARE((Channels{(*typed)[0], (*typed)[1], (*typed)[2]}), quarters);
}

// The toolkit and the folder are in place before the editor starts, and they outlast it in
// cleanup().
void LaboratoryTest::init() {
    toolkit_ = std::make_unique<ScriptedToolkit>();
    folder_ = std::make_unique<WorkFolder>();
    editor_ = std::make_unique<StartedEditor>();
    SetClientSize(main(), 600, 400);
    // Gives the entries channels that are multiples of 4 up to 252, which the sliders hold
    // exactly. Entry 69, for example, becomes (20, 68, 232).
    for (int i = 0; i < kPaletteSize; ++i)
        SetEntry(editor_->state, i, {4 * (i % 64), 4 * (i / 4), 252 - 4 * (i % 64)});
    // The loop wrote to the state directly, so the views are redrawn here to match it.
    main().Regen();
}

void LaboratoryTest::cleanup() {
    // A test that failed half way may leave its dialog open. It is closed while the editor it
    // belongs to still exists.
    if (DialogWindow::current())
        DialogWindow::current()->close();
    editor_.reset();
    folder_.reset();
    toolkit_.reset();
}

// Entries 0 and 255 are the first and last cells, and 69 is one inside the grid. Between them the
// rows also cover the three mouse buttons.
void LaboratoryTest::aPressOnAPaletteCellOpensItForThatEntry_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("button");
    QTest::newRow("left button, entry 69") << 69 << int(Qt::LeftButton);
    QTest::newRow("right button, entry 0") << 0 << int(Qt::RightButton);
    QTest::newRow("middle button, entry 255") << 255 << int(Qt::MiddleButton);
}

void LaboratoryTest::aPressOnAPaletteCellOpensItForThatEntry() {
    QFETCH(int, entry);
    QFETCH(int, button);
    Laboratory* dialog = openFor(entry, Qt::MouseButton(button));
    QVERIFY(dialog);
    QCOMPARE(editor_->state.EditIndex, int16_t(entry));
    QCOMPARE(dialog->windowTitle(), QString("Color selection"));
    QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(BoxColor(control<DrawingSurface>("OldColor")),
             PaletteDrawingColor(editor_->state.Palette, entry));
    // The main window takes no input until the dialog closes.
    QVERIFY(!main().isEnabled());
    clickOk();
    QVERIFY(main().isEnabled());
    QVERIFY(!DialogWindow::current());
    QCOMPARE(editor_->state.EditIndex, int16_t(entry)); // kept after the dialog
}

void LaboratoryTest::aPressBeyondTheCellsIsIgnored() {
    // A value other than the tested cells' makes a stray change of the index visible.
    editor_->state.EditIndex = 12;
    // The points 520 and 190 are the first ones past the right and lower edges. The -0.5 matters
    // because cutting off its fraction would give 0, a valid column, and 1e6 lies far outside the
    // grid.
    for (QPointF outside :
         {QPointF(520, 10), QPointF(10, 190), QPointF(-0.5, 5), QPointF(5, -3), QPointF(1e6, 1e6)})
        PressPointer(paletteView(), outside);
    QVERIFY(!DialogWindow::current());
    QVERIFY(main().isEnabled());
    QCOMPARE(editor_->state.EditIndex, int16_t(12));
}

void LaboratoryTest::theLoadShowsTheEntry_data() {
    QTest::addColumn<Channels>("entry");
    QTest::addColumn<Channels>("positions");
    QTest::addColumn<QString>("oldLine");
    QTest::addColumn<int>("oldGrey");
    QTest::addColumn<int>("newGrey");
    QTest::addColumn<Channels>("stored"); // by OK without a move, and shown as the new colour
    // Position is 63 minus a quarter of the channel: 252 gives 0, 128 gives 31 and 0 gives 63.
    QTest::newRow("(252, 128, 0)") << Channels{252, 128, 0} << Channels{0, 31, 63}
                                   << "R:63 G:32 B:0" << 0 << 0 << Channels{252, 128, 0};
    QTest::newRow("black") << Channels{0, 0, 0} << Channels{63, 63, 63} << "R:0 G:0 B:0" << 255
                           << 255 << Channels{0, 0, 0};
    // Halves go to the even position: 63 - 0.5 = 62.5 becomes 62, 61.5 becomes 62 and 60.5 becomes
    // 60. Read back, these are 4, 4 and 12, so OK changes the entry even when nothing was moved.
    QTest::newRow("(2, 6, 10)") << Channels{2, 6, 10} << Channels{62, 62, 60} << "R:0.5 G:1.5 B:2.5"
                                << 255 << 255 << Channels{4, 4, 12};
    // The caption is white up to a channel sum of 284 and black from 285, and this row sits on the
    // last white value.
    QTest::newRow("sum 284: white") << Channels{100, 100, 84} << Channels{38, 38, 42}
                                    << "R:25 G:25 B:21" << 255 << 255 << Channels{100, 100, 84};
    // The entry's own sum is 285, the colour OK stores sums to 284.
    QTest::newRow("sum 285: black") << Channels{100, 100, 85} << Channels{38, 38, 42}
                                    << "R:25 G:25 B:21.25" << 0 << 255 << Channels{100, 100, 84};
    // A quarter of 1020 is 255, and 63 - 255 is far below the slider's range, so the position
    // stops at 0. Position 0 reads back as 252, the largest channel that OK can store.
    QTest::newRow("255 and more stand at the top")
        << Channels{255, 1020, 253} << Channels{0, 0, 0} << "R:63.75 G:255 B:63.25" << 0 << 0
        << Channels{252, 252, 252};
}

void LaboratoryTest::theLoadShowsTheEntry() {
    QFETCH(Channels, entry);
    QFETCH(Channels, positions);
    QFETCH(QString, oldLine);
    QFETCH(int, oldGrey);
    QFETCH(int, newGrey);
    QFETCH(Channels, stored);
    // The entry has to be written before the dialog opens, because the dialog takes its original
    // color at that moment.
    SetEntry(editor_->state, 37, entry);
    openFor(37);
    // Worked out before OK is pressed, since OK may replace the entry with the sliders' coarser
    // color.
    const DrawingColor drawn = PaletteDrawingColor(editor_->state.Palette, 37);
    auto* oldLabel = control<QLabel>("Label1");
    auto* newLabel = control<QLabel>("Label2");
    QCOMPARE(oldLabel->text(), "Original color:\n" + oldLine);
    QVERIFY(newLabel->text().startsWith("New color:\n"));
    QCOMPARE(TextGrey(oldLabel), oldGrey);
    QCOMPARE(TextGrey(newLabel), newGrey);
    QCOMPARE(BoxColor(control<DrawingSurface>("OldColor")), drawn);
    QCOMPARE(sliderPositions(), positions);
    // The new colour is the one OK stores, not the entry's finer one.
    expectEverythingShows(stored);
    // The strip starts as a grey ramp from 254 down to black.
    auto* strip = control<DrawingSurface>("Fountain");
    QCOMPARE(strip->pixel(0, 0), MakeDrawingColor(254, 254, 254));
    QCOMPARE(strip->pixel(63, 128), MakeDrawingColor(127, 127, 127));
    QCOMPARE(strip->pixel(30, 255), MakeDrawingColor(0, 0, 0));
    // OK with no control touched stores the color read back from the sliders, which for some rows
    // is not the color loaded.
    clickOk();
    QCOMPARE(EntryOf(editor_->state, 37), stored);
}

void LaboratoryTest::theLayoutIsTheDesignedOne() {
    openFor(1);
    // Wider and taller than the design, for the spin boxes and the hex field.
    QCOMPARE(DialogWindow::current()->size(), QSize(515, 337));
    const QList<QPair<const char*, QRect>> places = {
        {"Catalog", QRect(8, 8, 256, 256)},     {"Fountain", QRect(270, 8, 64, 256)},
        {"OldColor", QRect(343, 8, 164, 36)},   {"Picture1", QRect(343, 48, 164, 36)},
        {"HexColor", QRect(387, 88, 120, 21)},  {"slred", QRect(354, 116, 29, 131)},
        {"slgreen", QRect(410, 116, 29, 131)},  {"slblue", QRect(466, 116, 29, 131)},
        {"spred", QRect(343, 266, 52, 22)},     {"spgreen", QRect(399, 266, 52, 22)},
        {"spblue", QRect(455, 266, 52, 22)},    {"Command2", QRect(8, 296, 120, 33)},
        {"Command3", QRect(197, 296, 120, 33)}, {"Command1", QRect(387, 296, 120, 33)},
    };
    // The rectangles are relative to each control's parent, the way geometry() reports them.
    for (const auto& [name, place] : places)
        QCOMPARE(control<QWidget>(name)->geometry(), place);
    // With 64 positions, each single step changes the channel by 4 and each page step by 20.
    for (const char* name : {"slred", "slgreen", "slblue"}) {
        auto* slider = control<QSlider>(name);
        QCOMPARE(slider->orientation(), Qt::Vertical);
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), 63);
        QCOMPARE(slider->singleStep(), 1);
        QCOMPARE(slider->pageStep(), 5);
        QVERIFY(slider->invertedAppearance()); // the minimum at the top
    }
    // Every row of the strip is drawn: none shows the window's own colour.
    auto* strip = control<DrawingSurface>("Fountain");
    QCOMPARE(strip->size(), QSize(64, 256));
    // Comparing the leftmost and rightmost columns shows that a row is drawn across the full width
    // of the strip.
    for (int row = 0; row < 256; ++row)
        QCOMPARE(strip->pixel(63, row), strip->pixel(0, row));
    QCOMPARE(control<QLabel>("Label3")->text(), QString("Red"));
    QCOMPARE(control<QLabel>("Label4")->palette().color(QPalette::WindowText),
             QColor(128, 255, 128));
    QCOMPARE(control<QPushButton>("Command2")->text(), QString("&OK"));
    // Being the default button is what lets Enter in a field press OK, which a later test relies
    // on.
    QVERIFY(control<QPushButton>("Command2")->isDefault());
}

// Follows a color through the whole chain: the catalog pick sets the hue of the strip, the strip
// pick sets the sliders and the preview, and OK stores what the sliders hold.
void LaboratoryTest::theRedCornerThroughTheStripToTheSliders() {
    SetEntry(editor_->state, 37, {252, 128, 0});
    openFor(37);
    // The lower left corner of the 256 by 256 catalog gives pure red. The half pixels keep the
    // point inside the picture.
    PressPointer(control<DrawingSurface>("Catalog"), QPointF(0.5, 255.5));
    auto* strip = control<DrawingSurface>("Fountain");
    QCOMPARE(strip->pixel(20, 0), MakeDrawingColor(254, 0, 0));
    QCOMPARE(strip->pixel(20, 255), MakeDrawingColor(0, 0, 0));
    // A catalog pick alone moves neither the preview nor the sliders.
    QCOMPARE(preview(), MakeDrawingColor(252, 128, 0));
    QCOMPARE(sliderPositions(), (Channels{0, 31, 63}));

    // The strip's (254, 0, 0) becomes the sliders' nearest colour, (252, 0, 0).
    PressPointer(strip, QPointF(20, 0.5), Qt::RightButton);
    expectEverythingShows({252, 0, 0});
    QCOMPARE(TextGrey(control<QLabel>("Label2")), 255);
    // Red 252 is position 0, while green and blue at 0 stand at 63.
    QCOMPARE(sliderPositions(), (Channels{0, 63, 63}));
    // The original colour stays as it was.
    QCOMPARE(SecondLine(control<QLabel>("Label1")), QString("R:63 G:32 B:0"));
    clickOk();
    QCOMPARE(EntryOf(editor_->state, 37), (Channels{252, 0, 0}));
}

void LaboratoryTest::dragsPickOnlyWhileAButtonIsHeldAndInsideThePicture() {
    openFor(37);
    auto* catalog = control<DrawingSurface>("Catalog");
    auto* strip = control<DrawingSurface>("Fountain");
    // Kept so the move without a button can be shown to leave the strip as it was.
    const DrawingColor greyTop = strip->pixel(0, 0);
    MovePointer(catalog, QPointF(0, 255)); // no button: nothing
    QCOMPARE(strip->pixel(0, 0), greyTop);
    MovePointer(catalog, QPointF(0, 255), Qt::LeftButton);
    QCOMPARE(strip->pixel(0, 0), MakeDrawingColor(254, 0, 0));
    // 256 is the first coordinate past either edge, and -1 lies before the left one. A drag that
    // leaves the picture keeps the last color picked inside it.
    for (QPointF outside : {QPointF(256, 10), QPointF(-1, 10), QPointF(10, 256)})
        MovePointer(catalog, outside, Qt::LeftButton);
    QCOMPARE(strip->pixel(0, 0), MakeDrawingColor(254, 0, 0));

    const DrawingColor before = preview();
    MovePointer(strip, QPointF(5, 128));
    QCOMPARE(preview(), before);
    // A red of 127 is 31.75 quarters, which puts the handle at 31.25, rounded to 31. That position
    // reads back as 128, so the preview is one brighter than the strip.
    MovePointer(strip, QPointF(5, 128), Qt::LeftButton); // the row (127, 0, 0)
    QCOMPARE(preview(), MakeDrawingColor(128, 0, 0));
    const Channels positions = sliderPositions();
    // The strip is 64 wide and 256 high, so these points lie just past its right, lower and upper
    // edges.
    for (QPointF outside : {QPointF(64, 10), QPointF(5, 256), QPointF(5, -0.5)})
        MovePointer(strip, outside, Qt::LeftButton);
    QCOMPARE(preview(), MakeDrawingColor(128, 0, 0));
    QCOMPARE(sliderPositions(), positions);
}

void LaboratoryTest::theSlidersGiveTheNewColorWhenPressedOrDragged() {
    SetEntry(editor_->state, 37, {2, 6, 10});
    openFor(37);
    // A press that leaves the handle where it stands still shows the sliders'
    // colour, (4, 4, 12), in place of the entry's finer one.
    auto* green = control<QSlider>("slgreen");
    // The press lands on the handle itself, so the slider's value does not change and no
    // valueChanged signal can be counted on to update the preview.
    QTest::mousePress(green, Qt::LeftButton, Qt::NoModifier, SliderHandleCentre(green));
    QCOMPARE(preview(), MakeDrawingColor(4, 4, 12));
    QCOMPARE(SecondLine(control<QLabel>("Label2")), QString("R:1 G:1 B:3"));
    QTest::mouseRelease(green, Qt::LeftButton, Qt::NoModifier, SliderHandleCentre(green));

    // Dragging the red handle up makes red brighter, at every step of the drag.
    auto* red = control<QSlider>("slred");
    // Taken once, before the drag: the handle moves with the pointer, so each step is measured
    // from this fixed starting point.
    const QPoint start = SliderHandleCentre(red);
    QTest::mousePress(red, Qt::LeftButton, Qt::NoModifier, start);
    for (int up = 10; up <= 60; up += 10) {
        MovePointer(red, start - QPoint(0, up), Qt::LeftButton);
        // The expected red is read from the slider at each step, as the exact position depends on
        // the pixel length of the groove. Green and blue must stay at 4 and 12.
        QCOMPARE(preview(), MakeDrawingColor(SliderChannel(red->value()), 4, 12));
    }
    QTest::mouseRelease(red, Qt::LeftButton, Qt::NoModifier, start - QPoint(0, 60));
    // The handle started at 62 for a red of 2, and brighter means a smaller value. Without this
    // check, a drag that did nothing would pass.
    QVERIFY(red->value() < 62);
    clickOk();
    QCOMPARE(EntryOf(editor_->state, 37), (Channels{SliderChannel(red->value()), 4, 12}));
}

namespace {

// A way of choosing a colour, from the entry (184, 128, 64) at the positions
// 17, 31 and 47, and the colour it chooses.
struct ChoiceCase {
    const char* name;
    // Receives the open dialog and must leave it open, since the test examines its controls
    // afterwards.
    std::function<void(QWidget* dialog)> choose;
    Channels chosen;
};

// The list is built once, on the first call, and both the _data function and the test read it, so
// a row's index means the same case in each.
const QList<ChoiceCase>& ChoiceCases() {
    static const QList<ChoiceCase> cases = {
        // Each notch moves the handle three steps up, toward the full channel.
        {"two wheel notches on red",
         [](QWidget* dialog) { TurnWheel(Control<QSlider>(dialog, "slred"), 2); },
         {208, 128, 64}},
        {"Up on green",
         [](QWidget* dialog) {
             auto* green = Control<QSlider>(dialog, "slgreen");
             green->setFocus();
             // Up lowers the position by one single step, from 31 to 30, and 4 * (63 - 30) is 132.
             QTest::keyClick(green, Qt::Key_Up);
         },
         {184, 132, 64}},
        {"PageUp on blue",
         [](QWidget* dialog) {
             auto* blue = Control<QSlider>(dialog, "slblue");
             blue->setFocus();
             // PageUp lowers the position by one page step of 5, from 47 to 42, and 4 * (63 - 42)
             // is 84.
             QTest::keyClick(blue, Qt::Key_PageUp);
         },
         {184, 128, 84}},
        {"a value typed into the red spin box",
         [](QWidget* dialog) { TypeOver(Control<QSpinBox>(dialog, "spred"), "17"); },
         {68, 128, 64}},
        {"the wheel on the blue spin box",
         [](QWidget* dialog) { TurnWheel(Control<QSpinBox>(dialog, "spblue"), 1); },
         {184, 128, 68}},
        {"a colour typed into the hex field",
         [](QWidget* dialog) { TypeOver(Control<QLineEdit>(dialog, "HexColor"), "#40c0f0"); },
         {64, 192, 240}},
        // The six high bits of each byte, however the colour is spelt.
        {"low bits, capitals and no #",
         [](QWidget* dialog) { TypeOver(Control<QLineEdit>(dialog, "HexColor"), "FD8001"); },
         {252, 128, 0}},
    };
    return cases;
}

} // namespace

// A row carries just an index into ChoiceCases(); the test looks up the action and its expected
// color by that index.
void LaboratoryTest::everyWayOfChoosingShowsTheColorThatOkStores_data() {
    QTest::addColumn<int>("choice");
    for (int k = 0; k < ChoiceCases().size(); ++k)
        QTest::newRow(ChoiceCases()[k].name) << k;
}

void LaboratoryTest::everyWayOfChoosingShowsTheColorThatOkStores() {
    QFETCH(int, choice);
    const ChoiceCase& choosing = ChoiceCases()[choice];
    SetEntry(editor_->state, 37, {184, 128, 64});
    openFor(37);
    // The expected colors in the cases are counted from these positions. Two wheel notches on red,
    // for instance, go from 17 to 11, which is 208.
    QCOMPARE(sliderPositions(), (Channels{17, 31, 47}));
    choosing.choose(DialogWindow::current());
    expectEverythingShows(choosing.chosen);
    clickOk();
    QCOMPARE(EntryOf(editor_->state, 37), choosing.chosen);
}

void LaboratoryTest::enterInAFieldTakesItsValueAndThenPressesOk_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Channels>("stored");
    // Empty text means that nothing is typed, so Enter on a slider must store the color unchanged.
    QTest::newRow("a slider") << "slgreen"
                              << "" << Channels{184, 128, 64};
    // The spin box counts in quarters, so 5 is stored as 20.
    QTest::newRow("a spin box") << "spgreen"
                                << "5" << Channels{184, 20, 64};
    QTest::newRow("the hex field") << "HexColor"
                                   << "#102030" << Channels{16, 32, 48};
    // Text that is no colour goes back to the colour, and OK stores that.
    QTest::newRow("the hex field, no colour") << "HexColor"
                                              << "#1020" << Channels{184, 128, 64};
}

// A single Enter has to do both jobs in order: the field's text is taken first, and OK then stores
// the result and closes the dialog.
void LaboratoryTest::enterInAFieldTakesItsValueAndThenPressesOk() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(Channels, stored);
    SetEntry(editor_->state, 37, {184, 128, 64});
    openFor(37);
    // The temporary byte array lives until the end of this statement, long enough for the lookup
    // by name.
    auto* target = control<QWidget>(field.toLatin1().constData());
    if (typed.isEmpty())
        target->setFocus();
    else
        TypeOver(target, typed);
    QTest::keyClick(target, Qt::Key_Return);
    QVERIFY(!DialogWindow::current());
    QCOMPARE(EntryOf(editor_->state, 37), stored);
}

void LaboratoryTest::hexTextThatIsNoColorIsNotTaken() {
    SetEntry(editor_->state, 37, {184, 128, 64});
    openFor(37);
    auto* hex = control<QLineEdit>("HexColor");
    // The field shows slightly higher bytes than the stored channels: 184, 128 and 64 appear as
    // 186, 130 and 65. Both forms give the quarters 46, 32 and 16.
    QCOMPARE(hex->text(), QString("#ba8241"));
    TypeOver(hex, "#12x3z");
    QCOMPARE(hex->text(), QString("#123")); // only hex digits are taken
    QVERIFY(!hex->hasAcceptableInput());
    QCOMPARE(hex->palette().color(QPalette::Text), QColor(255, 0, 0)); // shown as not a colour
    // Unfinished text must not reach the other controls: the preview keeps the entry's color, and
    // the red spin box keeps 184 / 4 = 46.
    QCOMPARE(preview(), MakeDrawingColor(184, 128, 64));
    QCOMPARE(control<QSpinBox>("spred")->value(), 46);
    // Leaving the field puts the colour back.
    LeaveField(hex);
    expectEverythingShows({184, 128, 64});
    QCOMPARE(hex->text(), QString("#ba8241"));
    QVERIFY(hex->palette().color(QPalette::Text) != QColor(255, 0, 0));
    // A colour typed after a slider moved starts from the moved colour.
    TypeOver(control<QSpinBox>("spred"), "3");
    TypeOver(hex, "#ff");
    LeaveField(hex);
    // Red is now 3 * 4 = 12. Leaving the field with "#ff" in it restores the present color, not
    // the 184 that the dialog loaded.
    expectEverythingShows({12, 128, 64});
}

void LaboratoryTest::revertBringsBackTheEntryButNotTheStrip() {
    SetEntry(editor_->state, 37, {2, 6, 10});
    openFor(37);
    // The two picks turn both the strip and the sliders red, so there is something to bring back
    // and something that must stay.
    PressPointer(control<DrawingSurface>("Catalog"), QPointF(0, 255));
    PressPointer(control<DrawingSurface>("Fountain"), QPointF(0, 0));
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    // These are the positions from loading (2, 6, 10), so Revert rounds the entry just as opening
    // the dialog does.
    QCOMPARE(sliderPositions(), (Channels{62, 62, 60}));
    expectEverythingShows({4, 4, 12});
    QCOMPARE(TextGrey(control<QLabel>("Label2")), 255);
    QCOMPARE(control<DrawingSurface>("Fountain")->pixel(0, 0), MakeDrawingColor(254, 0, 0));
    QCOMPARE(SecondLine(control<QLabel>("Label1")), QString("R:0.5 G:1.5 B:2.5"));
}

void LaboratoryTest::cancelLeavesTheEntryAndTheViewsAlone_data() {
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
}

void LaboratoryTest::cancelLeavesTheEntryAndTheViewsAlone() {
    QFETCH(bool, byEscape);
    // Kept as a value to compare the full palette afterwards, so a change to an entry other than
    // 37 would show too.
    const Palette before = editor_->state.Palette;
    openFor(37);
    PressPointer(control<DrawingSurface>("Catalog"), QPointF(100, 250));
    PressPointer(control<DrawingSurface>("Fountain"), QPointF(0, 10));
    paletteView()->setPixel(0, 0, MakeDrawingColor(1, 2, 3)); // a redraw would paint it over
    // Escape is sent to a slider, not to the dialog, which shows that it closes the dialog from a
    // control inside it.
    if (byEscape)
        QTest::keyClick(control<QSlider>("slblue"), Qt::Key_Escape);
    else
        QTest::mouseClick(control<QPushButton>("Command3"), Qt::LeftButton);
    QVERIFY(!DialogWindow::current());
    QVERIFY(main().isEnabled());
    QVERIFY(editor_->state.Palette == before);
    QCOMPARE(paletteView()->pixel(0, 0), MakeDrawingColor(1, 2, 3));
    // A cancelled dialog must leave no undo step, not even an empty one.
    QCOMPARE(main().document().history().count(), 0);
}

void LaboratoryTest::okIsOneStepOfTheHistory() {
    // SetEntry bypasses the history, so the step recorded by OK is the one that the undo below
    // takes back.
    SetEntry(editor_->state, 37, {0, 0, 0});
    openFor(37);
    PressPointer(control<DrawingSurface>("Catalog"), QPointF(0, 255));
    PressPointer(control<DrawingSurface>("Fountain"), QPointF(0, 0));
    clickOk();
    // The strip's top red is 254. Its position comes out below 0 or at 0 and is held at 0, which
    // stores 252.
    QCOMPARE(EntryOf(editor_->state, 37), (Channels{252, 0, 0}));
    // OK ends with Regen: the cell shows its new colour.
    QCOMPARE(paletteView()->pixel(paletteCell(37).x() + 4, paletteCell(37).y() + 8),
             MakeDrawingColor(252, 0, 0));
    QUndoStack& history = main().document().history();
    QCOMPARE(history.undoText(), QString("Edit color 37"));
    // A single undo must bring back black, although the dialog went through a catalog pick and a
    // strip pick before OK.
    history.undo();
    QCOMPARE(EntryOf(editor_->state, 37), (Channels{0, 0, 0}));
}

// The widgets and pointer events used here need the QApplication that this macro creates before it
// runs the slots.
QTEST_MAIN(LaboratoryTest)
#include "LaboratoryTest.moc"
