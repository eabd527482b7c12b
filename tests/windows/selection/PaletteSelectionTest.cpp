// The selection of palette entries: presses and Shift presses on the palette
// view, its frame, its life beside the document's history and files, and the
// tools that take it as their range (Add tone, Ramp).
#include "document/Document.h"
#include "toolkit/DrawingSurface.h"
#include "tools/color/RampPalette.h"
#include "windows/commands/DocumentLoading.h"
#include "windows/support/DocumentFixtures.h"
#include "windows/support/ScriptedToolkit.h"
#include "windows/support/ToolDialogs.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QUndoStack>
#include <cmath>

using namespace tintory;
using namespace tintory::testing;

// Drives an editor's main window with synthesized clicks and keys, then checks the reported
// selection, pixels read back from the palette view, the fields of the dialogs and the undo
// history. A fresh toolkit and editor are built before a test function or data row and dropped
// after it, so no selection carries over. The helpers turn an entry index into a pixel on a grid
// of 32 columns by 8 rows, which serves both for aiming presses and for reading frames. The
// selection behaves as an anchor plus a current entry and is reported as a range in ascending
// order. The metatype declaration lets the data tables carry an optional range, where an empty one
// stands for no selection.
Q_DECLARE_METATYPE(std::optional<ColorRange>)

