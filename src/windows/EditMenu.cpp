/*
 * Builds the Edit menu from the undo stack's own actions and tells which key presses belong to it.
 * UndoKey and RedoKeys feed both the shortcuts and IsDocumentHistoryKey, so a key changed there
 * changes in both places.
 */
#include "windows/EditMenu.h"

#include "windows/Main.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

namespace tintory {

namespace {

QKeySequence UndoKey() {
    return QKeySequence(Qt::CTRL | Qt::Key_Z);
}

QList<QKeySequence> RedoKeys() {
    return {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
}

} // namespace

void InstallEditMenu(Main& main, QUndoStack& history, const char* beforeMenu) {
    auto* menu = new QMenu("&Edit", &main);
    menu->setObjectName("menuedit");
    menu->menuAction()->setObjectName("menuedit");

    // The stack enables each action while it has a step to take and adds that step's text to the
    // prefix, as in "&Undo New".
    QAction* undo = history.createUndoAction(menu, "&Undo");
    undo->setObjectName("edit_undo");
    undo->setShortcut(UndoKey());
    QAction* redo = history.createRedoAction(menu, "&Redo");
    redo->setObjectName("edit_redo");
    redo->setShortcuts(RedoKeys());
    menu->addAction(undo);
    menu->addAction(redo);

    QMenuBar* bar = main.menuBar();
    QMenu* before = main.findChild<QMenu*>(beforeMenu);
    if (before)
        bar->insertMenu(before->menuAction(), menu);
    else
        bar->addMenu(menu);
}

bool IsDocumentHistoryKey(const QKeyEvent& key) {
    // The modifiers are part of the comparison: Ctrl+Alt+Z is not Undo.
    const QKeySequence pressed(key.keyCombination());
    return pressed == UndoKey() || RedoKeys().contains(pressed);
}

} // namespace tintory
