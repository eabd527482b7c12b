/*
 * Connects the File menu's entries and the Command2 button to the work they do on the document.
 * New, Revert and Open recent replace the document through ApplyDocumentChange or
 * LoadDocumentStep, while Save writes it at once or hands over to the SaveAs dialog. The handlers
 * keep references to the window and the state, so both must outlive the connections.
 */
#include "windows/FileCommands.h"

#include "document/DocumentFiles.h"
#include "document/DocumentState.h"
#include "toolkit/ProgramEnd.h"
#include "windows/DocumentChange.h"
#include "windows/DocumentDrop.h"
#include "windows/DocumentLoading.h"
#include "windows/FileOpen.h"
#include "windows/InterchangeCommands.h"
#include "windows/Main.h"
#include "windows/SaveAs.h"

#include <QPushButton>
#include <functional>

namespace tintory {

namespace {

// A document without files of its own yet: both names begin with "Untitled",
// compared as written (case counts).
bool IsUntitled(const GlobalModule& state) {
    const QString untitled = "Untitled";
    // One name of its own is enough to save without the dialog: "Untitled" beside "A.CMP" gives
    // false.
    return state.PaletteFileName.startsWith(untitled) &&
           state.ColorMapFileName.startsWith(untitled);
}

// Writes both files, or asks for names first; `afterSaved` runs once both
// files are written.
void Save(Main& main, GlobalModule& state, const std::function<void()>& afterSaved) {
    if (IsUntitled(state)) {
        // The dialog takes over afterSaved, because no file has been written yet when this
        // function returns.
        OpenDialog<SaveAs>(main, state, afterSaved);
        return;
    }
    const SaveResult saved = SaveDocument(state);
    // The window is redrawn before the result is checked, so it shows the state the save left even
    // when a write failed.
    main.Regen();
    if (!saved.ok()) {
        ReportFileError(&main, saved.message());
        return;
    }
    if (afterSaved)
        afterSaved();
}

void Revert(Main& main, GlobalModule& state) {
    // The four names are copied because the load is given the same state they are read from.
    const QString paletteFolder = state.PaletteFolder;
    const QString paletteFileName = state.PaletteFileName;
    const QString colorMapFolder = state.ColorMapFolder;
    const QString colorMapFileName = state.ColorMapFileName;
    LoadDocumentStep(main, state, &main, "Revert", paletteFolder, paletteFileName, colorMapFolder,
                     colorMapFileName);
}

// `entry` counts from 1, as the recent lists do. The menu hides entries beyond RecentCount, so a
// visible one has a pair behind it.
void OpenRecent(Main& main, GlobalModule& state, int entry) {
    const SplitResult palette = SplitPath(state.RecentPalettes[entry]);
    const SplitResult colorMap = SplitPath(state.RecentColorMaps[entry]);
    LoadDocumentStep(main, state, &main, "Open recent", palette.folder, palette.fileName,
                     colorMap.folder, colorMap.fileName);
}

} // namespace

void ConnectFileCommands(Main& main, GlobalModule& state) {
    OnMenuEntry(main, "file_new", [&] {
        ApplyDocumentChange(main, state, "New",
                            [](GlobalModule& document) { ResetDocument(document); });
    });
    OnMenuEntry(main, "file_open", [&] { OpenDialog<FileOpen>(main, state); });
    OnMenuEntry(main, "file_save", [&] { Save(main, state, {}); });
    OnMenuEntry(main, "file_save_as", [&] { OpenDialog<SaveAs>(main, state); });
    OnMenuEntry(main, "file_revert", [&] { Revert(main, state); });
    for (int k = 1; k <= kRecentMenuCount; ++k)
        OnMenuEntry(main, kRecentEntryNames[k - 1],
                    [&main, &state, k] { OpenRecent(main, state, k); });
    OnMenuEntry(main, "file_exit", [] { EndProgram(); });
    // The button must exist before this runs. Ending the program is passed as afterSaved, so a
    // failed save leaves the program open with its error shown.
    QObject::connect(main.findChild<QPushButton*>("Command2"), &QPushButton::clicked, &main,
                     [&] { Save(main, state, [] { EndProgram(); }); });

    AddInterchangeCommands(main, state);
    AcceptDocumentDrops(main, state);
}

} // namespace tintory
