#pragma once
// The keys of a window's own entries win over the standard keys of the
// control that has the focus: in a text field or a spin box, Ctrl+X is File >
// Exit and not Cut, Ctrl+A is Save as and not Select all, Ctrl+Z is the
// document's Undo and not the field's own. A key that no enabled entry of the
// window takes (Backspace, Home, Shift+arrows) stays with the control, and so
// do Copy and Paste (Ctrl+C, Ctrl+V), which act on what has the focus: in a
// field, its text.
//
// A window that installs its event filter on its controls answers their
// QEvent::ShortcutOverride with IsWindowKey: the override left unaccepted,
// the key goes to the window's entry instead of to the control.

class QKeyEvent;
class QObject;
class QWidget;

namespace tintory {

// Whether `key` triggers an enabled entry of `window`: an action of the window
// itself, of its menu bar's menus, or one of its shortcuts.
bool IsWindowKey(const QWidget& window, const QKeyEvent& key);

// Installs `filter` on every control of `window`, so that it sees their keys first.
void WatchKeysOfControls(QWidget& window, QObject& filter);

} // namespace tintory
