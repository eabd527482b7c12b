#include "windows/commands/InterchangeCommands.h"
#include "document/Document.h"

#include "document/formats/DocumentFiles.h"
#include "document/formats/DocumentPictureFile.h"
#include "document/formats/PaletteInterchange.h"
#include "toolkit/FileChooser.h"
#include "toolkit/MessageBox.h"
#include "windows/Main.h"
#include "windows/commands/DocumentLoading.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <functional>

namespace tintory {

namespace {

QString FormatFilter(const PaletteFormatInfo& info) {
    return QString("%1 (*%2)").arg(info.description, info.extension);
}

QStringList ExportFilters() {
    QStringList filters;
    for (const PaletteFormatInfo& info : PaletteFormats())
        filters << FormatFilter(info);
    return filters;
}

QStringList ImportFilters() {
    QStringList patterns;
    for (const PaletteFormatInfo& info : PaletteFormats())
        patterns << QString("*") + info.extension;
    // The content tells the format, so a palette under any name can be chosen.
    return QStringList{"Palettes (" + patterns.join(' ') + ")"} + ExportFilters() +
           QStringList{"All files (*)"};
}

void ImportPaletteCommand(Main& main, GlobalModule& state) {
    const auto choice = ChooseFile(
        &main, {FileChooserMode::Read, "Import palette", state.PaletteFolder, ImportFilters()});
    if (!choice)
        return;
    const PaletteRead read = ImportPalette(choice->path);
    if (!read.palette) {
        ReportFileError(&main, read.error);
        return;
    }
    main.document().apply("Import palette",
                          [&](GlobalModule& document) { document.Palette = *read.palette; });
}

void ExportPaletteCommand(Main& main, const GlobalModule& state) {
    const QStringList filters = ExportFilters();
    const auto choice =
        ChooseFile(&main, {FileChooserMode::Write, "Export palette", state.PaletteFolder, filters});
    if (!choice)
        return;
    std::optional<PaletteFormat> format = PaletteFormatOfPath(choice->path);
    if (!format)
        format = PaletteFormats()
                     .at(size_t(std::clamp(choice->filter, 0, int(filters.size()) - 1)))
                     .format;
    if (ExportReplacesGamePalette(choice->path, *format) &&
        ShowMessage(&main, {ReplaceGamePaletteQuestion(choice->path, *format), "Export palette",
                            MessageButtons::YesNo}) != MessageAnswer::Yes)
        return;
    const ExportResult result = ExportPalette(choice->path, state.Palette, format);
    if (result.error)
        ReportFileError(&main, *result.error);
    else if (result.clippedChannels > 0)
        ShowMessage(&main,
                    {ClippedChannelsWarning(result.clippedChannels, *format), "Export palette"});
}

void ExportPictureCommand(Main& main, const GlobalModule& state) {
    const QString proposed =
        JoinPath(state.PaletteFolder, QFileInfo(state.PaletteFileName).completeBaseName() + ".png");
    const auto choice = ChooseFile(
        &main, {FileChooserMode::Write, "Export picture", proposed, {"PNG picture (*.png)"}});
    if (!choice)
        return;
    if (FileError failure = WriteDocumentPicture(choice->path, state.Palette, state.ColorMap, 1))
        ReportFileError(&main, *failure);
}

} // namespace

void AddInterchangeCommands(Main& main, GlobalModule& state) {
    OnMenuEntry(main, main.actions().importPalette, [&] { ImportPaletteCommand(main, state); });
    OnMenuEntry(main, main.actions().exportPalette, [&] { ExportPaletteCommand(main, state); });
    OnMenuEntry(main, main.actions().exportPicture, [&] { ExportPictureCommand(main, state); });
}

} // namespace tintory
