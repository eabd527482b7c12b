/*
 * Builds the undo and redo key lists afresh at each call; redo has two.
 */
#include "windows/parts/HistoryKeys.h"

namespace tintory {

QList<QKeySequence> UndoKeys() {
    return {QKeySequence(Qt::CTRL | Qt::Key_Z)};
}

QList<QKeySequence> RedoKeys() {
    return {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
}

} // namespace tintory
