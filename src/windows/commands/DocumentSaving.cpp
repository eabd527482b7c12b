#include "windows/commands/DocumentSaving.h"
#include "document/Document.h"

#include "document/formats/DocumentFiles.h"
#include "toolkit/MessageBox.h"
#include "windows/Main.h"
#include "windows/commands/DocumentLoading.h"
#include "windows/commands/RecentEntries.h"
#include "windows/dialogs/SaveAs.h"

#include <QUndoStack>

namespace tintory {

namespace {

// A document without files of its own yet: both names begin with "Untitled",
// compared as written (case counts).
bool IsUntitled(const GlobalModule& state) {
    const QString untitled = "Untitled";
    return state.PaletteFileName.startsWith(untitled) &&
           state.ColorMapFileName.startsWith(untitled);
}

} // namespace

void SaveDocumentThen(Main& main, const GlobalModule& state,
                      const std::function<void()>& afterSaved) {
    if (IsUntitled(state)) {
        OpenDialog<SaveAs>(main, state, afterSaved);
        return;
    }
    const SaveResult saved = SaveDocument(state);
    main.Regen();
    if (!saved.ok()) {
        ReportFileError(&main, saved.message());
        return;
    }
    main.document().markSaved();
    RememberDocumentPair(main);
    if (afterSaved)
        afterSaved();
}

void ProceedPastUnsavedChanges(Main& main, const GlobalModule& state,
                               const std::function<void()>& proceed) {
    if (!main.document().hasUnsavedChanges()) {
        proceed();
        return;
    }
    const QString text =
        "Save changes to " + state.PaletteFileName + " & " + state.ColorMapFileName + "?";
    switch (ShowMessage(&main, {text, "Tintory", MessageButtons::SaveDiscardCancel})) {
    case MessageAnswer::Save:
        SaveDocumentThen(main, state, proceed);
        break;
    case MessageAnswer::Discard:
        proceed();
        break;
    default:
        break; // Cancel: the command does not run
    }
}

} // namespace tintory
