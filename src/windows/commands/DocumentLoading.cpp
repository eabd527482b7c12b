#include "windows/commands/DocumentLoading.h"
#include "document/Document.h"
#include "windows/Main.h"

#include "document/formats/DocumentFiles.h"
#include "document/formats/GobArchive.h"
#include "document/model/DocumentState.h"
#include "toolkit/MessageBox.h"
#include "windows/commands/RecentEntries.h"

#include <QDir>
#include <QFileInfo>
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

// A FIFO, device or socket: there is something of that name, just no file to
// read, so the load is left to refuse it by name instead of asking for the
// default file.
bool IsSpecialFile(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isFile() && !info.isDir();
}

// Whether the file is there to load: for an entry of an archive ("ARCHIVE:NAME"),
// whether the archive holds it under that extension; an archive that cannot be
// read counts as holding it, so that the load names what is wrong with it.
bool IsPresent(const PairFile& file) {
    const auto entry = SplitArchiveEntryPath(file.path);
    if (!entry)
        return FileIsPresent(file.path, file.extension) || IsSpecialFile(file.path);
    const GobRead read = ReadGobArchive(entry->archive);
    return !read.archive || (read.archive->find(entry->entry) >= 0 &&
                             entry->entry.endsWith(file.extension, Qt::CaseInsensitive));
}

// The folder and name to load the file from: its own when it is present, the
// default file when it is not and the user takes it, nothing when the user
// declines.
std::optional<SplitResult> ResolvePairFile(QWidget* over, const PairFile& file) {
    if (IsPresent(file))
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

void ReportFileError(QWidget* over, const QString& error) {
    ShowMessage(over, {error, "Error", MessageButtons::Ok, MessageIcon::Error});
}

bool LoadDocumentStep(Main& main, QWidget* over, const QString& stepName,
                      const QString& paletteFolder, const QString& paletteFileName,
                      const QString& colorMapFolder, const QString& colorMapFileName) {
    const GlobalModule& before = main.document().state();
    const QStringList namesBefore = {before.PaletteFolder, before.PaletteFileName,
                                     before.ColorMapFolder, before.ColorMapFileName};
    FileError failure;
    main.document().apply(stepName, [&](GlobalModule& document) {
        failure = LoadDocument(document, paletteFolder, paletteFileName, colorMapFolder,
                               colorMapFileName);
    });
    if (failure) {
        ReportFileError(over, *failure);
        return false;
    }
    main.document().markSaved();
    // The selection belongs to the pair it was made in; Revert keeps it.
    if (namesBefore !=
        QStringList{paletteFolder, paletteFileName, colorMapFolder, colorMapFileName})
        main.clearPaletteSelection();
    return true;
}

bool OpenDocumentPair(Main& main, QWidget* over, const QString& palettePath,
                      const QString& colorMapPath) {
    const auto palette = ResolvePairFile(over, {palettePath, ".PAL", "palette", "DEFAULT.PAL"});
    if (!palette)
        return false;
    const auto colorMap = ResolvePairFile(over, {colorMapPath, ".CMP", "color map", "DEFAULT.CMP"});
    if (!colorMap)
        return false;
    if (!LoadDocumentStep(main, over, "Open", palette->folder, palette->fileName, colorMap->folder,
                          colorMap->fileName))
        return false;
    RememberDocumentPair(main);
    return true;
}

} // namespace tintory
