/*
 * Connects the palette view and the clipboard entries to the document. A pressed entry opens the
 * colour dialog on the current state, and accepting it records one step and closes the dialog.
 */
#include "windows/commands/PaletteCommands.h"

#include "document/Document.h"
#include "windows/commands/PaletteClipboard.h"
#include "windows/context/EditorContext.h"
#include "windows/dialogs/Laboratory.h"

namespace tintory {

namespace {

void EditColorCommand(EditorContext& editor, int entry) {
    // A press while a dialog is open is ignored, before EditIndex is touched.
    if (DialogWindow::current())
        return;
    editor.settings().EditIndex = int16_t(entry);
    auto* dialog = OpenDialog<Laboratory>(editor.window(), editor.document().state(), entry);
    // The dialog is also the connection's context, so the captured pointer is not used after the
    // dialog is gone.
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

void ConnectPaletteCommands(EditorContext& editor) {
    ConnectPaletteClipboard(editor);
    // The window selects the pressed entry first; Shift and a press only
    // extends the selection.
    editor.onPaletteEntryPressed([&](int entry) { EditColorCommand(editor, entry); });
}

} // namespace tintory
