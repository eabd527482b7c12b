/*
 * Compares one live control with its row of the design table, after checking the font and fixed
 * frame of the dialog around it. The QtTest macros return from the function when they fail, so the
 * first mismatch ends the call, and the null check on the found control guards the lines after it.
 */
#include "windows/support/DesignedLayout.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

namespace tintory::testing {

void CheckDesignedControl(QWidget* dialog, const DesignedControl& designed) {
    QCOMPARE(dialog->font().family(), QString("Tahoma"));
    QCOMPARE(dialog->font().pointSizeF(), 8.25);
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    QVERIFY(!(dialog->windowFlags() & Qt::WindowMinMaxButtonsHint));
    auto* control = dialog->findChild<QWidget*>(designed.name);
    QVERIFY2(control, qPrintable(designed.name));
    QCOMPARE(QString(control->metaObject()->className()), designed.kind);
    QVERIFY(control->isVisible());
    // pos() counts from the control's direct parent, so the place of a nested control is relative
    // to its container.
    QCOMPARE(control->pos(), designed.place.topLeft());
    QCOMPARE(control->height(), designed.place.height());
    if (designed.caption.isEmpty())
        QCOMPARE(control->width(), designed.place.width());
    else
        QVERIFY(control->width() >= designed.place.width());
    if (auto* label = qobject_cast<QLabel*>(control))
        QCOMPARE(label->text(), designed.caption);
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        QCOMPARE(button->text(), designed.caption);
}

} // namespace tintory::testing
