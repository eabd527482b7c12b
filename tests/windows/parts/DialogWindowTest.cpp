// The frame of every dialog: the main window takes no input while one is open,
// every way out gives it back, and only one dialog is open at a time.
#include "windows/parts/DialogWindow.h"
#include "document/Document.h"
#include "windows/dialogs/PaletteTone.h"
#include "windows/support/DocumentFixtures.h"
#include "windows/support/EditorFixture.h"
#include "windows/support/ScriptedToolkit.h"
#include "windows/support/ToolDialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

using namespace tintory;
using namespace tintory::testing;

namespace {

// A minimal dialog with a default button, a cancel button and one that is neither, which shows
// whether a key follows the focus or the button's role. The buttons are children of the dialog and
// are deleted with it, so the pointers must not be used once it is gone.
class PlainDialog : public DialogWindow {
public:
    PlainDialog(QWidget& owner, const GlobalModule& state) : DialogWindow(owner, state) {
        setFixedClientSizeCentred(200, 100);
        removeCloseBox();
        okButton = new QPushButton("&OK", this);
        otherButton = new QPushButton("&Other", this);
        cancelButton = new QPushButton("&Cancel", this);
        setDefaultButton(okButton);
        setCancelButton(cancelButton);
    }
    QPushButton* okButton;
    QPushButton* otherButton;
    QPushButton* cancelButton;
};

} // namespace

// There is no shared setup: each test builds its own editor on the stack. Where a WorkFolder is
// declared before the StartedEditor, the editor is destroyed first, while its folder still exists.
class DialogWindowTest : public QObject {
    Q_OBJECT
private slots:
    void theMainWindowWaitsWhileADialogIsOpen();
    void onlyOneDialogOpensAtATime();
    void enterAndEscapeClickTheirButtons_data();
    void enterAndEscapeClickTheirButtons();
    void theMainWindowTakesNoKeyWhileADialogIsOpen_data();
    void theMainWindowTakesNoKeyWhileADialogIsOpen();
    void theMainWindowsCloseBoxWaitsForTheDialog();
    void theFocusComesBackWhereItWas_data();
    void theFocusComesBackWhereItWas();
    void previewingFormsOpenBesideTheMainWindow_data();
    void previewingFormsOpenBesideTheMainWindow();
};

void DialogWindowTest::theMainWindowWaitsWhileADialogIsOpen() {
    WorkFolder folder;
    StartedEditor editor;
    // A QPointer turns null when its object is deleted, so the test can watch the dialog disappear
    // without touching freed memory.
    QPointer<PlainDialog> dialog = OpenDialog<PlainDialog>(editor.main(), editor.state);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isEnabled());
    QVERIFY(!editor.main().isEnabled());
    QCOMPARE(DialogWindow::current(), dialog.data());
    QCOMPARE(dialog->size(), QSize(200, 100));

    dialog->close(); // the close box, Escape and the buttons all end here
    // The main window is given back and current() cleared by the time close() returns. The
    // deletion may come later, from the event loop, so only that check waits.
    QVERIFY(editor.main().isEnabled());
    QVERIFY(!DialogWindow::current());
    QTRY_VERIFY(!dialog); // discarded: the next opening starts afresh
}

void DialogWindowTest::onlyOneDialogOpensAtATime() {
    WorkFolder folder;
    StartedEditor editor;
    PlainDialog* first = OpenDialog<PlainDialog>(editor.main(), editor.state);
    QVERIFY(first);
    // While the first dialog is open, a second request gives null instead of a window. The same
    // call succeeds once the first is closed, so the refusal lasts no longer than the dialog.
    QVERIFY(!OpenDialog<PlainDialog>(editor.main(), editor.state));
    first->close();
    PlainDialog* second = OpenDialog<PlainDialog>(editor.main(), editor.state);
    QVERIFY(second);
    second->close();
    QVERIFY(editor.main().isEnabled());
}

