/*
 * Connects the File menu, the save-and-quit button, the interchange entries and file drops to the
 * functions that carry them out. Commands wrapped in askingFirst pass through
 * ProceedPastUnsavedChanges, which decides whether and when they run. The handlers keep a
 * reference to the editor context, so it must outlive the connections.
 */
#include "windows/commands/FileCommands.h"
#include "document/Document.h"

#include "document/model/DocumentState.h"
#include "toolkit/FileChooser.h"
#include "toolkit/ProgramEnd.h"
#include "windows/commands/DocumentDrop.h"
#include "windows/commands/DocumentLoading.h"
#include "windows/commands/DocumentSaving.h"
#include "windows/commands/FileForms.h"
#include "windows/commands/InterchangeCommands.h"
#include "windows/commands/RecentEntryOpening.h"
#include "windows/context/EditorContext.h"

#include <QAbstractButton>
#include <functional>

namespace tintory {

namespace {

// Loads both files again under the current names. Because the names do not change,
// LoadDocumentStep keeps the palette selection. The names are copied first, since `state` refers
// to the document that the load is about to change. It bypasses OpenDocumentPair, so no default
// file is offered for a missing one.
void Revert(EditorContext& editor) {
    const GlobalModule& state = editor.document().state();
    const QString paletteFolder = state.PaletteFolder;
    const QString paletteFileName = state.PaletteFileName;
    const QString colorMapFolder = state.ColorMapFolder;
    const QString colorMapFileName = state.ColorMapFileName;
    LoadDocumentStep(editor, &editor.window(), "Revert", paletteFolder, paletteFileName,
                     colorMapFolder, colorMapFileName);
}

// Asks for a GOB archive, then shows its palettes and colour maps to open.
void OpenFromArchive(EditorContext& editor) {
    const auto choice =
        ChooseFile(&editor.window(), {FileChooserMode::Read,
                                      "Open from archive",
                                      editor.document().state().PaletteFolder,
                                      {"GOB archives (*.gob *.GOB)", "All files (*)"}});
    // A cancelled chooser yields no choice, and nothing opens.
    if (choice)
        OpenArchiveForm(editor, choice->path);
}

} // namespace

void ConnectFileCommands(EditorContext& editor) {
    // The commands that would replace the document or end the program ask
    // first when it has unsaved changes.
    const auto askingFirst = [&editor](std::function<void()> command) {
        // The command is captured by copy because the returned function runs long after
        // askingFirst's parameter is gone.
        return [&editor, command] { ProceedPastUnsavedChanges(editor, command); };
    };
    OnMenuEntry(editor, editor.actions().fileNew, askingFirst([&] {
                    editor.document().apply(
                        "New", [](GlobalModule& document) { ResetDocument(document); });
                    // Marked after the step, so that the empty document is the clean point; marked
                    // before it, New itself would count as an unsaved change.
                    editor.document().markSaved();
                    editor.clearPaletteSelection();
                }));
    OnMenuEntry(editor, editor.actions().fileOpen, askingFirst([&] { OpenFileOpenForm(editor); }));
    OnMenuEntry(editor, editor.actions().fileOpenArchive,
                askingFirst([&] { OpenFromArchive(editor); }));
    OnMenuEntry(editor, editor.actions().fileSave, [&] { SaveDocumentThen(editor, {}); });
    OnMenuEntry(editor, editor.actions().fileSaveAs, [&] { OpenSaveAsForm(editor); });
    OnMenuEntry(editor, editor.actions().fileRevert, [&] { Revert(editor); });
    // Entries count from 1 but the actions from 0, so k = 1 connects recent[0]. k is captured by
    // value because the loop ends before any entry is clicked.
    for (int k = 1; k <= kRecentMenuCount; ++k)
        OnMenuEntry(editor, editor.actions().recent[k - 1],
                    [&editor, k] { OpenRecentEntry(editor, k); });
    OnMenuEntry(editor, editor.actions().fileExit, askingFirst(EndProgram));
    // EndProgram is the save's continuation, so a failed write or a cancelled save-as dialog
    // leaves the program running.
    QObject::connect(editor.actions().saveAndQuit, &QAbstractButton::clicked, &editor.window(),
                     [&] { SaveDocumentThen(editor, EndProgram); });

    AddInterchangeCommands(editor);
    AcceptDocumentDrops(editor);
}

} // namespace tintory
