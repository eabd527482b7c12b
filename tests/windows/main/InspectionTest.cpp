// The fixed column: inspecting both views with the pointer, loading and
// applying Replace, and the keys the window takes before its controls.
#include "toolkit/DrawingSurface.h"
#include "windows/parts/DialogWindow.h"
#include "windows/support/EditorFixture.h"
#include "windows/support/Pointer.h"
#include "windows/support/ScriptedToolkit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace tintory;
using namespace tintory::testing;

namespace {

// Writes straight into the state rather than through document().apply, so nothing is added to the
// undo history and no view is repainted. A test that looks at painted cells has to call Regen, or
// do something that ends with it, afterwards.
void SetEntry(GlobalModule& state, int entry, int red, int green, int blue) {
    state.Palette(entry, Red) = int16_t(red);
    state.Palette(entry, Green) = int16_t(green);
    state.Palette(entry, Blue) = int16_t(blue);
}

// Reads the red channel alone. That is enough to tell the two expected text colours apart: black
// gives 0 and white gives 255.
int TextGrey(QLabel* label) {
    return label->palette().color(QPalette::WindowText).red();
}

} // namespace

// Each test function gets a new editor, because Qt Test calls init before and cleanup after every
// one of them, and for a data-driven test around every row. Fields, history and recorded messages
// therefore start afresh each time. A slot ending in _data only supplies the rows for the test
// with the same name.
class InspectionTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void hoverOverTheColorMapInspectsTheCell();
    void pressAndDragLoadTheReplaceFields();
    void positionsBeyondTheCellsChangeNothing();
    void hoverOverThePaletteInspectsTheEntry_data();
    void hoverOverThePaletteInspectsTheEntry();
    void replaceAppliesOrRefuses_data();
    void replaceAppliesOrRefuses();
    void enterInAFieldReplaces();
    void escapeEndsTheProgramFromAnyControl_data();
    void escapeEndsTheProgramFromAnyControl();
    void theMenusKeysWinInEveryField_data();
    void theMenusKeysWinInEveryField();
    void theFieldsKeepTheirOtherEditingKeys();
    void menuShortcutsWorkOutsideTextBoxes();
    void tabGoesThroughTheFieldsBeforeThePalette();

private:
    Main& main() { return editor_->main(); }
    // Looks the control up by object name and type. findChild returns null if either does not
    // match, and the callers use the result unchecked, so renaming a control in the window crashes
    // these tests instead of failing a comparison.
    template <typename T> T* control(const char* name) { return main().findChild<T*>(name); }
    DrawingSurface* colorMapView() { return control<DrawingSurface>("ColorMapView"); }
    // The middle of colour map cell (colour, light) in the 580 x 190 view.
    QPointF colorMapCell(int colour, int light) const {
        // The view is divided into 256 colours by 32 lights: 580 / 256 = 2.265625 and 190 / 32 =
        // 5.9375. Cell (100, 16) gives the point (227.5625, 97), inside a cell that starts at
        // (226.5625, 95). The arguments are colour then light, the reverse of the ColorMap(light,
        // colour) order.
        return {2.265625 * colour + 1, 5.9375 * light + 2};
    }
    // The members are declared in the order they are built. If cleanup did not run, they would
    // still be destroyed in reverse, with the editor first.
    std::unique_ptr<ScriptedToolkit> toolkit_;
    std::unique_ptr<WorkFolder> folder_;
    std::unique_ptr<StartedEditor> editor_;
};

// The toolkit comes first so that it is in place to record whatever the editor asks for from its
// start. The window must also be active before a test begins, since QApplication::focusWidget() is
// null while no window of the program has the focus.
void InspectionTest::init() {
    toolkit_ = std::make_unique<ScriptedToolkit>();
    folder_ = std::make_unique<WorkFolder>();
    editor_ = std::make_unique<StartedEditor>();
    SetClientSize(main(), 600, 400);
    main().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main()));
    // Gives the tests one known cell: light 16, colour 100 holds index 37, whose channels 252, 128
    // and 2 are all different, so swapped channels would show. Regen then brings the views up to
    // date with these direct writes.
    SetEntry(editor_->state, 37, 252, 128, 2);
    editor_->state.ColorMap(16, 100) = 37;
    main().Regen();
}

