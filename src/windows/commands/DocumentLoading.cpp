#include "windows/commands/DocumentLoading.h"
#include "document/Document.h"
#include "windows/context/EditorContext.h"

#include "document/archive/ArchivePaths.h"
#include "document/archive/GobArchive.h"
#include "document/formats/DocumentFiles.h"
#include "document/model/DocumentState.h"
#include "document/storage/CommitJournal.h"
#include "toolkit/MessageBox.h"
#include "windows/commands/RecentEntries.h"

#include <QDir>
#include <QStringList>
#include <optional>

namespace tintory {

namespace {

// One file of the pair to open: what the user named, how the question about
// it reads, and the default file that can stand in for it.
struct PairFile {
    QString path;
    QString extension; // ".PAL" or ".CMP"
    QString kind;      // "palette" or "color map"
    QString defaultName;
};

// The folder and name to load the file from: its own when it is present, the
// default file when it is not and the user takes it, nothing when the user
// declines.
std::optional<SplitResult> ResolvePairFile(QWidget* over, const PairFile& file) {
    if (PairFileIsPresent(file.path, file.extension))
        return SplitPath(file.path);
    const MessageAnswer answer =
        ShowMessage(over, {"The specified " + file.kind + " file " + file.path +
                               " does not exist! Load default " + file.kind + " instead?",
                           "Missing file!", MessageButtons::YesNo, MessageIcon::Error});
    if (answer != MessageAnswer::Yes)
        return std::nullopt;
    return SplitResult{QDir::currentPath(), file.defaultName};
}

} // namespace

void ReportCommitNotices(QWidget* over) {
    const QStringList notices = TakeCommitNotices();
    if (!notices.isEmpty())
        ShowMessage(over, {notices.join('\n'), "Tintory", MessageButtons::Ok});
}

bool LoadDocumentStep(EditorContext& editor, QWidget* over, const QString& stepName,
                      const QString& paletteFolder, const QString& paletteFileName,
                      const QString& colorMapFolder, const QString& colorMapFileName) {
    const GlobalModule& before = editor.document().state();
    const QStringList namesBefore = {before.PaletteFolder, before.PaletteFileName,
                                     before.ColorMapFolder, before.ColorMapFileName};
    FileError failure;
    editor.document().apply(stepName, [&](GlobalModule& document) {
        failure = LoadDocument(document, paletteFolder, paletteFileName, colorMapFolder,
                               colorMapFileName);
    });
    ReportCommitNotices(over);
    if (failure) {
        ReportFileError(over, *failure);
        return false;
    }
    editor.document().markSaved();
    // The selection belongs to the pair it was made in; Revert keeps it.
    if (namesBefore !=
        QStringList{paletteFolder, paletteFileName, colorMapFolder, colorMapFileName})
        editor.clearPaletteSelection();
    return true;
}

bool OpenDocumentPair(EditorContext& editor, QWidget* over, const QString& palettePath,
                      const QString& colorMapPath) {
    const auto palette = ResolvePairFile(over, {palettePath, ".PAL", "palette", "DEFAULT.PAL"});
    if (!palette)
        return false;
    const auto colorMap = ResolvePairFile(over, {colorMapPath, ".CMP", "color map", "DEFAULT.CMP"});
    if (!colorMap)
        return false;
    if (!LoadDocumentStep(editor, over, "Open", palette->folder, palette->fileName,
                          colorMap->folder, colorMap->fileName))
        return false;
    RememberDocumentPair(editor);
    return true;
}

} // namespace tintory
