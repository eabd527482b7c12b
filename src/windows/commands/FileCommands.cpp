#include "windows/commands/FileCommands.h"
#include "document/Document.h"

#include "document/model/DocumentState.h"
#include "toolkit/FileChooser.h"
#include "toolkit/ProgramEnd.h"
#include "windows/Main.h"
#include "windows/commands/DocumentDrop.h"
#include "windows/commands/DocumentLoading.h"
#include "windows/commands/DocumentSaving.h"
#include "windows/commands/InterchangeCommands.h"
#include "windows/commands/RecentEntries.h"
#include "windows/dialogs/ArchiveOpen.h"
#include "windows/dialogs/FileOpen.h"
#include "windows/dialogs/SaveAs.h"

#include <QPushButton>
#include <functional>

namespace tintory {

namespace {

void Revert(Main& main, GlobalModule& state) {
    const QString paletteFolder = state.PaletteFolder;
    const QString paletteFileName = state.PaletteFileName;
    const QString colorMapFolder = state.ColorMapFolder;
    const QString colorMapFileName = state.ColorMapFileName;
    LoadDocumentStep(main, &main, "Revert", paletteFolder, paletteFileName, colorMapFolder,
                     colorMapFileName);
}

// Asks for a GOB archive, then shows its palettes and colour maps to open.
void OpenFromArchive(Main& main, const GlobalModule& state) {
    const auto choice = ChooseFile(&main, {FileChooserMode::Read,
                                           "Open from archive",
                                           state.PaletteFolder,
                                           {"GOB archives (*.gob *.GOB)", "All files (*)"}});
    if (choice)
        OpenArchiveDialog(main, state, choice->path);
}

} // namespace

void ConnectFileCommands(Main& main, GlobalModule& state) {
    // The commands that would replace the document or end the program ask
    // first when it has unsaved changes.
    const auto askingFirst = [&main, &state](std::function<void()> command) {
        return [&main, &state, command] { ProceedPastUnsavedChanges(main, state, command); };
    };
    OnMenuEntry(main, main.actions().fileNew, askingFirst([&] {
                    main.document().apply("New",
                                          [](GlobalModule& document) { ResetDocument(document); });
                    main.document().markSaved();
                    main.clearPaletteSelection();
                }));
    OnMenuEntry(main, main.actions().fileOpen,
                askingFirst([&] { OpenDialog<FileOpen>(main, state); }));
    OnMenuEntry(main, main.actions().fileOpenArchive,
                askingFirst([&] { OpenFromArchive(main, state); }));
    OnMenuEntry(main, main.actions().fileSave, [&] { SaveDocumentThen(main, state, {}); });
    OnMenuEntry(main, main.actions().fileSaveAs, [&] { OpenDialog<SaveAs>(main, state); });
    OnMenuEntry(main, main.actions().fileRevert, [&] { Revert(main, state); });
    for (int k = 1; k <= kRecentMenuCount; ++k)
        OnMenuEntry(main, main.actions().recent[k - 1],
                    [&main, &state, k] { OpenRecentEntry(main, state, k); });
    OnMenuEntry(main, main.actions().fileExit, askingFirst(EndProgram));
    QObject::connect(main.findChild<QPushButton*>("Command2"), &QPushButton::clicked, &main,
                     [&] { SaveDocumentThen(main, state, EndProgram); });

    AddInterchangeCommands(main, state);
    AcceptDocumentDrops(main, state);
}

} // namespace tintory
