/*
 * Runs a command when a menu entry is triggered, for as long as the main window exists.
 */
#include "windows/context/EditorContext.h"

#include <QAction>
#include <QWidget>

namespace tintory {

void OnMenuEntry(EditorContext& editor, QAction* entry, const std::function<void()>& command) {
    QObject::connect(entry, &QAction::triggered, &editor.window(), command);
}

} // namespace tintory