// Takes things down in the reverse order of init, so the editor goes while its folder and the
// toolkit still exist.
void InspectionTest::cleanup() {
    editor_.reset();
    folder_.reset();
    toolkit_.reset();
}

void InspectionTest::hoverOverTheColorMapInspectsTheCell() {
    MovePointer(colorMapView(), colorMapCell(100, 16));
    QCOMPARE(control<QLabel>("ColLabel")->text(), QString("37"));
    // The percentage is the light over the highest light, 31, and is rounded: 16 / 31 is 51.6 %,
    // shown as 52.
    QCOMPARE(control<QLabel>("RGBLabel")->text(), QString("Ref:100\nLig:16\nLig(%):52"));
    QCOMPARE(control<DrawingSurface>("PaletteInfo")->pixel(35, 35), MakeDrawingColor(252, 128, 2));
    QCOMPARE(TextGrey(control<QLabel>("RGBLabel")), 0); // sum 382: black text
    QCOMPARE(TextGrey(control<QLabel>("ColLabel")), 0);
    // Hovering only inspects.
    QCOMPARE(control<QLineEdit>("Text1")->text(), QString("0"));
    QCOMPARE(control<QLineEdit>("Text3")->text(), QString("0"));

    // This cell holds index 0, whose colour is black. The channel sum of 0 calls for white text,
    // so this second hover also proves that the text colour is chosen again for each cell and not
    // kept from the last one.
    MovePointer(colorMapView(), colorMapCell(31, 31));
    QCOMPARE(control<QLabel>("ColLabel")->text(), QString("0"));
    QCOMPARE(control<QLabel>("RGBLabel")->text(), QString("Ref:31\nLig:31\nLig(%):100"));
    QCOMPARE(control<DrawingSurface>("PaletteInfo")->pixel(35, 35), MakeDrawingColor(0, 0, 0));
    QCOMPARE(TextGrey(control<QLabel>("RGBLabel")), 255);
}

void InspectionTest::pressAndDragLoadTheReplaceFields() {
    // The right button is used here and the left one in the drag below, so loading is shown to
    // work with either. The press also moves the focus to the index field, ready for typing a new
    // index.
    PressPointer(colorMapView(), colorMapCell(100, 16), Qt::RightButton);
    QCOMPARE(control<QLineEdit>("Text1")->text(), QString("100"));
    QCOMPARE(control<QLineEdit>("Text2")->text(), QString("16"));
    QCOMPARE(control<QLineEdit>("Text3")->text(), QString("37"));
    QCOMPARE(QApplication::focusWidget(), control<QLineEdit>("Text3"));
    QCOMPARE(control<QLabel>("ColLabel")->text(), QString("37"));

    // With a button held, a move loads the fields again for the cell now under the pointer.
    MovePointer(colorMapView(), colorMapCell(5, 1), Qt::LeftButton);
    QCOMPARE(control<QLineEdit>("Text1")->text(), QString("5"));
    QCOMPARE(control<QLineEdit>("Text2")->text(), QString("1"));
    QCOMPARE(control<QLineEdit>("Text3")->text(), QString("0"));

    // With no button held, the move updates the captions but leaves the fields at the cell loaded
    // last. Here 30 / 31 is 96.8 %, shown as 97.
    MovePointer(colorMapView(), colorMapCell(200, 30));
    QCOMPARE(control<QLineEdit>("Text1")->text(), QString("5"));
    QCOMPARE(control<QLabel>("RGBLabel")->text(), QString("Ref:200\nLig:30\nLig(%):97"));
}