namespace {

// Where entry `index` lies in the palette view: the middle of its cell.
QPoint CellCentre(const DrawingSurface* view, int index) {
    // Dividing the surface's real size keeps the helper right after a resize. Entry 40 is column 8
    // of row 1, so its centre lies 8.5 cell widths across and 1.5 cell heights down.
    const double w = view->surfaceWidth() / 32;
    const double h = view->surfaceHeight() / 8;
    return QPoint(int(w * (index % 32 + 0.5)), int(h * (index / 32 + 0.5)));
}

// The left edge of entry `index`'s cell, at its middle height.
QPoint CellLeftEdge(const DrawingSurface* view, int index) {
    const float w = float(view->surfaceWidth()) / 32;
    const double h = view->surfaceHeight() / 8;
    // The column's offset is rounded down after the multiplication, so a fractional cell width
    // adds up over the columns instead of being lost at each one. Reading at middle height keeps
    // the pixel clear of the cell's top and bottom edges.
    return QPoint(int(std::floor(w * float(index % 32))), int(h * (index / 32 + 0.5)));
}

// Whether entry `index` bears the dotted frame of the current entry, two
// pixels inside its cell.
bool FocusFramed(const DrawingSurface* view, int index) {
    const float w = float(view->surfaceWidth()) / 32;
    const float h = float(view->surfaceHeight()) / 8;
    const int x = int(std::floor(w * float(index % 32))) + 2;
    const int y = int(std::floor(h * float(index / 32))) + 2;
    // Two samples on the same row, two pixels apart, must differ: black, then white. A solid line
    // of either colour fails, so a plain selection edge isn't mistaken for the dotted frame.
    return view->pixel(x, y) == MakeDrawingColor(0, 0, 0) &&
           view->pixel(x + 2, y) == MakeDrawingColor(255, 255, 255);
}

std::optional<ColorRange> Range(int first, int last) {
    return ColorRange{first, last};
}

// A change of the document: Desaturate run with the settings its dialog opens with.
void Desaturate(Main& main) {
    // The dialog opens with the current selection as its range if that holds two or more entries,
    // so what this changes depends on what the caller selected first.
    DialogWindow* dialog = OpenFromMenu(main, "palette_desaturate");
    QVERIFY(dialog);
    QTest::mouseClick(Control<QAbstractButton>(dialog, "Command3"), Qt::LeftButton);
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the table for the slot
// of the same name without the suffix. Helpers therefore belong in the plain private section, or
// they would be taken for tests. The main window exists only between init and cleanup.
class PaletteSelectionTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aPressSelectsAndShiftExtendsFromTheAnchor();
    void theSelectionIsFramedAndFollowsRedraws();
    void theSelectionOutlivesUndoButNotAnotherPair();
    void theArrowsMoveTheCurrentEntryAndShiftExtends();
    void enterOpensThePickerAndTheCurrentEntryIsFramedWhileFocused();
    void tabbingIntoTheViewFramesAnEntry_data();
    void tabbingIntoTheViewFramesAnEntry();
    void toneAndDesaturateTakeASelectionOfTwoOrMoreAsTheirRange_data();
    void toneAndDesaturateTakeASelectionOfTwoOrMoreAsTheirRange();
    void rampRunsOverTheSelectionAsOneStep_data();
    void rampRunsOverTheSelectionAsOneStep();
    void rampRefusesARangeThatIsNoRamp_data();
    void rampRefusesARangeThatIsNoRamp();

private:
    Main& main() const { return editor_->main(); }
    // Looked up by name at each call rather than kept, as the editor that owns the window is
    // replaced between tests.
    DrawingSurface* view() const { return Control<DrawingSurface>(&main(), "PaletteView"); }
    void press(int index, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::mouseClick(view(), Qt::LeftButton, modifiers, CellCentre(view(), index));
    }
    std::unique_ptr<ScriptedToolkit> toolkit_;
    std::unique_ptr<ToolDialogEditor> editor_;
};

// Runs before each test function and again before each data row. The toolkit is set up ahead of
// the editor, and the fixed client size gives the pixel checks the same starting geometry every
// time.
void PaletteSelectionTest::init() {
    toolkit_ = std::make_unique<ScriptedToolkit>();
    editor_ = std::make_unique<ToolDialogEditor>();
    SetClientSize(main(), 600, 400);
}

// Runs even after a failed check. The editor goes first, while the toolkit still stands. Leaving
// this to the assignments in init would build the new toolkit before the old one was destroyed.
void PaletteSelectionTest::cleanup() {
    editor_.reset();
    toolkit_.reset();
}

void PaletteSelectionTest::aPressSelectsAndShiftExtendsFromTheAnchor() {
    QCOMPARE(main().paletteSelection(), std::optional<ColorRange>());
    // Shift without a selection selects the one entry, and opens no picker.
    press(7, Qt::ShiftModifier);
    QCOMPARE(main().paletteSelection(), Range(7, 7));
    QVERIFY(!DialogWindow::current());

    // A plain press drops the selection of entry 7 and makes 40 the anchor for the extensions
    // below.
    press(40);
    QCOMPARE(main().paletteSelection(), Range(40, 40));
    QVERIFY(DialogWindow::current()); // the picker, as a press always opened it
    QCOMPARE(int(editor_->state().EditIndex), 40);
    // The picker must be gone before the loop, which checks after each Shift press that no dialog
    // is open.
    DialogWindow::current()->close();

    // The rows run in order on one selection, with the anchor staying at 40. Pressing 37 gives
    // 37..40, then 70 gives 40..70 and not 37..70; pressing the anchor itself shrinks the range to
    // one entry.
    const struct {
        int pressed;
        ColorRange selection;
    } extensions[] = {{37, {37, 40}}, {70, {40, 70}}, {40, {40, 40}}, {255, {40, 255}}};
    for (const auto& e : extensions) {
        press(e.pressed, Qt::ShiftModifier);
        QCOMPARE(main().paletteSelection(), std::optional<ColorRange>(e.selection));
        QVERIFY(!DialogWindow::current());
    }

    press(5); // a plain press begins anew
    QCOMPARE(main().paletteSelection(), Range(5, 5));
    DialogWindow::current()->close();
    // The anchor is now 5, from the plain press, so entry 2 gives 2..5 and nothing of the old
    // anchor 40 remains.
    press(2, Qt::ShiftModifier);
    QCOMPARE(main().paletteSelection(), Range(2, 5));
}

void PaletteSelectionTest::theSelectionIsFramedAndFollowsRedraws() {
    // Entry 33 is column 1 of row 1, so it has a neighbour on its left, entry 32, on which the
    // outer line of the frame can be read.
    const QPoint edge = CellLeftEdge(view(), 33);
    const QPoint outside = edge - QPoint(1, 0); // entry 32, beside it
    const QPoint middle = CellCentre(view(), 33);
    const auto entryColor = [&](int index) {
        return PaletteDrawingColor(editor_->state().Palette, index);
    };
    // Taken before anything is selected: it shows that this pixel bears the entry's own colour, so
    // the white found later must come from the frame.
    QCOMPARE(view()->pixel(edge.x(), edge.y()), entryColor(33));

    // Given in reverse on purpose: the range comes back in ascending order. The frame is white
    // just inside the selection and black just outside it, while the middle of the cell keeps its
    // colour.
    main().selectPaletteEntries(34, 33);
    QCOMPARE(main().paletteSelection(), Range(33, 34));
    QCOMPARE(view()->pixel(edge.x(), edge.y()), MakeDrawingColor(255, 255, 255));
    QCOMPARE(view()->pixel(outside.x(), outside.y()), MakeDrawingColor(0, 0, 0));
    QCOMPARE(view()->pixel(middle.x(), middle.y()), entryColor(33));

    // A change of the document redraws the view, frame included.
    Desaturate(main());
    // The lambda reads the palette anew, so this compares with the colour after the change. Entry
    // 33 lies in the range 33..34 that Desaturate took from the selection.
    QCOMPARE(view()->pixel(middle.x(), middle.y()), entryColor(33));
    QCOMPARE(view()->pixel(edge.x(), edge.y()), MakeDrawingColor(255, 255, 255));
    SetClientSize(main(), 700, 450);
    // Cell sizes follow the surface, so the edge has to be worked out again after the resize; the
    // old point may now lie elsewhere in the grid.
    const QPoint movedEdge = CellLeftEdge(view(), 33);
    QCOMPARE(view()->pixel(movedEdge.x(), movedEdge.y()), MakeDrawingColor(255, 255, 255));

    main().clearPaletteSelection();
    QCOMPARE(view()->pixel(movedEdge.x(), movedEdge.y()), entryColor(33));
}

void PaletteSelectionTest::theArrowsMoveTheCurrentEntryAndShiftExtends() {
    main().activateWindow();
    // A widget gets the keyboard focus only in an active window, and activation may arrive late,
    // so the test waits for it before setting the focus.
    QVERIFY(QTest::qWaitForWindowActive(&main()));
    // Focus set from code selects nothing, unlike focus by Tab. That is why the first Right below
    // takes entry 0 instead of moving on to 1.
    view()->setFocus();
    QVERIFY(view()->hasFocus());
    // Each row starts from where the one before left off. With the anchor at 33, Shift+Down takes
    // the current entry from 34 to 66, and two Shift+Ups with a Left between bring it from 65 to
    // 33 and then 1, turning the range over to 1..33.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        ColorRange selection;
    } steps[] = {
        {Qt::Key_Right, Qt::NoModifier, {0, 0}}, // the first arrow takes entry 0
        {Qt::Key_Left, Qt::NoModifier, {0, 0}},  // not past the first entry
        {Qt::Key_Up, Qt::NoModifier, {0, 0}},
        {Qt::Key_Down, Qt::NoModifier, {32, 32}},
        {Qt::Key_Right, Qt::NoModifier, {33, 33}},
        {Qt::Key_Right, Qt::ShiftModifier, {33, 34}},
        {Qt::Key_Down, Qt::ShiftModifier, {33, 66}},
        {Qt::Key_Left, Qt::ShiftModifier, {33, 65}},
        {Qt::Key_Up, Qt::ShiftModifier, {33, 33}},
        {Qt::Key_Up, Qt::ShiftModifier, {1, 33}}, // above the anchor
        {Qt::Key_Left, Qt::NoModifier, {0, 0}},   // a plain arrow begins anew
        {Qt::Key_Left, Qt::NoModifier, {0, 0}},
    };
    for (const auto& s : steps) {
        QTest::keyClick(view(), s.key, s.modifiers);
        QCOMPARE(main().paletteSelection(), std::optional<ColorRange>(s.selection));
        QVERIFY(!DialogWindow::current());
    }
    // Along the index order across a row's end, and not past entry 255.
    main().selectPaletteEntries(31, 31);
    QTest::keyClick(view(), Qt::Key_Right);
    QCOMPARE(main().paletteSelection(), Range(32, 32));
    // A row down from 250 would be 282, past the end, so the key leaves the entry where it is
    // rather than stopping at 255.
    main().selectPaletteEntries(250, 250);
    QTest::keyClick(view(), Qt::Key_Down);
    QCOMPARE(main().paletteSelection(), Range(250, 250));
    // Five presses reach 255 from 250; the sixth checks that the last entry holds.
    for (int k = 0; k < 6; ++k)
        QTest::keyClick(view(), Qt::Key_Right);
    QCOMPARE(main().paletteSelection(), Range(255, 255));
    // The inspector shows the current entry.
    QCOMPARE(Control<QLabel>(&main(), "ColLabel")->text(), QString("255"));
}

