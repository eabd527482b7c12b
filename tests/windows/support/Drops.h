#pragma once
// Drags and drops of files onto a window, as the window system sends them.

#include <QStringList>
#include <Qt>

class QMimeData;
class QWidget;

namespace tintory::testing {

// The data of a drag of the files `names` of the current directory.
QMimeData* FilesData(const QStringList& names);
// Drags `data` over `target` (the main window or a control of it, the one
// the window system sends the drag to); true when it would be taken.
bool DragOver(QWidget& target, const QMimeData* data);
// A drag over `target` that ends with the drop.
void Drop(QWidget& target, const QMimeData* data);

// The answers of `target` to one drag of `data` that offers `possible`, with
// Shift held, which makes the window system propose a move where one is possible.
struct DropAnswers {
    Qt::DropAction proposed = Qt::IgnoreAction; // as the window system proposes it
    bool accepted[3] = {};                      // drag enter, drag move, drop
    Qt::DropAction action[3] = {};
};
DropAnswers DropWithShift(QWidget& target, const QMimeData* data, Qt::DropActions possible);

} // namespace tintory::testing
