#include "windows/commands/CheckCommands.h"

#include "toolkit/ControlLooks.h"
#include "windows/context/EditorContext.h"
#include "windows/secondary/HealthCheck.h"

#include <QAction>
#include <QPointer>
#include <memory>

namespace tintory {

namespace {

// The one way a chosen finding's palette entry reaches the main window: it
// becomes the selection, framed in the palette view and the range the palette
// tools start with, and the inspector shows it.
void ShowFindingEntry(EditorContext& editor, int entry) {
    editor.selectPaletteEntries(entry, entry);
    editor.showPaletteEntry(entry);
}

HealthCheck* OpenHealthCheck(EditorContext& editor) {
    auto* window = new HealthCheck(editor.window(), editor.document());
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &HealthCheck::entryChosen, &editor.window(),
                     [&editor](int entry) { ShowFindingEntry(editor, entry); });
    QObject::connect(window, &HealthCheck::cellChosen, &editor.window(),
                     [&editor](int colour, int light) { editor.showColorMapCell(colour, light); });
    return window;
}

} // namespace

void ConnectCheckCommands(EditorContext& editor) {
    // The window open now, if any; it deletes itself when it closes.
    auto open = std::make_shared<QPointer<HealthCheck>>();
    OnMenuEntry(editor, editor.actions().paletteCheck, [&editor, open] {
        if (!*open) {
            *open = OpenHealthCheck(editor);
            PlaceBeside(*open, &editor.window(), {}, editor.inspectorColumn());
        }
        (*open)->show();
        (*open)->raise();
        (*open)->activateWindow();
    });
}

} // namespace tintory
