#include "windows/commands/PaletteCommands.h"

#include "document/Document.h"
#include "toolkit/DrawingSurface.h"
#include "tools/fields/ViewCells.h"
#include "windows/Main.h"
#include "windows/dialogs/Desaturate.h"
#include "windows/dialogs/Laboratory.h"
#include "windows/dialogs/PaletteTone.h"

namespace tintory {

namespace {

void AddToneCommand(Main& main, const GlobalModule& state) {
    auto* dialog = OpenDialog<PaletteTone>(main, state);
    if (!dialog)
        return;
    QObject::connect(dialog, &PaletteTone::accepted, dialog,
                     [&main, dialog](const ToneParameters& parameters) {
                         main.document().apply("Add tone", [&](GlobalModule& document) {
                             AddTone(document.Palette, parameters);
                         });
                         dialog->close();
                     });
}

void DesaturateCommand(Main& main, const GlobalModule& state) {
    auto* dialog = OpenDialog<Desaturate>(main, state);
    if (!dialog)
        return;
    QObject::connect(dialog, &Desaturate::accepted, dialog,
                     [&main, dialog](const DesaturateParameters& parameters) {
                         main.document().apply("Desaturate", [&](GlobalModule& document) {
                             DesaturatePalette(document.Palette, parameters);
                         });
                         dialog->close();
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
    auto* paletteView = main.findChild<DrawingSurface*>("PaletteView");
    QObject::connect(paletteView, &DrawingSurface::pointerPressed, &main,
                     [&main, &state, paletteView](double x, double y, Qt::MouseButtons) {
                         EditColorCommand(main, state, x, y, paletteView->surfaceWidth(),
                                          paletteView->surfaceHeight());
                     });
}

} // namespace tintory
