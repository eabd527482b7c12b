#pragma once
// The keys of Edit > Undo and Redo, the document's history.

#include <QKeySequence>
#include <QList>

namespace tintory {

QList<QKeySequence> UndoKeys(); // Ctrl+Z
QList<QKeySequence> RedoKeys(); // Ctrl+Y, Ctrl+Shift+Z

} // namespace tintory
