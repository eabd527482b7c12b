/*
 * Saves the document's two files and holds back a command that would replace the document until
 * its unsaved changes are settled. The waiting command travels as a continuation:
 * ProceedPastUnsavedChanges hands it to SaveDocumentThen, which runs it after a successful write
 * or passes it on to the save-as dialog. A failed save therefore drops the command.
 */
#include "windows/commands/DocumentSaving.h"
#include "document/Document.h"

#include "document/formats/DocumentFiles.h"
#include "toolkit/MessageBox.h"
#include "windows/commands/DocumentLoading.h"
#include "windows/commands/FileForms.h"
#include "windows/commands/RecentEntries.h"
#include "windows/context/EditorContext.h"

#include <QUndoStack>

namespace tintory {

namespace {

// A document without files of its own yet: both names begin with "Untitled",
// compared as written (case counts).
bool IsUntitled(const GlobalModule& state) {
    const QString untitled = "Untitled";
    // Both names must match: "Untitled.PAL" beside "DEFAULT.CMP" is saved directly, without the
    // dialog.
    return state.PaletteFileName.startsWith(untitled) &&
           state.ColorMapFileName.startsWith(untitled);
}

} // namespace

void SaveDocumentThen(EditorContext& editor, const std::function<void()>& afterSaved) {
    const GlobalModule& state = editor.document().state();
    if (IsUntitled(state)) {
        OpenSaveAsForm(editor, afterSaved);
        return;
    }
    const SaveResult saved = SaveDocument(state);
    editor.Regen();
    ReportCommitNotices(&editor.window());
    if (!saved.ok()) {
        ReportFileError(&editor.window(), saved.message());
        return;
    }
    // Reached only after a successful write, so a failed one leaves the changes counted as unsaved
    // and the next command asks again.
    editor.document().markSaved();
    RememberDocumentPair(editor);
    // File > Save passes an empty function, and calling that would throw std::bad_function_call.
    if (afterSaved)
        afterSaved();
}

void ProceedPastUnsavedChanges(EditorContext& editor, const std::function<void()>& proceed) {
    const GlobalModule& state = editor.document().state();
    if (!editor.document().hasUnsavedChanges()) {
        proceed();
        return;
    }
    const QString text =
        "Save changes to " + state.PaletteFileName + " & " + state.ColorMapFileName + "?";
    switch (ShowMessage(&editor.window(), {text, "Tintory", MessageButtons::SaveDiscardCancel})) {
    case MessageAnswer::Save:
        SaveDocumentThen(editor, proceed);
        break;
    case MessageAnswer::Discard:
        proceed();
        break;
    default:
        break; // Cancel: the command does not run
    }
}

} // namespace tintory
