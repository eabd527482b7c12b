#pragma once
// The Edit menu: Undo and Redo of the document's history, and the keys the
// main window keeps for them.

class QKeyEvent;
class QUndoStack;

namespace tintory {

class Main;

// Puts the "&Edit" menu with "&Undo" (Ctrl+Z) and "&Redo" (Ctrl+Y,
// Ctrl+Shift+Z) of `history` into `main`'s menu bar, before the menu named
// `beforeMenu`.
void InstallEditMenu(Main& main, QUndoStack& history, const char* beforeMenu);

// Whether `key` is one of the keys of Undo and Redo. The main window keeps
// them for its history also where a text field has the focus, which would
// otherwise take them for undoing its own typing.
bool IsDocumentHistoryKey(const QKeyEvent& key);

} // namespace tintory
