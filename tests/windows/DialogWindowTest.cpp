// The frame of every dialog: the main window takes no input while one is open,
// every way out gives it back, and only one dialog is open at a time.
#include "windows/DialogWindow.h"
#include "windows/support/EditorFixture.h"

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace tintory;
using namespace tintory::testing;

namespace {

// Opens a bare three-button DialogWindow over a running editor and watches what opening, closing
// and key presses do to both windows. Each test builds its own folder and editor, opens the dialog
// through OpenDialog and closes it before the editor goes out of scope. The key test is table
// driven: its _data slot fills the rows, and Qt Test runs the slot of the same name once for each.
class PlainDialog : public DialogWindow {
public:
    PlainDialog(Main& main, GlobalModule& state) : DialogWindow(main, state) {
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

class DialogWindowTest : public QObject {
    Q_OBJECT
private slots:
    void theMainWindowWaitsWhileADialogIsOpen();
    void onlyOneDialogOpensAtATime();
    void enterAndEscapeClickTheirButtons_data();
    void enterAndEscapeClickTheirButtons();
};

void DialogWindowTest::theMainWindowWaitsWhileADialogIsOpen() {
    WorkFolder folder;
    StartedEditor editor;
    // A QPointer turns null when its object is deleted, so the last check can see the dialog go; a
    // raw pointer would be left dangling.
    QPointer<PlainDialog> dialog = OpenDialog<PlainDialog>(editor.main(), editor.state);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isEnabled());
    QVERIFY(!editor.main().isEnabled());
    QCOMPARE(DialogWindow::current(), dialog.data());
    QCOMPARE(dialog->size(), QSize(200, 100));

    dialog->close(); // the close box, Escape and the buttons all end here
    QVERIFY(editor.main().isEnabled());
    QVERIFY(!DialogWindow::current());
    // Deletion may come only after close() has returned, so this runs the event loop and looks
    // again until the pointer is null.
    QTRY_VERIFY(!dialog); // discarded: the next opening starts afresh
}

void DialogWindowTest::onlyOneDialogOpensAtATime() {
    WorkFolder folder;
    StartedEditor editor;
    PlainDialog* first = OpenDialog<PlainDialog>(editor.main(), editor.state);
    QVERIFY(first);
    // A refused opening gives a null pointer, and the first dialog stays open.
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
    // A focused button takes Enter from the default one, while Escape goes to the cancel button
    // wherever the focus is.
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
    // Keyboard focus takes effect only in an active window, so this wait must come before setFocus
    // and the key click.
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QList<QString> clicks;
    for (QPushButton* button : {dialog->okButton, dialog->otherButton, dialog->cancelButton})
        connect(button, &QPushButton::clicked, dialog,
                [&clicks, button] { clicks.append(button->text()); });
    QWidget* focus = otherHasFocus ? static_cast<QWidget*>(dialog->otherButton) : dialog;
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key(key));
    dialog->close();
    // Comparing the whole list also catches a second click or a click on a wrong button.
    QCOMPARE(clicks, QList<QString>{clicked});
}

QTEST_MAIN(DialogWindowTest)
#include "DialogWindowTest.moc"
