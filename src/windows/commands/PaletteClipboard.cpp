/*
 * Moves palette entries between the document and the system clipboard on the Copy and Paste menu
 * entries. Both directions start from the palette selection and end at once when there is none.
 * Copy offers the same entries in two formats, and paste prefers the exact one over colour lines.
 * Only paste changes the document, as one step through apply, and it moves the selection onto what
 * was written.
 */
#include "windows/commands/PaletteClipboard.h"

#include "document/Document.h"
#include "document/formats/ClipboardEntries.h"
#include "toolkit/MessageBox.h"
#include "windows/context/EditorContext.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace tintory {

namespace {

void CopyEntries(EditorContext& editor) {
    const auto selection = editor.paletteSelection();
    if (!selection)
        return;
    const PaletteEntries entries = EntriesOf(editor.document().state().Palette, *selection);
    // Both formats go on one object, since a second setMimeData would replace the first.
    auto* data = new QMimeData;
    data->setText(EntriesAsColorLines(entries));
    data->setData(kPaletteEntriesMimeType, EntriesAsExactValues(entries));
    QGuiApplication::clipboard()->setMimeData(data); // the clipboard takes it
}

// Tintory's own entries first, then colour lines of any program.
ColorLinesRead ClipboardEntries() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return {};
    // Exact values that cannot be read fall through to the text.
    if (data->hasFormat(kPaletteEntriesMimeType))
        if (auto exact = EntriesOfExactValues(data->data(kPaletteEntriesMimeType)))
            return {*exact, 0};
    if (data->hasText())
        return EntriesOfColorLines(data->text());
    return {};
}

void SayPasteMessage(EditorContext& editor, const QString& text) {
    ShowMessage(&editor.window(), {text, "Paste", MessageButtons::Ok, MessageIcon::None});
}

void PasteEntriesAtSelection(EditorContext& editor) {
    const auto selection = editor.paletteSelection();
    if (!selection)
        return;
    const ColorLinesRead read = ClipboardEntries();
    if (read.entries.empty()) {
        SayPasteMessage(editor, "The clipboard holds no palette colors: copy entries, or lines "
                                "of #rrggbb colors.");
        return;
    }
    // Set inside the step and read after it, so apply has to run the function before it returns.
    int pasted = 0;
    editor.document().apply("Paste", [&](GlobalModule& document) {
        pasted = PasteEntries(document.Palette, selection->first, read.entries);
    });
    // The count written, not the count read, sets the end: ten entries pasted at 250 are cut to
    // six, which selects 250 to 255.
    editor.selectPaletteEntries(selection->first, selection->first + pasted - 1);
    if (read.skippedLines > 0)
        SayPasteMessage(editor, QString("Pasted %1 %2; skipped %3 %4 that %5 not a color.")
                                    .arg(pasted)
                                    .arg(pasted == 1 ? "color" : "colors")
                                    .arg(read.skippedLines)
                                    .arg(read.skippedLines == 1 ? "line" : "lines")
                                    .arg(read.skippedLines == 1 ? "is" : "are"));
}

} // namespace

void ConnectPaletteClipboard(EditorContext& editor) {
    OnMenuEntry(editor, editor.actions().copy, [&editor] { CopyEntries(editor); });
    OnMenuEntry(editor, editor.actions().paste, [&editor] { PasteEntriesAtSelection(editor); });
}

} // namespace tintory