void PaletteSelectionTest::enterOpensThePickerAndTheCurrentEntryIsFramedWhileFocused() {
    main().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main()));
    main().selectPaletteEntries(40, 40);
    view()->setFocus();
    // Extending by key parts the anchor, 40, from the current entry, 41, so the checks below can
    // tell which of the two is framed.
    QTest::keyClick(view(), Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(main().paletteSelection(), Range(40, 41));
    // The dotted frame two pixels inside the current entry's cell, not the anchor's.
    const auto dotted = [&](int index) { return FocusFramed(view(), index); };
    QVERIFY(dotted(41));
    QVERIFY(!dotted(40));
    Control<QLineEdit>(&main(), "Text1")->setFocus();
    QVERIFY(!dotted(41)); // only while the view has the focus
    view()->setFocus();
    QVERIFY(dotted(41));

    // Counted before Enter so that the comparison at the end shows that opening and closing the
    // picker adds no undo step.
    const int steps = main().document().history().count();
    QTest::keyClick(view(), Qt::Key_Return);
    QVERIFY(DialogWindow::current()); // the picker of the current entry
    QCOMPARE(int(editor_->state().EditIndex), 41);
    DialogWindow::current()->close();
    QCOMPARE(main().document().history().count(), steps); // not Replace
}

void PaletteSelectionTest::tabbingIntoTheViewFramesAnEntry_data() {
    QTest::addColumn<QString>("from"); // the control focused before the key
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<std::optional<ColorRange>>("selectedBefore");
    QTest::addColumn<int>("framed");
    // Command2 comes just before the view in the tab order and Text1 just after it, so the rows
    // enter the view from both sides.
    QTest::newRow("Tab, nothing selected")
        << "Command2" << false << std::optional<ColorRange>() << 0;
    QTest::newRow("Shift+Tab, nothing selected")
        << "Text1" << true << std::optional<ColorRange>() << 0;
    QTest::newRow("Tab, a selection") << "Command2" << false << Range(40, 41) << 41;
}

