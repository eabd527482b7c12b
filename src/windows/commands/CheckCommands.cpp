#include "windows/commands/CheckCommands.h"

#include "toolkit/ControlLooks.h"
#include "windows/Main.h"
#include "windows/secondary/HealthCheck.h"

#include <QAction>
#include <QPointer>
#include <memory>

namespace tintory {

namespace {

// The one way a chosen finding's palette entry reaches the main window: it
// becomes the selection, framed in the palette view and the range the palette
// tools start with, and the inspector shows it.
void ShowFindingEntry(Main& main, int entry) {
    main.selectPaletteEntries(entry, entry);
    main.showPaletteEntry(entry);
}

HealthCheck* OpenHealthCheck(Main& main, const GlobalModule& state) {
    auto* window = new HealthCheck(main, state);
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &HealthCheck::entryChosen, &main,
                     [&main](int entry) { ShowFindingEntry(main, entry); });
    QObject::connect(window, &HealthCheck::cellChosen, &main, &Main::showColorMapCell);
    return window;
}

} // namespace

void ConnectCheckCommands(Main& main, const GlobalModule& state) {
    // The window open now, if any; it deletes itself when it closes.
    auto open = std::make_shared<QPointer<HealthCheck>>();
    OnMenuEntry(main, main.actions().paletteCheck, [&main, &state, open] {
        if (!*open) {
            *open = OpenHealthCheck(main, state);
            PlaceBeside(*open, &main);
        }
        (*open)->show();
        (*open)->raise();
        (*open)->activateWindow();
    });
}

} // namespace tintory
