// The toolkit layer on its own: the drawing surface's image, pixels and pointer
// events, and the real message box's buttons.
#include "toolkit/DrawingSurface.h"
#include "toolkit/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace tintory;

// Exercises the drawing surface and the message box directly, without an editor around them. The
// surface tests draw with fractional coordinates and read single pixels back, then send mouse
// events and read the signals they cause. The message box tests use the real modal box:
// ShowMessage does not return until it is answered, so a timer set beforehand inspects and answers
// it from within the box's own event loop.
class ToolkitTest : public QObject {
    Q_OBJECT
private slots:
    void surfaceDrawsBoxesRowsAndPixels();
    void surfaceKeepsItsDrawingWhenItGrows();
    void surfaceReportsPointerPositionsAndButtons();
    void messageBoxOffersItsButtons_data();
    void messageBoxOffersItsButtons();
    void closingTheSaveQuestionCancels();
};

void ToolkitTest::surfaceDrawsBoxesRowsAndPixels() {
    DrawingSurface surface;
    surface.resize(40, 30);
    QCOMPARE(surface.surfaceWidth(), 40.0);
    QCOMPARE(surface.surfaceHeight(), 30.0);
    surface.setBackgroundColor(MakeDrawingColor(0, 0, 64));
    // The background is not black, the colour a resized surface has where nothing was drawn, so
    // the checks below can tell a cleared pixel from an untouched one.
    surface.clear();
    QCOMPARE(surface.pixel(39, 29), MakeDrawingColor(0, 0, 64));
    // Boxes with whole corners that meet neither overlap nor leave a gap.
    surface.fillBox(0, 0, 10, 10, MakeDrawingColor(255, 0, 0));
    // The right and bottom edges of a box are left out. The red box covers x from 0 to 9 and the
    // green one 10 to 19, so pixel 9 is red, 10 is green, 19.9 rounds down to 19 and is still
    // green, and 20 shows the background.
    surface.fillBox(10, 0, 20, 10, MakeDrawingColor(0, 255, 0));
    QCOMPARE(surface.pixel(9, 9), MakeDrawingColor(255, 0, 0));
    QCOMPARE(surface.pixel(10, 9), MakeDrawingColor(0, 255, 0));
    QCOMPARE(surface.pixel(19.9, 0), MakeDrawingColor(0, 255, 0));
    QCOMPARE(surface.pixel(20, 0), MakeDrawingColor(0, 0, 64));
    QCOMPARE(surface.pixel(0, 10), MakeDrawingColor(0, 0, 64));
    // The row at 20.5 lands on pixel row 20 and runs from x 5 to 24; the end at 25 is left out, as
    // with boxes.
    surface.drawRow(5, 25, 20.5, MakeDrawingColor(9, 9, 9));
    QCOMPARE(surface.pixel(5, 20), MakeDrawingColor(9, 9, 9));
    QCOMPARE(surface.pixel(24, 20), MakeDrawingColor(9, 9, 9));
    QCOMPARE(surface.pixel(25, 20), MakeDrawingColor(0, 0, 64));
    QCOMPARE(surface.pixel(5, 21), MakeDrawingColor(0, 0, 64));
    // Both coordinates are rounded down, so 30.7 and 25.2 hit pixel 30, 25.
    surface.setPixel(30.7, 25.2, MakeDrawingColor(1, 2, 3));
    QCOMPARE(surface.pixel(30, 25), MakeDrawingColor(1, 2, 3));
    // Outside the surface there is no colour, and drawing there is clipped.
    surface.setPixel(40, 5, MakeDrawingColor(1, 2, 3));
    surface.fillBox(-10, -10, -1, -1, MakeDrawingColor(1, 2, 3));
    QCOMPARE(surface.pixel(40, 5), kNoColor);
    // Rounded down, -0.5 is outside; cut off toward zero it would become 0 and wrongly read the
    // red box.
    QCOMPARE(surface.pixel(-0.5, 5), kNoColor);
    QCOMPARE(surface.pixel(5, 30), kNoColor);
    // Still red, so the box drawn at negative coordinates did not spill into the corner.
    QCOMPARE(surface.pixel(0, 0), MakeDrawingColor(255, 0, 0));
}

void ToolkitTest::surfaceKeepsItsDrawingWhenItGrows() {
    DrawingSurface surface;
    surface.resize(10, 10);
    surface.fillBox(0, 0, 10, 10, MakeDrawingColor(200, 100, 50));
    surface.resize(20, 15);
    QCOMPARE(surface.image().size(), QSize(20, 15));
    QCOMPARE(surface.pixel(9, 9), MakeDrawingColor(200, 100, 50));
    // The area gained by growing is black until something is drawn there.
    QCOMPARE(surface.pixel(15, 12), MakeDrawingColor(0, 0, 0));
    // An empty surface has no pixel at all, so even 0, 0 reads as no colour.
    surface.resize(0, 0);
    QCOMPARE(surface.pixel(0, 0), kNoColor);
    surface.fillBox(0, 0, 5, 5, MakeDrawingColor(1, 1, 1)); // nothing to draw on, no failure
}

