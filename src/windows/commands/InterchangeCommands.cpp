/*
 * Brings palettes in from other formats and writes the palette or a picture of the document out.
 * Each command runs from a file chooser through a read or write to a message on failure, and a
 * cancelled chooser ends it silently. Only the import changes the document, as one step of its
 * history; the exports just read its state. The list from PaletteFormats supplies the chooser's
 * filters and also the format of an export whose path does not tell it.
 */
#include "windows/commands/InterchangeCommands.h"
#include "document/Document.h"

#include "document/formats/DocumentFiles.h"
#include "document/formats/DocumentPictureFile.h"
#include "document/formats/PaletteInterchange.h"
#include "toolkit/FileChooser.h"
#include "toolkit/MessageBox.h"
#include "windows/commands/DocumentLoading.h"
#include "windows/context/EditorContext.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <functional>

namespace tintory {

namespace {

// The extension follows the star directly, so it has to bring its own dot: "Example" and ".abc"
// give "Example (*.abc)".
QString FormatFilter(const PaletteFormatInfo& info) {
    return QString("%1 (*%2)").arg(info.description, info.extension);
}

// One filter for each format, in the order of PaletteFormats. ExportPaletteCommand uses the chosen
// filter's position as an index into that list, so adding or reordering filters here would export
// the wrong format.
QStringList ExportFilters() {
    QStringList filters;
    for (const PaletteFormatInfo& info : PaletteFormats())
        filters << FormatFilter(info);
    return filters;
}

// The combined entry at the front shifts the positions against PaletteFormats, which does no harm
// because the import ignores the chosen filter.
QStringList ImportFilters() {
    QStringList patterns;
    for (const PaletteFormatInfo& info : PaletteFormats())
        patterns << QString("*") + info.extension;
    // The content tells the format, so a palette under any name can be chosen.
    return QStringList{"Palettes (" + patterns.join(' ') + ")"} + ExportFilters() +
           QStringList{"All files (*)"};
}

void ImportPaletteCommand(EditorContext& editor) {
    const GlobalModule& state = editor.document().state();
    const auto choice = ChooseFile(&editor.window(), {FileChooserMode::Read, "Import palette",
                                                      state.PaletteFolder, ImportFilters()});
    if (!choice)
        return;
    const PaletteRead read = ImportPalette(choice->path);
    if (!read.palette) {
        ReportFileError(&editor.window(), read.error);
        return;
    }
    // Reached only with a palette in hand, so a failed import leaves no step in the history. The
    // step replaces the palette alone; the colour map and the file names stay.
    editor.document().apply("Import palette",
                            [&](GlobalModule& document) { document.Palette = *read.palette; });
}

void ExportPaletteCommand(EditorContext& editor) {
    const GlobalModule& state = editor.document().state();
    const QStringList filters = ExportFilters();
    const auto choice = ChooseFile(
        &editor.window(), {FileChooserMode::Write, "Export palette", state.PaletteFolder, filters});
    if (!choice)
        return;
    std::optional<PaletteFormat> format = PaletteFormatOfPath(choice->path);
    // The path decides first, and the filter only when the path names no known format. The clamp
    // keeps the index in range: with three filters, -1 becomes 0 and 7 becomes 2. It relies on the
    // list not being empty.
    if (!format)
        format = PaletteFormats()
                     .at(size_t(std::clamp(choice->filter, 0, int(filters.size()) - 1)))
                     .format;
    // The format is set by now on either route. Any answer but Yes, closing the box included,
    // leaves before anything is written.
    if (ExportReplacesGamePalette(choice->path, *format) &&
        ShowMessage(&editor.window(), {ReplaceGamePaletteQuestion(choice->path, *format),
                                       "Export palette", MessageButtons::YesNo}) !=
            MessageAnswer::Yes)
        return;
    const ExportResult result = ExportPalette(choice->path, state.Palette, format);
    // An error takes precedence, so the warning about clipped channels appears only for an export
    // that succeeded.
    if (result.error)
        ReportFileError(&editor.window(), *result.error);
    else if (result.clippedChannels > 0)
        ShowMessage(&editor.window(),
                    {ClippedChannelsWarning(result.clippedChannels, *format), "Export palette"});
}

void ExportPictureCommand(EditorContext& editor) {
    const GlobalModule& state = editor.document().state();
    // completeBaseName drops only the last suffix, so "A.B.PAL" proposes "A.B.png" in the
    // palette's folder.
    const QString proposed =
        JoinPath(state.PaletteFolder, QFileInfo(state.PaletteFileName).completeBaseName() + ".png");
    const auto choice =
        ChooseFile(&editor.window(),
                   {FileChooserMode::Write, "Export picture", proposed, {"PNG picture (*.png)"}});
    if (!choice)
        return;
    if (FileError failure = WriteDocumentPicture(choice->path, state.Palette, state.ColorMap, 1))
        ReportFileError(&editor.window(), *failure);
}

} // namespace

// The handlers keep a reference to the editor, which must outlive the menu entries.
void AddInterchangeCommands(EditorContext& editor) {
    OnMenuEntry(editor, editor.actions().importPalette, [&] { ImportPaletteCommand(editor); });
    OnMenuEntry(editor, editor.actions().exportPalette, [&] { ExportPaletteCommand(editor); });
    OnMenuEntry(editor, editor.actions().exportPicture, [&] { ExportPictureCommand(editor); });
}

} // namespace tintory