void InspectionTest::positionsBeyondTheCellsChangeNothing() {
    // A drag onto a real cell first loads known values, so that any change made by the positions
    // outside can be seen. The button stays down for those too, because a plain hover would not
    // touch the fields.
    MovePointer(colorMapView(), colorMapCell(100, 16), Qt::LeftButton);
    const QString caption = control<QLabel>("RGBLabel")->text();
    // 580 and 190 are the first coordinates past the last column and row. The slightly negative
    // ones matter because a conversion to int drops the fraction: -1 / 2.265625 is about -0.44 and
    // would become column 0 if the sign were not checked before.
    for (QPointF outside : {QPointF(580, 10), QPointF(-1, 10), QPointF(10, 190), QPointF(3, -4)})
        MovePointer(colorMapView(), outside, Qt::LeftButton);
    QCOMPARE(control<QLabel>("RGBLabel")->text(), caption);
    QCOMPARE(control<QLineEdit>("Text1")->text(), QString("100"));

    // The palette view has no entry beyond its 32 x 8 cells either.
    auto* palette = control<DrawingSurface>("PaletteView");
    // Column and row need separate checks here. At x = 520 the column is 520 / 16.25 = 32, and in
    // row 0 that would give entry 32, a valid number but the first entry of the next row.
    for (QPointF outside : {QPointF(520, 10), QPointF(10, 190), QPointF(-0.5, 0), QPointF(1e6, 0)})
        MovePointer(palette, outside, Qt::LeftButton);
    QCOMPARE(control<QLabel>("RGBLabel")->text(), caption);
    QCOMPARE(control<QLabel>("ColLabel")->text(), QString("37"));
}

void InspectionTest::hoverOverThePaletteInspectsTheEntry_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<QList<int>>("channels");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("grey");
    // The caption shows each stored channel divided by four, without trailing zeros: 252 gives 63,
    // 128 gives 32 and 2 gives 0.5. The rows with sums 284 and 285 sit on either side of the point
    // where the text turns from white to black.
    QTest::newRow("file scale in shortest form, black text")
        << 37 << QList<int>{252, 128, 2} << "R:63\nG:32\nB:0.5" << 0;
    QTest::newRow("sum 284: white text")
        << 255 << QList<int>{100, 100, 84} << "R:25\nG:25\nB:21" << 255;
    QTest::newRow("sum 285: black text")
        << 32 << QList<int>{100, 100, 85} << "R:25\nG:25\nB:21.25" << 0;
    QTest::newRow("stored 255 shows a quarter")
        << 0 << QList<int>{255, 0, 0} << "R:63.75\nG:0\nB:0" << 255;
}

void InspectionTest::hoverOverThePaletteInspectsTheEntry() {
    QFETCH(int, entry);
    QFETCH(QList<int>, channels);
    QFETCH(QString, caption);
    QFETCH(int, grey);
    // No Regen follows this write, so the hover is expected to take the entry from the state and
    // not from what the view last painted.
    SetEntry(editor_->state, entry, channels[0], channels[1], channels[2]);
    auto* palette = control<DrawingSurface>("PaletteView"); // 520 x 190: cells 16.25 x 23.75
    // Entries run along rows of 32. Entry 37 is column 5, row 1, which gives the point (89.25,
    // 33.75); entry 255 is column 31, row 7, at (511.75, 176.25).
    MovePointer(palette, QPointF(16.25 * (entry % 32) + 8, 23.75 * (entry / 32) + 10));
    QCOMPARE(control<QLabel>("ColLabel")->text(), QString::number(entry));
    QCOMPARE(control<QLabel>("RGBLabel")->text(), caption);
    QCOMPARE(control<DrawingSurface>("PaletteInfo")->pixel(1, 1),
             MakeDrawingColor(std::min(channels[0], 255), channels[1], channels[2]));
    QCOMPARE(TextGrey(control<QLabel>("RGBLabel")), grey);
    QCOMPARE(TextGrey(control<QLabel>("ColLabel")), grey);
}

