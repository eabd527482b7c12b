#include "windows/support/Drops.h"

#include "windows/support/DocumentFixtures.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace tintory::testing {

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
    DragOver(target, data);
    QDropEvent drop(QPointF(4, 4), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &drop);
}

} // namespace tintory::testing
