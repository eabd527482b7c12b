#pragma once
// The keys of Edit > Undo and Redo, which the main window keeps for its
// history also where a text field has the focus (the field would otherwise
// take them for undoing its own typing).

#include <QKeySequence>
#include <QList>

class QKeyEvent;

namespace tintory {

QList<QKeySequence> UndoKeys(); // Ctrl+Z
QList<QKeySequence> RedoKeys(); // Ctrl+Y, Ctrl+Shift+Z

// Whether `key` is one of the keys of Undo and Redo.
bool IsDocumentHistoryKey(const QKeyEvent& key);

} // namespace tintory