void PaletteSelectionTest::tabbingIntoTheViewFramesAnEntry() {
    QFETCH(QString, from);
    QFETCH(bool, backwards);
    QFETCH(std::optional<ColorRange>, selectedBefore);
    QFETCH(int, framed);
    main().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main()));
    if (selectedBefore)
        main().selectPaletteEntries(selectedBefore->first, selectedBefore->last);
    // The temporary byte array lives until the end of this statement, long enough for the lookup
    // by name.
    auto* start = Control<QWidget>(&main(), from.toLatin1().constData());
    start->setFocus();
    QTest::keyClick(start, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
    QVERIFY(view()->hasFocus());
    QVERIFY(FocusFramed(view(), framed));
    // Without an earlier selection, tabbing in selects the framed entry itself; an existing one is
    // kept whole, with its current entry framed.
    QCOMPARE(main().paletteSelection(), selectedBefore ? selectedBefore : Range(framed, framed));
    QCOMPARE(Control<QLabel>(&main(), "ColLabel")->text(), QString::number(framed));
    // The arrows go on from the framed entry.
    QTest::keyClick(view(), Qt::Key_Right);
    // A plain arrow counts from the current entry and drops the rest: 40..41 becomes 42 alone, and
    // entry 0 becomes 1.
    QCOMPARE(main().paletteSelection(), Range(framed + 1, framed + 1));
}

