#include "windows/parts/WindowKeys.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QWidget>

namespace tintory {

namespace {

bool IsKeyOfEntries(const QList<QAction*>& entries, const QKeySequence& pressed) {
    for (const QAction* entry : entries) {
        if (!entry->isEnabled() || !entry->isVisible())
            continue;
        if (entry->shortcuts().contains(pressed))
            return true;
        if (const QMenu* menu = entry->menu<QMenu*>();
            menu && IsKeyOfEntries(menu->actions(), pressed))
            return true;
    }
    return false;
}

} // namespace

bool IsWindowKey(const QWidget& window, const QKeyEvent& key) {
    // Copy and Paste act on what has the focus, as in any editor: in a field, its text.
    if (key.matches(QKeySequence::Copy) || key.matches(QKeySequence::Paste))
        return false;
    const QKeySequence pressed(key.keyCombination());
    if (IsKeyOfEntries(window.actions(), pressed))
        return true;
    // The menu bar's own: the menus of the window, not the context menus of its controls.
    for (const QMenuBar* bar : window.findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly))
        if (IsKeyOfEntries(bar->actions(), pressed))
            return true;
    for (const QShortcut* shortcut : window.findChildren<QShortcut*>())
        if (shortcut->isEnabled() && shortcut->keys().contains(pressed))
            return true;
    return false;
}

void WatchKeysOfControls(QWidget& window, QObject& filter) {
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // Open menus and the menu bar's own keyboard navigation keep their keys.
        if (!qobject_cast<QMenu*>(control) && !qobject_cast<QMenuBar*>(control))
            control->installEventFilter(&filter);
    }
}

} // namespace tintory
