/*
 * Wires palette and colour map menu entries, and presses on the palette view, to dialogs or
 * operations on the document. The handlers keep references to `main` and `state`, so both must
 * outlive the connections.
 */
#include "windows/ToolCommands.h"
#include "document/Document.h"

#include "toolkit/DrawingSurface.h"
#include "tools/DesaturatePalette.h"
#include "windows/ColorCalc.h"
#include "windows/DialogWindow.h"
#include "windows/Filter.h"
#include "windows/Haze.h"
#include "windows/Laboratory.h"
#include "windows/Main.h"
#include "windows/PaletteTone.h"

namespace tintory {

void ConnectToolCommands(Main& main, GlobalModule& state) {
    OnMenuEntry(main, main.actions().paletteTone, [&] { OpenDialog<PaletteTone>(main, state); });
    OnMenuEntry(main, main.actions().paletteDesaturate, [&] {
        // Needs no parameters, so it runs at once as a named step, on the state that apply hands
        // in.
        main.document().apply("Desaturate",
                              [](GlobalModule& document) { DesaturatePalette(document.Palette); });
    });
    OnMenuEntry(main, main.actions().colorMapCalculate,
                [&] { CalculateColorMapCommand(main, state); });
    OnMenuEntry(main, main.actions().colorMapHaze, [&] { OpenDialog<Haze>(main, state); });
    OnMenuEntry(main, main.actions().colorMapFilter, [&] { OpenDialog<Filter>(main, state); });

    // Looked up by object name, so the view must already exist when this runs.
    auto* paletteView = main.findChild<DrawingSurface*>("PaletteView");
    QObject::connect(paletteView, &DrawingSurface::pointerPressed, &main,
                     [&main, &state, paletteView](double x, double y, Qt::MouseButtons) {
                         // The size is read at each press because the view follows the window's
                         // size.
                         OpenLaboratoryAt(main, state, x, y, paletteView->surfaceWidth(),
                                          paletteView->surfaceHeight());
                     });
}

} // namespace tintory
