#include "windows/ToolCommands.h"

#include "tools/DesaturatePalette.h"
#include "windows/DialogWindow.h"
#include "windows/DocumentChange.h"
#include "windows/Filter.h"
#include "windows/Haze.h"
#include "windows/Main.h"
#include "windows/PaletteTone.h"

#include <QAction>
#include <functional>

namespace tintory {

namespace {

void OnMenuEntry(Main& main, const char* name, const std::function<void()>& command) {
    QObject::connect(main.findChild<QAction*>(name), &QAction::triggered, &main, command);
}

} // namespace

void ConnectToolCommands(Main& main, GlobalModule& state) {
    OnMenuEntry(main, "palette_tone", [&] { OpenDialog<PaletteTone>(main, state); });
    OnMenuEntry(main, "palette_desaturate", [&] {
        ApplyDocumentChange(main, state, "Desaturate",
                            [](GlobalModule& document) { DesaturatePalette(document.Palette); });
    });
    OnMenuEntry(main, "colormap_haze", [&] { OpenDialog<Haze>(main, state); });
    OnMenuEntry(main, "colormap_filter", [&] { OpenDialog<Filter>(main, state); });
}

} // namespace tintory
