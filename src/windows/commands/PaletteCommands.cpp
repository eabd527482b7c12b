#include "windows/commands/PaletteCommands.h"

#include "document/Document.h"
#include "tools/color/DesaturatePalette.h"
#include "tools/color/RampPalette.h"
#include "tools/color/SwapPaletteEntries.h"
#include "windows/commands/PaletteClipboard.h"
#include "windows/commands/ToolPreview.h"
#include "windows/context/EditorContext.h"
#include "windows/dialogs/Desaturate.h"
#include "windows/dialogs/Laboratory.h"
#include "windows/dialogs/PaletteRamp.h"
#include "windows/dialogs/PaletteTone.h"
#include "windows/dialogs/SwapEntries.h"

namespace tintory {

namespace {

void AddToneCommand(EditorContext& editor, const GlobalModule& state) {
    auto* dialog = OpenDialog<PaletteTone>(editor.window(), state, editor.paletteSelection());
    if (!dialog)
        return;
    PreviewWhileOpen<ToneParameters>(
        editor, dialog, "Add tone",
        [](GlobalModule& document, const ToneParameters& parameters, const ProgressCallback&) {
            AddTone(document.Palette, parameters);
        });
}

void RampCommand(EditorContext& editor, const GlobalModule& state) {
    auto* dialog = OpenDialog<PaletteRamp>(editor.window(), state, editor.paletteSelection());
    if (!dialog)
        return;
    PreviewWhileOpen<RampParameters>(
        editor, dialog, "Ramp",
        [](GlobalModule& document, const RampParameters& parameters, const ProgressCallback&) {
            RampPalette(document.Palette, parameters.first, parameters.last, parameters.space);
        });
}

void DesaturateCommand(EditorContext& editor, const GlobalModule& state) {
    auto* dialog = OpenDialog<Desaturate>(editor.window(), state, editor.paletteSelection());
    if (!dialog)
        return;
    PreviewWhileOpen<DesaturateParameters>(
        editor, dialog, "Desaturate",
        [](GlobalModule& document, const DesaturateParameters& parameters,
           const ProgressCallback&) { DesaturatePalette(document.Palette, parameters); });
}

void SwapCommand(EditorContext& editor, const GlobalModule& state) {
    auto* dialog = OpenDialog<SwapEntries>(editor.window(), state, editor.paletteSelection());
    if (!dialog)
        return;
    PreviewWhileOpen<SwapParameters>(
        editor, dialog, "Swap entries",
        [](GlobalModule& document, const SwapParameters& parameters, const ProgressCallback&) {
            SwapPaletteEntries(document.Palette, document.ColorMap, parameters.a, parameters.b);
        });
}

void EditColorCommand(EditorContext& editor, GlobalModule& state, int entry) {
    if (DialogWindow::current())
        return;
    state.EditIndex = int16_t(entry);
    auto* dialog = OpenDialog<Laboratory>(editor.window(), editor.document().state(), entry);
    QObject::connect(dialog, &Laboratory::accepted, dialog,
                     [&editor, dialog](const EntryColor& edit) {
                         editor.document().apply(QString("Edit color %1").arg(edit.entry),
                                                 [&](GlobalModule& document) {
                                                     SetEntryColor(document.Palette, edit);
                                                 });
                         dialog->close();
                     });
}

} // namespace

void ConnectPaletteCommands(EditorContext& editor, GlobalModule& state) {
    OnMenuEntry(editor, editor.actions().paletteTone, [&] { AddToneCommand(editor, state); });
    OnMenuEntry(editor, editor.actions().paletteDesaturate,
                [&] { DesaturateCommand(editor, state); });
    OnMenuEntry(editor, editor.actions().paletteRamp, [&] { RampCommand(editor, state); });
    OnMenuEntry(editor, editor.actions().paletteSwap, [&] { SwapCommand(editor, state); });
    ConnectPaletteClipboard(editor);
    // The window selects the pressed entry first; Shift and a press only
    // extends the selection.
    editor.onPaletteEntryPressed([&](int entry) { EditColorCommand(editor, state, entry); });
}

} // namespace tintory
