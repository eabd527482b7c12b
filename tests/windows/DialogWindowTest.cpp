// The frame of every dialog: the main window takes no input while one is open,
// every way out gives it back, and only one dialog is open at a time.
#include "windows/DialogWindow.h"
#include "windows/support/EditorFixture.h"

#include <QPointer>
#include <QTest>

using namespace tintory;
using namespace tintory::testing;

namespace {

class PlainDialog : public DialogWindow {
public:
    PlainDialog(Main& main, GlobalModule& state) : DialogWindow(main, state) {
        setFixedClientSizeCentred(200, 100);
    }
};

} // namespace

class DialogWindowTest : public QObject {
    Q_OBJECT
private slots:
    void theMainWindowWaitsWhileADialogIsOpen();
    void onlyOneDialogOpensAtATime();
};

void DialogWindowTest::theMainWindowWaitsWhileADialogIsOpen() {
    WorkFolder folder;
    StartedEditor editor;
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
    QTRY_VERIFY(!dialog); // discarded: the next opening starts afresh
}

void DialogWindowTest::onlyOneDialogOpensAtATime() {
    WorkFolder folder;
    StartedEditor editor;
    PlainDialog* first = OpenDialog<PlainDialog>(editor.main(), editor.state);
    QVERIFY(first);
    QVERIFY(!OpenDialog<PlainDialog>(editor.main(), editor.state));
    first->close();
    PlainDialog* second = OpenDialog<PlainDialog>(editor.main(), editor.state);
    QVERIFY(second);
    second->close();
    QVERIFY(editor.main().isEnabled());
}

QTEST_MAIN(DialogWindowTest)
#include "DialogWindowTest.moc"
