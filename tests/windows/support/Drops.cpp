/*
 * Builds Qt drag and drop events by hand and sends them straight to a widget, without a real drag.
 * sendEvent returns once the target has handled the event, so its answer can be read from the
 * event object. The events only borrow the mime data, which must stay alive throughout the call.
 */
#include "windows/support/Drops.h"

#include "windows/support/DocumentFixtures.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace tintory::testing {

// The object is made without a parent, so the caller has to delete it.
QMimeData* FilesData(const QStringList& names) {
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const QString& name : names)
        urls << QUrl::fromLocalFile(Here(name));
    data->setUrls(urls);
    return data;
}

bool DragOver(QWidget& target, const QMimeData* data) {
    QDragEnterEvent enter(QPoint(4, 4), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &enter);
    return enter.isAccepted();
}

void Drop(QWidget& target, const QMimeData* data) {
    // The answer to the enter is not consulted: the drop is sent even after a refusal.
    DragOver(target, data);
    QDropEvent drop(QPointF(4, 4), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &drop);
}

DropAnswers DropWithShift(QWidget& target, const QMimeData* data, Qt::DropActions possible) {
    DropAnswers answers;
    QDragEnterEvent enter(QPoint(4, 4), possible, data, Qt::LeftButton, Qt::ShiftModifier);
    QDragMoveEvent move(QPoint(5, 5), possible, data, Qt::LeftButton, Qt::ShiftModifier);
    QDropEvent drop(QPointF(5, 5), possible, data, Qt::LeftButton, Qt::ShiftModifier);
    answers.proposed = enter.proposedAction();
    QDropEvent* events[3] = {&enter, &move, &drop};
    for (int k = 0; k < 3; ++k) {
        QCoreApplication::sendEvent(&target, events[k]);
        answers.accepted[k] = events[k]->isAccepted();
        answers.action[k] = events[k]->dropAction();
    }
    return answers;
}

} // namespace tintory::testing