void DialogWindowTest::enterAndEscapeClickTheirButtons_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("otherHasFocus");
    QTest::addColumn<QString>("clicked");
    QTest::newRow("Enter") << int(Qt::Key_Return) << false << "&OK";
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << false << "&OK";
    // Enter belongs to the focused button if there is one and otherwise to the default button.
    // Escape goes to the cancel button wherever the focus is.
    QTest::newRow("Enter on a focused button") << int(Qt::Key_Return) << true << "&Other";
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false << "&Cancel";
    QTest::newRow("Escape on a focused button") << int(Qt::Key_Escape) << true << "&Cancel";
}

void DialogWindowTest::enterAndEscapeClickTheirButtons() {
    QFETCH(int, key);
    QFETCH(bool, otherHasFocus);
    QFETCH(QString, clicked);
    WorkFolder folder;
    StartedEditor editor;
    PlainDialog* dialog = OpenDialog<PlainDialog>(editor.main(), editor.state);
    QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
    // The dialog has to be the active window before the focus is set and the key sent, or the
    // focus would not take effect yet.
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QList<QString> clicks;
    for (QPushButton* button : {dialog->okButton, dialog->otherButton, dialog->cancelButton})
        connect(button, &QPushButton::clicked, dialog,
                [&clicks, button] { clicks.append(button->text()); });
    // The cast is needed because the two branches have unrelated pointer types, a push button and
    // a dialog, and a conditional expression does not look for their common base by itself.
    QWidget* focus = otherHasFocus ? static_cast<QWidget*>(dialog->otherButton) : dialog;
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key(key));
    dialog->close();
    // Comparing the whole list also catches a key handled twice: Enter on the focused button must
    // not click the default button as well, which would give two names.
    QCOMPARE(clicks, QList<QString>{clicked});
}

void DialogWindowTest::theMainWindowTakesNoKeyWhileADialogIsOpen_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("receiver"); // "Main" or the name of one of its controls
    // The modifiers travel as plain ints, because the column is declared as int, and are turned
    // back into Qt::KeyboardModifiers when the key is sent.
    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("Escape to the window") << int(Qt::Key_Escape) << none << "Main";
    QTest::newRow("Escape to a Replace field") << int(Qt::Key_Escape) << none << "Text3";
    QTest::newRow("Enter to a Replace field") << int(Qt::Key_Return) << none << "Text3";
    QTest::newRow("Enter to the window") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "Main";
    QTest::newRow("Undo in a Replace field") << int(Qt::Key_Z) << ctrl << "Text3";
    QTest::newRow("Undo to the window") << int(Qt::Key_Z) << ctrl << "Main";
    QTest::newRow("Exit") << int(Qt::Key_X) << ctrl << "Main";
    QTest::newRow("New") << int(Qt::Key_N) << ctrl << "Main";
    QTest::newRow("Save") << int(Qt::Key_S) << ctrl << "Main";
    QTest::newRow("Save and Quit's access key") << int(Qt::Key_Q) << int(Qt::AltModifier) << "Main";
}

