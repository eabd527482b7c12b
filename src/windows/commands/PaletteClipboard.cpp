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
    auto* data = new QMimeData;
    data->setText(EntriesAsColorLines(entries));
    data->setData(kPaletteEntriesMimeType, EntriesAsExactValues(entries));
    QGuiApplication::clipboard()->setMimeData(data); // the clipboard takes it
}

// Tintory's own entries first, then colour lines of any program.
std::optional<PaletteEntries> ClipboardEntries() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return std::nullopt;
    if (data->hasFormat(kPaletteEntriesMimeType))
        if (auto exact = EntriesOfExactValues(data->data(kPaletteEntriesMimeType)))
            return exact;
    if (data->hasText())
        return EntriesOfColorLines(data->text());
    return std::nullopt;
}

void PasteEntriesAtSelection(EditorContext& editor) {
    const auto selection = editor.paletteSelection();
    if (!selection)
        return;
    const auto entries = ClipboardEntries();
    if (!entries) {
        ShowMessage(&editor.window(),
                    {"The clipboard holds no palette colors: copy entries, or lines of "
                     "#rrggbb colors.",
                     "Paste", MessageButtons::Ok, MessageIcon::None});
        return;
    }
    int pasted = 0;
    editor.document().apply("Paste", [&](GlobalModule& document) {
        pasted = PasteEntries(document.Palette, selection->first, *entries);
    });
    editor.selectPaletteEntries(selection->first, selection->first + pasted - 1);
}

} // namespace

void ConnectPaletteClipboard(EditorContext& editor) {
    OnMenuEntry(editor, editor.actions().copy, [&editor] { CopyEntries(editor); });
    OnMenuEntry(editor, editor.actions().paste, [&editor] { PasteEntriesAtSelection(editor); });
}

} // namespace tintory
