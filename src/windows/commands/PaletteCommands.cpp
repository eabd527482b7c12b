#include "windows/commands/PaletteCommands.h"

#include "document/Document.h"
#include "toolkit/DrawingSurface.h"
#include "tools/color/DesaturatePalette.h"
#include "tools/color/RampPalette.h"
#include "tools/color/SwapPaletteEntries.h"
#include "tools/fields/ViewCells.h"
#include "windows/Main.h"
#include "windows/commands/PaletteClipboard.h"
#include "windows/commands/ToolPreview.h"
#include "windows/dialogs/Desaturate.h"
#include "windows/dialogs/Laboratory.h"
#include "windows/dialogs/PaletteRamp.h"
#include "windows/dialogs/PaletteTone.h"
#include "windows/dialogs/SwapEntries.h"

namespace tintory {

namespace {

void AddToneCommand(Main& main, const GlobalModule& state) {
    auto* dialog = OpenDialog<PaletteTone>(main, state, main.paletteSelection());
    if (!dialog)
        return;
    PreviewWhileOpen<ToneParameters>(
        main, dialog, "Add tone",
        [](GlobalModule& document, const ToneParameters& parameters, const ProgressCallback&) {
            AddTone(document.Palette, parameters);
        });
}

void RampCommand(Main& main, const GlobalModule& state) {
    auto* dialog = OpenDialog<PaletteRamp>(main, state, main.paletteSelection());
    if (!dialog)
        return;
    PreviewWhileOpen<RampParameters>(
        main, dialog, "Ramp",
        [](GlobalModule& document, const RampParameters& parameters, const ProgressCallback&) {
            RampPalette(document.Palette, parameters.first, parameters.last, parameters.space);
        });
}

void DesaturateCommand(Main& main, const GlobalModule& state) {
    auto* dialog = OpenDialog<Desaturate>(main, state, main.paletteSelection());
    if (!dialog)
        return;
    PreviewWhileOpen<DesaturateParameters>(
        main, dialog, "Desaturate",
        [](GlobalModule& document, const DesaturateParameters& parameters,
           const ProgressCallback&) { DesaturatePalette(document.Palette, parameters); });
}

void SwapCommand(Main& main, const GlobalModule& state) {
    auto* dialog = OpenDialog<SwapEntries>(main, state, main.paletteSelection());
    if (!dialog)
        return;
    PreviewWhileOpen<SwapParameters>(
        main, dialog, "Swap entries",
        [](GlobalModule& document, const SwapParameters& parameters, const ProgressCallback&) {
            SwapPaletteEntries(document.Palette, document.ColorMap, parameters.a, parameters.b);
        });
}

void EditColorCommand(Main& main, GlobalModule& state, double x, double y, double viewWidth,
                      double viewHeight) {
    const auto cell = PaletteIndexAt(x, y, viewWidth, viewHeight);
    if (!cell || DialogWindow::current())
        return; // beyond the cells there is no entry to edit
    state.EditIndex = int16_t(cell->index);
    auto* dialog = OpenDialog<Laboratory>(main, state);
    QObject::connect(dialog, &Laboratory::accepted, dialog,
                     [&main, dialog](const EntryColor& edit) {
                         main.document().apply(QString("Edit color %1").arg(edit.entry),
                                               [&](GlobalModule& document) {
                                                   SetEntryColor(document.Palette, edit);
                                               });
                         dialog->close();
                     });
}

} // namespace

void ConnectPaletteCommands(Main& main, GlobalModule& state) {
    OnMenuEntry(main, main.actions().paletteTone, [&] { AddToneCommand(main, state); });
    OnMenuEntry(main, main.actions().paletteDesaturate, [&] { DesaturateCommand(main, state); });
    OnMenuEntry(main, main.actions().paletteRamp, [&] { RampCommand(main, state); });
    OnMenuEntry(main, main.actions().paletteSwap, [&] { SwapCommand(main, state); });
    ConnectPaletteClipboard(main);
    // The window selects the pressed entry first; Shift and a press only
    // extends the selection.
    auto* paletteView = main.findChild<DrawingSurface*>("PaletteView");
    QObject::connect(paletteView, &DrawingSurface::pointerPressed, &main,
                     [&main, &state, paletteView](double x, double y, Qt::MouseButtons,
                                                  Qt::KeyboardModifiers modifiers) {
                         if (modifiers & Qt::ShiftModifier)
                             return;
                         EditColorCommand(main, state, x, y, paletteView->surfaceWidth(),
                                          paletteView->surfaceHeight());
                     });
}

} // namespace tintory