void DialogWindowTest::theMainWindowTakesNoKeyWhileADialogIsOpen() {
    // The user opens Add tone, clicks the greyed-out main window (its focus
    // left in a Replace field) and presses a key there.
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, receiver);
    ToolDialogEditor editor;
    ScriptedToolkit toolkit;
    Main& main = editor.main();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    // Leaves one step in the history, so an undo that got through would change the palette and
    // move the index from 1 to 0.
    main.document().apply("Desaturate", [](GlobalModule& state) { state.Palette(1, Red) = 40; });
    // The fields hold values that Replace accepts: colour 7, light 3, index 99. An Enter that got
    // through would write 99 to that cell and show up in the colour map compared below.
    main.findChild<QLineEdit*>("Text1")->setText("7");
    main.findChild<QLineEdit*>("Text2")->setText("3");
    main.findChild<QLineEdit*>("Text3")->setText("99");
    main.findChild<QLineEdit*>("Text3")->setFocus();
    // Taken after the change and before the dialog opens, so the comparisons below find what the
    // key alone has done.
    const Palette palette = editor.state().Palette;
    const ColorMap colorMap = editor.state().ColorMap;

    QTest::keyClick(&main, Qt::Key_F3);
    QPointer<DialogWindow> dialog = OpenDialogOfType<PaletteTone>();
    QVERIFY(dialog);
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    // findChild searches only the children of the window, so the window itself needs a name of its
    // own in the rows, "Main".
    QWidget* target = receiver == "Main" ? &main : main.findChild<QWidget*>(receiver);
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    // These checks cover what the keys would do in an open window: Escape and Exit ask for the
    // end, Enter replaces, Undo steps back, and Save writes a file to the current folder. The
    // dialog must also still be there, and the main window still disabled.
    QCOMPARE(toolkit.endRequests(), 0);
    QVERIFY(toolkit.messages().isEmpty());
    QCOMPARE(DialogWindow::current(), dialog.data());
    QVERIFY(!main.isEnabled());
    QCOMPARE(editor.state().Palette, palette);
    QCOMPARE(editor.state().ColorMap, colorMap);
    QCOMPARE(editor.state().PaletteFileName, QString("Untitled.PAL"));
    QCOMPARE(main.document().history().index(), 1);
    QCOMPARE(QDir().entryList(QDir::Files), QStringList()); // nothing saved

    // Escape in the dialog still cancels it.
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(!DialogWindow::current());
    QVERIFY(main.isEnabled());
    // Escape in the main window would end the program. The count staying at 0 shows that the key
    // that closed the dialog was not passed on to the window just given back.
    QCOMPARE(toolkit.endRequests(), 0);
}

void DialogWindowTest::theMainWindowsCloseBoxWaitsForTheDialog() {
    // As with a modal dialog: the main window neither closes nor asks about
    // its unsaved changes under the open dialog.
    ToolDialogEditor editor;
    ScriptedToolkit toolkit;
    Main& main = editor.main();
    // With an unsaved change there is something the window could ask about, so the empty message
    // list below proves that it did not get that far.
    main.document().apply("Desaturate", [](GlobalModule& state) { state.Palette(1, Red) = 40; });
    QPointer<DialogWindow> dialog = OpenFromMenu(main, "palette_tone");
    QVERIFY(dialog);
    QCloseEvent close; // the close box, as the window system delivers it
    // The event goes to the window handle, not to the widget, and so takes the same way through Qt
    // as a click on the real close box.
    QCoreApplication::sendEvent(main.windowHandle(), &close);
    QVERIFY(main.isVisible());
    QCOMPARE(DialogWindow::current(), dialog.data());
    QVERIFY(toolkit.messages().isEmpty());
    QCOMPARE(toolkit.endRequests(), 0);
}

// The rows combine two kinds of form with controls of different types and with every way out:
// cancelling, carrying the action out, Escape and the close box. The focus has to return in each
// case, whether or not the form did its work.
void DialogWindowTest::theFocusComesBackWhereItWas_data() {
    QTest::addColumn<QString>("entry");   // the menu entry that opens the form
    QTest::addColumn<QString>("focused"); // the main window's control that has the focus
    QTest::addColumn<QString>("wayOut");  // "Escape", "close box" or the button clicked
    QTest::newRow("Add tone, Cancel") << "palette_tone"
                                      << "Text3"
                                      << "Command4";
    QTest::newRow("Add tone, run") << "palette_tone"
                                   << "PaletteView"
                                   << "Command3";
    QTest::newRow("Add tone, Escape") << "palette_tone"
                                      << "Text2"
                                      << "Escape";
    QTest::newRow("Add tone, close box") << "palette_tone"
                                         << "Text1"
                                         << "close box";
    QTest::newRow("Save as, Cancel") << "file_save_as"
                                     << "PaletteView"
                                     << "Command2";
    QTest::newRow("Save as, Escape") << "file_save_as"
                                     << "Text2"
                                     << "Escape";
    QTest::newRow("Save as, Save") << "file_save_as"
                                   << "Text3"
                                   << "Command1";
}