void InspectionTest::replaceAppliesOrRefuses_data() {
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("applied");
    QTest::newRow("255, 31, 255") << QStringList{"255", "31", "255"} << true;
    // A half goes to the even neighbour: 100.5 becomes 100, 16.5 becomes 16 and 3.5 becomes 4.
    // Rounding halves upwards would write to light 17, colour 101 instead.
    QTest::newRow("rounded halves to even") << QStringList{"100.5", "16.5", "3.5"} << true;
    // Each refused row has one value just past its limit and the other two valid, so a failure
    // names the limit that is not kept.
    QTest::newRow("colour 256") << QStringList{"256", "0", "1"} << false;
    QTest::newRow("light 32") << QStringList{"0", "32", "1"} << false;
    QTest::newRow("light -1") << QStringList{"0", "-1", "1"} << false;
    QTest::newRow("index 256") << QStringList{"0", "0", "256"} << false;
}

void InspectionTest::replaceAppliesOrRefuses() {
    QFETCH(QStringList, fields);
    QFETCH(bool, applied);
    // The whole map is kept, so the test can show that a refusal changes no cell and that an
    // accepted Replace changes no other cell than the one asked for.
    const ColorMap before = editor_->state.ColorMap;
    for (int k = 0; k < 3; ++k)
        control<QLineEdit>(qPrintable(QString("Text%1").arg(k + 1)))->setText(fields[k]);
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    if (!applied) {
        QCOMPARE(toolkit_->messages().size(), 1);
        QCOMPARE(toolkit_->messages()[0].text, QString("Illegal input values!"));
        QCOMPARE(toolkit_->messages()[0].title, QString("Error"));
        QCOMPARE(toolkit_->messages()[0].buttons, MessageButtons::Ok);
        QCOMPARE(toolkit_->messages()[0].icon, MessageIcon::None);
        QVERIFY(editor_->state.ColorMap == before);
        return;
    }
    QVERIFY(toolkit_->messages().isEmpty());
    // std::nearbyint rounds halves to even in the default rounding mode, which std::round would
    // not do; it is what makes the expected values match the row with the halves.
    const int colour = int(std::nearbyint(fields[0].toDouble()));
    const int light = int(std::nearbyint(fields[1].toDouble()));
    const int index = int(std::nearbyint(fields[2].toDouble()));
    ColorMap expected = before;
    expected(light, colour) = int16_t(index);
    QVERIFY(editor_->state.ColorMap == expected);
}

void InspectionTest::enterInAFieldReplaces() {
    // Entry 9 gets a colour of its own so that the repainted cell can be told from its former
    // colour, that of entry 37.
    SetEntry(editor_->state, 9, 0, 200, 0);
    PressPointer(colorMapView(), colorMapCell(100, 16));
    // The loaded index (37) is selected: the typed one replaces it.
    auto* field = control<QLineEdit>("Text3");
    QTest::keyClicks(field, "9");
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(editor_->state.ColorMap(16, 100), int16_t(9));
    // Replace ends with Regen: the cell shows its new colour.
    QCOMPARE(colorMapView()->pixel(colorMapCell(100, 16).x(), colorMapCell(100, 16).y()),
             MakeDrawingColor(0, 200, 0));
    QVERIFY(toolkit_->messages().isEmpty());
}

void InspectionTest::escapeEndsTheProgramFromAnyControl_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("Text1") << "Text1";
    QTest::newRow("Text3") << "Text3";
    QTest::newRow("Command1") << "Command1";
    QTest::newRow("Command2") << "Command2";
}

void InspectionTest::escapeEndsTheProgramFromAnyControl() {
    QFETCH(QString, name);
    QWidget* focus = main().findChild<QWidget*>(name);
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_Escape);
    // The missing message matters as much as the request: with nothing changed in the document,
    // Escape ends the program without asking anything.
    QCOMPARE(toolkit_->endRequests(), 1);
    QVERIFY(toolkit_->messages().isEmpty());
}