void PaletteSelectionTest::theSelectionOutlivesUndoButNotAnotherPair() {
    main().selectPaletteEntries(10, 20);
    QUndoStack& history = main().document().history();
    Desaturate(main());
    history.undo();
    QCOMPARE(main().paletteSelection(), Range(10, 20));
    history.redo();
    QCOMPARE(main().paletteSelection(), Range(10, 20));
    // Desaturate is the one step counted, since undo and redo move along the history without
    // adding to it.
    QCOMPARE(history.count(), 1); // selecting is no step

    WriteFile(Here("LEVEL.PAL"), PaletteFileBytes(1));
    WriteFile(Here("LEVEL.CMP"), ColorMapFileBytes(1));
    QVERIFY(LoadDocumentStep(main(), &main(), "Open", QDir::currentPath(), "LEVEL.PAL",
                             QDir::currentPath(), "LEVEL.CMP"));
    QCOMPARE(main().paletteSelection(), std::optional<ColorRange>());

    // Loading the new pair has cleared the selection, so a fresh one is needed to show that
    // reverting to the same pair keeps it while a new document drops it.
    main().selectPaletteEntries(3, 9);
    MenuEntry(main(), "file_revert")->trigger(); // the same pair again
    QCOMPARE(main().paletteSelection(), Range(3, 9));
    MenuEntry(main(), "file_new")->trigger();
    QCOMPARE(main().paletteSelection(), std::optional<ColorRange>());
}

void PaletteSelectionTest::toneAndDesaturateTakeASelectionOfTwoOrMoreAsTheirRange_data() {
    QTest::addColumn<std::optional<ColorRange>>("selection");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("none") << std::optional<ColorRange>() << "32"
                          << "255";
    // One entry is what any plain press leaves behind, so it isn't taken for a range and the
    // dialog keeps its default, 32..255.
    QTest::newRow("one entry") << Range(40, 40) << "32"
                               << "255";
    QTest::newRow("two entries") << Range(40, 41) << "40"
                                 << "41";
    // A selection may reach below the default first entry, 32.
    QTest::newRow("the special colours") << Range(0, 31) << "0"
                                         << "31";
}

void PaletteSelectionTest::toneAndDesaturateTakeASelectionOfTwoOrMoreAsTheirRange() {
    QFETCH(std::optional<ColorRange>, selection);
    QFETCH(QString, first);
    QFETCH(QString, last);
    if (selection)
        main().selectPaletteEntries(selection->first, selection->last);
    for (const char* entry : {"palette_tone", "palette_desaturate"}) {
        // The guarded pointer turns null once the dialog is destroyed, which may happen some time
        // after close. Waiting for that at the end of the loop keeps the first dialog from
        // overlapping the second.
        QPointer<DialogWindow> dialog = OpenFromMenu(main(), entry);
        QVERIFY2(dialog, entry);
        QCOMPARE(Control<QLineEdit>(dialog, "Text1")->text(), first);
        QCOMPARE(Control<QLineEdit>(dialog, "Text2")->text(), last);
        dialog->close();
        QTRY_VERIFY(!dialog);
    }
}

void PaletteSelectionTest::rampRunsOverTheSelectionAsOneStep_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("space");
    QTest::newRow("OKLab, the default") << "" << int(RampSpace::OkLab);
    QTest::newRow("RGB") << "Option1(1)" << int(RampSpace::Rgb);
}

