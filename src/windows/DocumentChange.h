#pragma once
// The one way a window changes the document. Every command that edits the
// tables or the names (Replace, the palette and colour map tools, New, Revert,
// every load) hands its change to ApplyDocumentChange under the name of the
// step the user took ("Desaturate", "Replace", ...). The change runs on the
// shared state, becomes one step of the main window's history (Edit > Undo
// and Redo), and ends with Regen, so no command can forget the redraw.
// Saving changes nothing in the tables and is no step of the history; it marks
// the history's clean state, the point at which nothing is left unsaved.

#include "document/GlobalModule.h"

#include <QString>
#include <functional>

class QKeyEvent;
class QUndoStack;

namespace tintory {

class Main;

// Runs `change` on `state`, records it as the step `stepName` when it changed
// anything, then calls Regen on `main`.
void ApplyDocumentChange(Main& main, GlobalModule& state, const QString& stepName,
                         const std::function<void(GlobalModule&)>& change);

// The history of `main`'s document, created with the window's first change.
QUndoStack& DocumentHistory(Main& main);

// Marks the document as it stands now as the one in its files (after Open, New,
// Revert, Save): the history's clean state.
void MarkDocumentSaved(Main& main);

// Gives the document the names `rename` sets, once Save as has written both
// files under them, then marks it saved and calls Regen. No step is recorded;
// instead every snapshot in the history that holds the old names takes the new
// ones, so that no undo or redo brings back the names the document was saved
// away from (and the next Save would overwrite).
void RenameSavedDocument(Main& main, GlobalModule& state,
                         const std::function<void(GlobalModule&)>& rename);

// Puts the "&Edit" menu with "&Undo" (Ctrl+Z) and "&Redo" (Ctrl+Y,
// Ctrl+Shift+Z) into `main`'s menu bar, before the menu named `beforeMenu`.
void InstallEditMenu(Main& main, const char* beforeMenu);

// Whether `key` is one of the keys of Undo and Redo. The main window keeps
// them for its history also where a text field has the focus, which would
// otherwise take them for undoing its own typing.
bool IsDocumentHistoryKey(const QKeyEvent& key);

} // namespace tintory
