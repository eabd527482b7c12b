#include "windows/commands/FileForms.h"
#include "document/archive/NamedFiles.h"

#include "document/Document.h"
#include "document/archive/ArchivePaths.h"
#include "document/archive/GobArchive.h"
#include "document/archive/GobDirectory.h"
#include "document/formats/DocumentFiles.h"
#include "document/storage/FileIdentity.h"
#include "toolkit/MessageBox.h"
#include "windows/commands/DocumentLoading.h"
#include "windows/commands/RecentEntries.h"
#include "windows/context/EditorContext.h"
#include "windows/dialogs/ArchiveOpen.h"
#include "windows/dialogs/FileOpen.h"
#include "windows/dialogs/SaveAs.h"

#include <QFileInfo>
#include <QStringList>

namespace tintory {

namespace {

// The pair a form chose opens; the form closes once it has.
template <typename Form> void OpenChosenPair(EditorContext& editor, Form* form) {
    if (!form)
        return;
    QObject::connect(form, &Form::openChosen, form,
                     [&editor, form](const QString& palettePath, const QString& colorMapPath) {
                         if (OpenDocumentPair(editor, form, palettePath, colorMapPath))
                             form->close();
                     });
}

// Asks, for each archive the names put a file into that does not exist yet,
// whether to make it; whether every answer was Yes (also when none was asked).
bool AgreesToNewArchives(QWidget* over, const GlobalModule& state) {
    QStringList asked;
    for (const QString& path : {JoinPath(state.PaletteFolder, state.PaletteFileName),
                                JoinPath(state.ColorMapFolder, state.ColorMapFileName)}) {
        const PathMeaning meaning = MeaningOfPath(path);
        if (meaning.kind != PathMeaning::Kind::MissingArchive || asked.contains(meaning.archive))
            continue;
        asked << meaning.archive;
        const QString question =
            QFileInfo(meaning.archive).fileName() + " does not exist. Create it?";
        if (ShowMessage(over, {question, "Save as...", MessageButtons::YesNo}) !=
            MessageAnswer::Yes)
            return false;
    }
    return true;
}

void SaveUnder(EditorContext& editor, SaveAs* form, const SaveAsNames& names,
               const std::function<void()>& afterSaved) {
    const auto rename = [names](GlobalModule& document) {
        document.PaletteFolder = names.paletteFolder;
        document.PaletteFileName = names.paletteFileName;
        document.ColorMapFolder = names.colorMapFolder;
        document.ColorMapFileName = names.colorMapFileName;
    };
    const GlobalModule& current = editor.document().state();
    GlobalModule renamed = current;
    rename(renamed);
    // Into the archive the textures live in, those waiting to follow a swap
    // are written with the pair, exactly as Save writes them. Anywhere else
    // the pair goes alone: the textures stay with the archive the document
    // leaves, which keeps its pair, and nothing follows the document's
    // swaps any more.
    const QString palettePath = JoinPath(renamed.PaletteFolder, renamed.PaletteFileName);
    const bool artStays =
        InOneArchive(JoinPath(current.PaletteFolder, current.PaletteFileName), palettePath) &&
        InOneArchive(palettePath, JoinPath(renamed.ColorMapFolder, renamed.ColorMapFileName));
    if (!artStays)
        renamed.ArtOrder = renamed.ArtOrderOnDisk;
    if (!AgreesToNewArchives(form, renamed))
        return;
    const SaveResult saved = SaveDocument(renamed, PreparedWrite::MissingArchive::Create);
    ReportCommitNotices(form);
    if (!saved.ok()) {
        ReportFileError(form, saved.message());
        return;
    }
    // Saving is no step of the history: the names change, the tables do not.
    editor.document().rename(rename, artStays ? Document::ArtFollows::Still
                                              : Document::ArtFollows::NoLonger);
    RememberDocumentPair(editor);
    form->close();
    if (afterSaved)
        afterSaved();
}

} // namespace

void OpenFileOpenForm(EditorContext& editor) {
    OpenChosenPair(editor, OpenDialog<FileOpen>(editor.window(), editor.document().state()));
}

void OpenArchiveForm(EditorContext& editor, const QString& archivePath) {
    // The directory alone: the entries' bytes are read when one is picked.
    QString error;
    const auto archive = OpenGobArchive::Open(archivePath, error);
    if (!archive) {
        ReportFileError(&editor.window(), error);
        return;
    }
    QStringList names;
    for (const GobPlace& place : archive->directory().entries)
        names << place.name;
    OpenChosenPair(editor, OpenDialog<ArchiveOpen>(editor.window(), editor.document().state(),
                                                   archivePath, names));
}

void OpenSaveAsForm(EditorContext& editor, std::function<void()> afterSaved) {
    auto* form = OpenDialog<SaveAs>(editor.window(), editor.document().state());
    if (!form)
        return;
    QObject::connect(form, &SaveAs::saveChosen, form,
                     [&editor, form, afterSaved](const SaveAsNames& names) {
                         SaveUnder(editor, form, names, afterSaved);
                     });
}

} // namespace tintory