void PaletteSelectionTest::rampRunsOverTheSelectionAsOneStep() {
    QFETCH(QString, option);
    QFETCH(int, space);
    Palette expected = editor_->state().Palette;
    // The expected result comes from calling the ramp directly on a copy, so the test checks that
    // the dialog passes on the right range and colour space, not the ramp's arithmetic.
    RampPalette(expected, 100, 110, RampSpace(space));
    // If the ramp left these entries as they were, the comparison after the click would hold even
    // with a button that did nothing.
    QVERIFY(expected != editor_->state().Palette);

    // Selected from the high end, yet the fields must open with 100 and 110.
    main().selectPaletteEntries(110, 100);
    QPointer<DialogWindow> dialog = OpenFromMenu(main(), "palette_ramp");
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QString("Ramp"));
    QCOMPARE(Control<QLineEdit>(dialog, "Text1")->text(), QString("100"));
    QCOMPARE(Control<QLineEdit>(dialog, "Text2")->text(), QString("110"));
    QVERIFY(Control<QRadioButton>(dialog, "Option1(0)")->isChecked());
    QCOMPARE(Control<QRadioButton>(dialog, "Option1(0)")->text(), QString("&OKLab (perceptual)"));
    QCOMPARE(Control<QRadioButton>(dialog, "Option1(1)")->text(), QString("R&GB"));
    QCOMPARE(Control<QAbstractButton>(dialog, "Command2")->text(), QString("Cancel"));
    if (!option.isEmpty())
        Control<QRadioButton>(dialog, qPrintable(option))->click();
    QTest::mouseClick(Control<QAbstractButton>(dialog, "Command1"), Qt::LeftButton);

    QCOMPARE(editor_->state().Palette, expected);
    QTRY_VERIFY(!dialog);
    QVERIFY(main().isEnabled());
    QUndoStack& history = main().document().history();
    // Eleven entries, 100 to 110, are covered by a single undo step.
    QCOMPARE(history.count(), 1);
    QCOMPARE(history.undoText(), QString("Ramp"));
    QCOMPARE(main().paletteSelection(), Range(100, 110));
    QVERIFY(toolkit_->messages().isEmpty());
}

void PaletteSelectionTest::rampRefusesARangeThatIsNoRamp_data() {
    QTest::addColumn<std::optional<ColorRange>>("selection");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("message");
    const QString tooFew = "A ramp needs at least 3 entries: its two ends and one between them.";
    // Empty texts leave the fields as the dialog opened them. Unlike Tone, Ramp does not fall back
    // to a wider range for one entry: 9 is not below 9. The next row, 9..10, passes that check but
    // holds just two entries.
    QTest::newRow("one entry selected") << Range(9, 9) << ""
                                        << ""
                                        << "The first entry of a ramp must lie below its last.";
    QTest::newRow("two entries selected") << Range(9, 10) << ""
                                          << "" << tooFew;
    QTest::newRow("typed in reverse") << std::optional<ColorRange>() << "20"
                                      << "10"
                                      << "The first entry of a ramp must lie below its last.";
    QTest::newRow("beyond the palette") << std::optional<ColorRange>() << "250"
                                        << "256"
                                        << "A ramp's entries must lie within 0..255.";
}

void PaletteSelectionTest::rampRefusesARangeThatIsNoRamp() {
    QFETCH(std::optional<ColorRange>, selection);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, message);
    // A copy, not a reference, so it still holds the old colours for the comparison after the
    // refused run.
    const Palette before = editor_->state().Palette;
    if (selection)
        main().selectPaletteEntries(selection->first, selection->last);
    DialogWindow* dialog = OpenFromMenu(main(), "palette_ramp");
    QVERIFY(dialog);
    if (!first.isEmpty()) {
        Control<QLineEdit>(dialog, "Text1")->setText(first);
        Control<QLineEdit>(dialog, "Text2")->setText(last);
    }
    QTest::mouseClick(Control<QAbstractButton>(dialog, "Command1"), Qt::LeftButton);
    // Exactly one message: a range with a fault is reported once, and the palette and the history
    // stay untouched.
    QCOMPARE(toolkit_->messages().size(), 1);
    QCOMPARE(toolkit_->messages()[0].text, message);
    QCOMPARE(toolkit_->messages()[0].title, QString("Error"));
    QCOMPARE(DialogWindow::current(), dialog); // left open to correct the range
    QCOMPARE(editor_->state().Palette, before);
    QCOMPARE(main().document().history().count(), 0);
}

// Supplies a main that sets up the application object and runs the slots. The moc file is included
// here because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(PaletteSelectionTest)
#include "PaletteSelectionTest.moc"