void InspectionTest::theMenusKeysWinInEveryField_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("entry");
    const struct {
        Qt::Key key;
        const char* entry;
    } keys[] = {{Qt::Key_X, "file_exit"}, {Qt::Key_A, "file_save_as"}, {Qt::Key_Z, "edit_undo"}};
    // Makes nine rows, each field with each key. Ctrl+X, Ctrl+A and Ctrl+Z are also a line edit's
    // own cut, select all and undo, which is why the window has to take them first.
    for (const char* field : {"Text1", "Text2", "Text3"})
        for (const auto& [key, entry] : keys)
            QTest::newRow(qPrintable(QString("%1 %2").arg(field, entry)))
                << field << int(key) << entry;
}

void InspectionTest::theMenusKeysWinInEveryField() {
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(QString, entry);
    // Puts one step into the history so that there is something to undo. A disabled action does
    // not trigger, and the edit_undo rows would then fail for the wrong reason.
    main().document().apply("Desaturate", [](GlobalModule& state) { state.Palette(3, Red) = 8; });
    auto* action = control<QAction>(entry.toLatin1().constData());
    QVERIFY(!action->shortcut().isEmpty());
    QSignalSpy triggered(action, &QAction::triggered);
    auto* box = control<QLineEdit>(field.toLatin1().constData());
    box->setText("123");
    box->setFocus();
    // With the text selected, a Ctrl+X that reached the field would empty it, so the unchanged
    // text below shows that the key never got there.
    box->selectAll();
    QTest::keyClick(box, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(box->text(), QString("123")); // not cut
    if (DialogWindow::current())
        DialogWindow::current()->close(); // Save as opened its form
}

void InspectionTest::theFieldsKeepTheirOtherEditingKeys() {
    auto* field = control<QLineEdit>("Text2");
    field->setFocus();
    field->setText("123");
    QTest::keyClick(field, Qt::Key_Home);
    // Shift+Right from the start selects "1", and the typed 9 replaces it, giving "923".
    QTest::keyClick(field, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(field->selectedText(), QString("1"));
    QTest::keyClicks(field, "9");
    QCOMPARE(field->text(), QString("923"));
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->text(), QString("92"));
    // Ctrl+Left jumps back over the whole number to the start, so Delete removes the 9 and leaves
    // "2". A plain Left would stop between 9 and 2.
    QTest::keyClick(field, Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QCOMPARE(field->text(), QString("2"));
    QVERIFY(!toolkit_->endRequested());
}

void InspectionTest::menuShortcutsWorkOutsideTextBoxes() {
    QSignalSpy exits(control<QAction>("file_exit"), &QAction::triggered);
    QSignalSpy tones(control<QAction>("palette_tone"), &QAction::triggered);
    QSignalSpy news(control<QAction>("file_new"), &QAction::triggered);
    auto* button = control<QPushButton>("Command1");
    button->setFocus();
    QTest::keyClick(button, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(exits.count(), 1);
    QTest::keyClick(button, Qt::Key_F3);
    QCOMPARE(tones.count(), 1);
    // The dialog must be closed before going on, since the disabled main window would not act on
    // the next shortcut.
    DialogWindow::current()->close(); // F3 opened "Add tone", which holds the main window
    // Shortcuts that are no editing key work from a text box too.
    auto* field = control<QLineEdit>("Text2");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(news.count(), 1);
}

// The Replace fields are typed into from the keyboard as soon as the window
// opens: it opens with the colour field focused, and Tab reaches the fields
// and their buttons before the palette's entries.
void InspectionTest::tabGoesThroughTheFieldsBeforeThePalette() {
    main().show();
    main().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main()));
    const QStringList order{"Text1", "Text2", "Text3", "Command1", "Command2", "PaletteView"};
    // The first comparison comes before any Tab and so checks the control focused on opening. Each
    // Tab then moves on to the name compared in the next round.
    for (const QString& name : order) {
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

QTEST_MAIN(InspectionTest)
#include "InspectionTest.moc"
