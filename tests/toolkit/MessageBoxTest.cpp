// The real message box on its own: the buttons it offers and what closing it answers.
#include "toolkit/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace tintory;

// ShowMessage blocks until the box is answered, so each test first queues a timer that fires in
// the box's own event loop and answers it there. A slot ending in _data fills the rows for the
// slot of the same name.
class MessageBoxTest : public QObject {
    Q_OBJECT
private slots:
    void messageBoxOffersItsButtons_data();
    void messageBoxOffersItsButtons();
    void closingTheSaveQuestionCancels();
    void theSaveQuestionAnswersItsAccessKeys_data();
    void theSaveQuestionAnswersItsAccessKeys();
};

// The enums travel through the table as int, which Qt Test can store without registering a type;
// the test casts them back.
void MessageBoxTest::messageBoxOffersItsButtons_data() {
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("icon");
    QTest::addColumn<bool>("pressDefault"); // else Escape
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("offered"); // sorted
    QTest::addColumn<QString>("defaultButton");
    // The captions are listed in sorted order because the order on screen depends on the platform.
    const QStringList ok{"OK"};
    const QStringList yesNo{"No", "Yes"};
    const QStringList saveDiscardCancel{"Cancel", "Discard", "Save"};
    QTest::newRow("OK, no icon") << int(MessageButtons::Ok) << int(MessageIcon::None) << true
                                 << int(MessageAnswer::Ok) << ok << "OK";
    QTest::newRow("Yes is the default") << int(MessageButtons::YesNo) << int(MessageIcon::Error)
                                        << true << int(MessageAnswer::Yes) << yesNo << "Yes";
    // The default button is still Yes in this row, so the answer No can only come from Escape and
    // not from the default.
    QTest::newRow("Escape answers No") << int(MessageButtons::YesNo) << int(MessageIcon::None)
                                       << false << int(MessageAnswer::No) << yesNo << "Yes";
    QTest::newRow("Save is the default")
        << int(MessageButtons::SaveDiscardCancel) << int(MessageIcon::None) << true
        << int(MessageAnswer::Save) << saveDiscardCancel << "Save";
    QTest::newRow("Escape answers Cancel")
        << int(MessageButtons::SaveDiscardCancel) << int(MessageIcon::None) << false
        << int(MessageAnswer::Cancel) << saveDiscardCancel << "Save";
}

// Runs once per row. The timer's code only records what it sees; the checks wait until the box has
// closed, since a failed QCOMPARE inside the lambda would leave just the lambda.
void MessageBoxTest::messageBoxOffersItsButtons() {
    QFETCH(int, buttons);
    QFETCH(int, icon);
    QFETCH(bool, pressDefault);
    QFETCH(int, answer);
    QFETCH(QStringList, offered);
    QFETCH(QString, defaultButton);
    QString seenTitle;
    QString seenText;
    QStringList seenButtons;
    QString seenDefault;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    // Read the box while it waits, then answer it from the keyboard.
    QTimer::singleShot(0, [&] {
        // Without a message box there is nothing to read, and the values seen stay empty, which
        // the title check then reports.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seenTitle = box->windowTitle();
        seenText = box->text();
        for (QAbstractButton* button : box->buttons())
            seenButtons << button->text().remove('&');
        // A caption may carry an & before its access key; it is taken out so that "&Yes" compares
        // equal to "Yes".
        seenDefault = box->defaultButton() ? box->defaultButton()->text().remove('&') : "";
        seenIcon = box->icon();
        // This has to come last: the key closes the box, so all that is read from it must be read
        // before.
        QTest::keyClick(box, pressDefault ? Qt::Key_Return : Qt::Key_Escape);
    });
    const MessageAnswer given =
        ShowMessage(nullptr, {"Missing file!", "Open", MessageButtons(buttons), MessageIcon(icon)});
    QCOMPARE(int(given), answer);
    QCOMPARE(seenTitle, QString("Open"));
    QCOMPARE(seenText, QString("Missing file!"));
    seenButtons.sort();
    QCOMPARE(seenButtons, offered);
    QCOMPARE(seenDefault, defaultButton);
    // Only the Error icon is expected to show as Critical; the other rows ask for no icon.
    QCOMPARE(seenIcon,
             MessageIcon(icon) == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon);
}

// Closing the box presses no button, yet it must give an answer that neither saves nor discards
// the changes.
void MessageBoxTest::closingTheSaveQuestionCancels() {
    // Closed by its frame's close box rather than a button.
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    const MessageAnswer given =
        ShowMessage(nullptr, {"Save changes?", "Tintory", MessageButtons::SaveDiscardCancel,
                              MessageIcon::None});
    QCOMPARE(given, MessageAnswer::Cancel);
}

// One row per button, so that each letter is tied to its own answer.
void MessageBoxTest::theSaveQuestionAnswersItsAccessKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("answer");
    QTest::newRow("S saves") << int(Qt::Key_S) << int(MessageAnswer::Save);
    QTest::newRow("D discards") << int(Qt::Key_D) << int(MessageAnswer::Discard);
    QTest::newRow("C cancels") << int(Qt::Key_C) << int(MessageAnswer::Cancel);
}

// The letter is sent alone, without Alt, and must still press the button that has it as its access
// key.
void MessageBoxTest::theSaveQuestionAnswersItsAccessKeys() {
    QFETCH(int, key);
    QFETCH(int, answer);
    QStringList captions;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // The & stays in the captions here, unlike in the button test, since it marks which letter
        // is the access key.
        for (QAbstractButton* button : box->buttons())
            captions << button->text();
        QTest::keyClick(box, Qt::Key(key));
    });
    const MessageAnswer given =
        ShowMessage(nullptr, {"Save changes?", "Tintory", MessageButtons::SaveDiscardCancel,
                              MessageIcon::None});
    QCOMPARE(int(given), answer);
    captions.sort();
    // The inner parentheses keep the commas of the list from being taken as separators between the
    // macro's arguments.
    QCOMPARE(captions, (QStringList{"&Cancel", "&Discard", "&Save"}));
}

QTEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