void DialogWindowTest::theFocusComesBackWhereItWas() {
    QFETCH(QString, entry);
    QFETCH(QString, focused);
    QFETCH(QString, wayOut);
    ToolDialogEditor editor;
    ScriptedToolkit toolkit;
    Main& main = editor.main();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    auto* control = Control<QWidget>(&main, focused.toLatin1().constData());
    control->setFocus(Qt::TabFocusReason);
    // Checked before the form opens: if the control had never had the focus, the comparison at the
    // end would say nothing about its return.
    QCOMPARE(QApplication::focusWidget(), control);

    QPointer<DialogWindow> dialog = OpenFromMenu(main, entry.toLatin1().constData());
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    if (wayOut == "Escape") {
        QTest::keyClick(dialog, Qt::Key_Escape);
    } else if (wayOut == "close box") {
        QCloseEvent close;
        QCoreApplication::sendEvent(dialog->windowHandle(), &close);
    } else {
        // Any other way out is the object name of a button in the form, which is clicked with the
        // mouse, so a new row needs no new branch.
        QTest::mouseClick(Control<QPushButton>(dialog, wayOut.toLatin1().constData()),
                          Qt::LeftButton);
    }
    QVERIFY(!DialogWindow::current());
    QVERIFY(main.isEnabled());
    // main.focusWidget() is the control the window remembers and is right at once.
    // QApplication::focusWidget() follows only when the window system has made the main window
    // active again, so that comparison waits.
    QCOMPARE(main.focusWidget(), control);
    QTRY_COMPARE(QApplication::focusWidget(), control);
}

void DialogWindowTest::previewingFormsOpenBesideTheMainWindow_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("mainAtLeft"); // else at the right of the screen
    for (const char* entry :
         {"palette_tone", "palette_desaturate", "palette_ramp", "palette_swap", "palette_invert",
          "colormap_calculate", "colormap_haze", "colormap_filter"}) {
        // Each entry gives two rows, so the eight forms make sixteen. With the window at either
        // edge, a form that always opened on the same side would fail half of them.
        QTest::addRow("%s, main window at the left", entry) << entry << true;
        QTest::addRow("%s, main window at the right", entry) << entry << false;
    }
}

void DialogWindowTest::previewingFormsOpenBesideTheMainWindow() {
    // The views show what the form's settings would do: the form must leave
    // them in sight, on the side of the main window with room for it.
    QFETCH(QString, entry);
    QFETCH(bool, mainAtLeft);
    ToolDialogEditor editor;
    ScriptedToolkit toolkit;
    Main& main = editor.main();
    const QRect area = main.screen()->availableGeometry();
    const QSize size(300, 320);
    // Leaves about ten pixels between the window and the nearer screen edge, too few for a form,
    // so only the other side has room. On a screen 800 wide, with right() at 799, the right-hand
    // window starts at 489 and ends at 788. setGeometry places the area inside the frame, and the
    // 40 at the top leaves space for the title bar.
    main.setGeometry(QRect(mainAtLeft ? QPoint(area.left() + 10, area.top() + 40)
                                      : QPoint(area.right() - 310, area.top() + 40),
                           size));
    QPointer<DialogWindow> dialog = OpenFromMenu(main, entry.toLatin1().constData());
    QVERIFY(dialog);
    // The frames are compared, not the client areas, so that title bars and borders count as well:
    // the form must lie wholly on the screen and cover no part of the main window.
    QVERIFY(area.contains(dialog->frameGeometry()));
    QVERIFY(!dialog->frameGeometry().intersects(main.frameGeometry()));
    const bool atRight = dialog->frameGeometry().left() >= main.frameGeometry().right();
    // The form belongs on the side away from the screen edge the window is at: to the right of a
    // window at the left, and not to the right of one at the right. As the frames do not overlap,
    // comparing their horizontal edges is enough to tell.
    QCOMPARE(atRight, mainAtLeft);
}

QTEST_MAIN(DialogWindowTest)
#include "DialogWindowTest.moc"