void ToolkitTest::surfaceReportsPointerPositionsAndButtons() {
    DrawingSurface surface;
    surface.resize(50, 50);
    surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&surface));
    // The spies must be in place before the events are sent. The arguments of both signals start
    // with x, y and the buttons; a press is also checked for its modifiers.
    QSignalSpy presses(&surface, &DrawingSurface::pointerPressed);
    QSignalSpy moves(&surface, &DrawingSurface::pointerMoved);
    QTest::mousePress(&surface, Qt::RightButton, Qt::ShiftModifier, QPoint(12, 34));
    QCOMPARE(presses.count(), 1);
    QCOMPARE(presses[0][0].toDouble(), 12.0);
    QCOMPARE(presses[0][1].toDouble(), 34.0);
    QCOMPARE(presses[0][2].value<Qt::MouseButtons>(), Qt::MouseButtons(Qt::RightButton));
    QCOMPARE(presses[0][3].value<Qt::KeyboardModifiers>(),
             Qt::KeyboardModifiers(Qt::ShiftModifier));
    QTest::mouseRelease(&surface, Qt::RightButton, {}, QPoint(12, 34));
    // Built by hand because QTest's mouse functions take whole pixels, and the fraction in 7.25
    // and 8.5 must reach the signal unrounded.
    QMouseEvent move(QEvent::MouseMove, QPointF(7.25, 8.5), surface.mapToGlobal(QPointF(7.25, 8.5)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers at once, so the count can be read on the next line. With no button held,
    // Qt passes moves on only to widgets that track the mouse, so this also depends on the surface
    // having tracking on.
    QApplication::sendEvent(&surface, &move);
    QCOMPARE(moves.count(), 1);
    QCOMPARE(moves[0][0].toDouble(), 7.25);
    QCOMPARE(moves[0][1].toDouble(), 8.5);
    QCOMPARE(moves[0][2].value<Qt::MouseButtons>(), Qt::MouseButtons(Qt::NoButton));
}

// The enumerations travel as int and are turned back in the test. The labels in "offered" have to
// be in alphabetical order, because the test sorts what it saw before comparing.
void ToolkitTest::messageBoxOffersItsButtons_data() {
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("icon");
    QTest::addColumn<bool>("pressDefault"); // else Escape
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("offered"); // sorted
    QTest::addColumn<QString>("defaultButton");
    const QStringList ok{"OK"};
    const QStringList yesNo{"No", "Yes"};
    const QStringList saveDiscardCancel{"Cancel", "Discard", "Save"};
    QTest::newRow("OK, no icon") << int(MessageButtons::Ok) << int(MessageIcon::None) << true
                                 << int(MessageAnswer::Ok) << ok << "OK";
    QTest::newRow("Yes is the default") << int(MessageButtons::YesNo) << int(MessageIcon::Error)
                                        << true << int(MessageAnswer::Yes) << yesNo << "Yes";
    // Escape must not press the default button: Yes stays the default, yet the answer is No.
    QTest::newRow("Escape answers No") << int(MessageButtons::YesNo) << int(MessageIcon::None)
                                       << false << int(MessageAnswer::No) << yesNo << "Yes";
    QTest::newRow("Save is the default")
        << int(MessageButtons::SaveDiscardCancel) << int(MessageIcon::None) << true
        << int(MessageAnswer::Save) << saveDiscardCancel << "Save";
    QTest::newRow("Escape answers Cancel")
        << int(MessageButtons::SaveDiscardCancel) << int(MessageIcon::None) << false
        << int(MessageAnswer::Cancel) << saveDiscardCancel << "Save";
}

void ToolkitTest::messageBoxOffersItsButtons() {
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
        // The box is found as the active modal widget, since ShowMessage hands out no pointer to
        // it.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seenTitle = box->windowTitle();
        seenText = box->text();
        for (QAbstractButton* button : box->buttons())
            seenButtons << button->text().remove('&');
        seenDefault = box->defaultButton() ? box->defaultButton()->text().remove('&') : "";
        seenIcon = box->icon();
        // This key ends the box, so everything to be compared has to be read before it.
        QTest::keyClick(box, pressDefault ? Qt::Key_Return : Qt::Key_Escape);
    });
    const MessageAnswer given =
        ShowMessage(nullptr, {"Missing file!", "Open", MessageButtons(buttons), MessageIcon(icon)});
    QCOMPARE(int(given), answer);
    QCOMPARE(seenTitle, QString("Open"));
    QCOMPARE(seenText, QString("Missing file!"));
    // The order of the buttons depends on the platform's style, so only the set of labels is
    // compared.
    seenButtons.sort();
    QCOMPARE(seenButtons, offered);
    QCOMPARE(seenDefault, defaultButton);
    // Only the Error icon is expected to show, as Qt's critical one; the other rows expect a box
    // without an icon.
    QCOMPARE(seenIcon,
             MessageIcon(icon) == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon);
}

void ToolkitTest::closingTheSaveQuestionCancels() {
    // Closed by its frame's close box rather than a button.
    QTimer::singleShot(0, [] {
        // No button is clicked here, so the answer has to come from how the box treats being
        // closed.
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    const MessageAnswer given =
        ShowMessage(nullptr, {"Save changes?", "Tintory", MessageButtons::SaveDiscardCancel,
                              MessageIcon::None});
    // Closing must count as Cancel; taken as Discard, it would lose the user's changes.
    QCOMPARE(given, MessageAnswer::Cancel);
}

QTEST_MAIN(ToolkitTest)
#include "ToolkitTest.moc"
