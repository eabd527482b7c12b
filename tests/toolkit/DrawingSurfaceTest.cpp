// The drawing surface on its own: its image, pixels and pointer events.
#include "toolkit/DrawingSurface.h"

#include <QSignalSpy>
#include <QTest>

using namespace tintory;

// Qt Test runs each private slot as a test of its own. Each one builds a fresh surface, so no
// drawing or signal count carries over from one to the next.
class DrawingSurfaceTest : public QObject {
    Q_OBJECT
private slots:
    void surfaceDrawsBoxesRowsAndPixels();
    void surfaceKeepsItsDrawingWhenItGrows();
    void surfaceReportsPointerPositionsAndButtons();
};

// The surface is painted without being shown, since drawing goes to its image. The steps build on
// one another: later checks read the background and the red box left by earlier ones.
void DrawingSurfaceTest::surfaceDrawsBoxesRowsAndPixels() {
    DrawingSurface surface;
    surface.resize(40, 30);
    QCOMPARE(surface.surfaceWidth(), 40.0);
    QCOMPARE(surface.surfaceHeight(), 30.0);
    surface.setBackgroundColor(MakeDrawingColor(0, 0, 64));
    surface.clear();
    QCOMPARE(surface.pixel(39, 29), MakeDrawingColor(0, 0, 64));
    // Boxes with whole corners that meet neither overlap nor leave a gap.
    surface.fillBox(0, 0, 10, 10, MakeDrawingColor(255, 0, 0));
    surface.fillBox(10, 0, 20, 10, MakeDrawingColor(0, 255, 0));
    QCOMPARE(surface.pixel(9, 9), MakeDrawingColor(255, 0, 0));
    QCOMPARE(surface.pixel(10, 9), MakeDrawingColor(0, 255, 0));
    // A fractional position belongs to the pixel it falls in: 19.9 is still column 19, the last of
    // the green box, while 20 is already background.
    QCOMPARE(surface.pixel(19.9, 0), MakeDrawingColor(0, 255, 0));
    QCOMPARE(surface.pixel(20, 0), MakeDrawingColor(0, 0, 64));
    QCOMPARE(surface.pixel(0, 10), MakeDrawingColor(0, 0, 64));
    // The right end is exclusive and the height 20.5 falls in row 20, so columns 5 to 24 are
    // painted while column 25 and row 21 keep the background.
    surface.drawRow(5, 25, 20.5, MakeDrawingColor(9, 9, 9));
    QCOMPARE(surface.pixel(5, 20), MakeDrawingColor(9, 9, 9));
    QCOMPARE(surface.pixel(24, 20), MakeDrawingColor(9, 9, 9));
    QCOMPARE(surface.pixel(25, 20), MakeDrawingColor(0, 0, 64));
    QCOMPARE(surface.pixel(5, 21), MakeDrawingColor(0, 0, 64));
    // Rounding would give column 31 here; the pixel that must change is column 30, row 25.
    surface.setPixel(30.7, 25.2, MakeDrawingColor(1, 2, 3));
    QCOMPARE(surface.pixel(30, 25), MakeDrawingColor(1, 2, 3));
    // Outside the surface there is no colour, and drawing there is clipped.
    surface.setPixel(40, 5, MakeDrawingColor(1, 2, 3));
    surface.fillBox(-10, -10, -1, -1, MakeDrawingColor(1, 2, 3));
    QCOMPARE(surface.pixel(40, 5), kNoColor);
    // Plain truncation would turn -0.5 into column 0, which lies on the surface, so a negative
    // position has to be told apart before it becomes a pixel number.
    QCOMPARE(surface.pixel(-0.5, 5), kNoColor);
    QCOMPARE(surface.pixel(5, 30), kNoColor);
    // The corner is still red from the first box, so the box at negative corners did not spill
    // into it.
    QCOMPARE(surface.pixel(0, 0), MakeDrawingColor(255, 0, 0));
}

void DrawingSurfaceTest::surfaceKeepsItsDrawingWhenItGrows() {
    DrawingSurface surface;
    surface.resize(10, 10);
    surface.fillBox(0, 0, 10, 10, MakeDrawingColor(200, 100, 50));
    // Growing keeps the old picture at the top left: (9, 9) is its last pixel. (15, 12) lies
    // beyond it both ways and is black, as no background colour was set.
    surface.resize(20, 15);
    QCOMPARE(surface.image().size(), QSize(20, 15));
    QCOMPARE(surface.pixel(9, 9), MakeDrawingColor(200, 100, 50));
    QCOMPARE(surface.pixel(15, 12), MakeDrawingColor(0, 0, 0));
    surface.resize(0, 0);
    QCOMPARE(surface.pixel(0, 0), kNoColor);
    surface.fillBox(0, 0, 5, 5, MakeDrawingColor(1, 1, 1)); // nothing to draw on, no failure
}

void DrawingSurfaceTest::surfaceReportsPointerPositionsAndButtons() {
    DrawingSurface surface;
    surface.resize(50, 50);
    surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&surface));
    // The spies must be connected before the input is sent, or the signals would be missed. Their
    // arguments are x, y, buttons and, for a press, modifiers.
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
    // The event is built by hand because QTest::mouseMove takes whole positions only, and the
    // fractions must survive. Qt delivers a move with no button held only to a widget that tracks
    // the mouse, so this also needs tracking on.
    QMouseEvent move(QEvent::MouseMove, QPointF(7.25, 8.5), surface.mapToGlobal(QPointF(7.25, 8.5)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&surface, &move);
    // A count of one also shows that the press and the release before it were not reported as
    // moves.
    QCOMPARE(moves.count(), 1);
    QCOMPARE(moves[0][0].toDouble(), 7.25);
    QCOMPARE(moves[0][1].toDouble(), 8.5);
    QCOMPARE(moves[0][2].value<Qt::MouseButtons>(), Qt::MouseButtons(Qt::NoButton));
}

QTEST_MAIN(DrawingSurfaceTest)
#include "DrawingSurfaceTest.moc"
