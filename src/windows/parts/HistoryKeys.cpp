/*
 * Builds the key lists of Undo and Redo and matches a key event by key and modifiers together, so
 * Ctrl+Shift+Z is Redo, not Undo.
 */
#include "windows/parts/HistoryKeys.h"

#include <QKeyEvent>

namespace tintory {

QList<QKeySequence> UndoKeys() {
    return {QKeySequence(Qt::CTRL | Qt::Key_Z)};
}

QList<QKeySequence> RedoKeys() {
    return {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
}

bool IsDocumentHistoryKey(const QKeyEvent& key) {
    const QKeySequence pressed(key.keyCombination());
    return UndoKeys().contains(pressed) || RedoKeys().contains(pressed);
}

} // namespace tintory
