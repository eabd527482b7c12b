#include "cli/CliFiles.h"

#include "cli/OutputOverInput.h"
#include "document/formats/ArchivePaths.h"
#include "document/formats/DocumentFiles.h"
#include "document/model/DocumentState.h"

namespace tintory::cli {

int FileFailure(const QString& command, const QString& message, CliIo& io) {
    io.err << "tintory-cli " << command << ": " << message << "\n";
    io.err.flush();
    return kExitFileError;
}

std::optional<int> RefuseEntryOfMissingArchive(const QString& command, const QString& path,
                                               CliIo& io) {
    const PathMeaning meaning = MeaningOfPath(path);
    if (meaning.kind != PathMeaning::Kind::MissingArchive)
        return std::nullopt;
    return FileFailure(command,
                       QString("Cannot write \"%1\": %2; make it first with tintory-cli gob "
                               "create, or name a loose file.")
                           .arg(path, meaning.problem()),
                       io);
}

std::optional<Palette> ReadPaletteInput(const QString& command, const QString& path, CliIo& io) {
    PaletteRead read = ReadPaletteFile(path);
    if (!read.palette)
        FileFailure(command, read.error, io);
    return read.palette;
}

std::optional<ColorMap> ReadColorMapInput(const QString& command, const QString& path, CliIo& io) {
    ColorMapRead read = ReadColorMapFile(path);
    if (!read.colorMap)
        FileFailure(command, read.error, io);
    return read.colorMap;
}

int TransformPaletteFile(const QString& command, const QString& input, const QString& output,
                         const std::function<void(Palette&)>& change, CliIo& io) {
    if (auto refused = RefuseOutputOverInput(command, {{input, FileKind::Palette}},
                                             {{output, FileKind::Palette}}, io))
        return *refused;
    std::optional<Palette> palette = ReadPaletteInput(command, input, io);
    if (!palette)
        return kExitFileError;
    change(*palette);
    if (FileError error = WritePaletteFile(output, *palette))
        return FileFailure(command, *error, io);
    return kExitOk;
}

int TransformColorMapFile(const QString& command, const QString& palettePath,
                          const QString& colorMapPath, const QString& output,
                          const std::function<int(const Palette&, ColorMap&)>& change, CliIo& io) {
    if (auto refused = RefuseOutputOverInput(
            command, {{palettePath, FileKind::Palette}, {colorMapPath, FileKind::ColorMap}},
            {{output, FileKind::ColorMap}}, io))
        return *refused;
    std::optional<Palette> palette = ReadPaletteInput(command, palettePath, io);
    if (!palette)
        return kExitFileError;
    ColorMapRead colorMap{ColorMap{}, std::nullopt, QString()};
    if (!colorMapPath.isEmpty()) {
        colorMap = ReadColorMapFile(colorMapPath);
        if (!colorMap.colorMap)
            return FileFailure(command, colorMap.error, io);
    }
    if (const int status = change(*palette, *colorMap.colorMap); status != kExitOk)
        return status;
    if (FileError error = WriteColorMapFile(output, *colorMap.colorMap, colorMap.tail))
        return FileFailure(command, *error, io);
    return kExitOk;
}

std::optional<GlobalModule> LoadDocumentPair(const QString& command, const QString& palettePath,
                                             const QString& colorMapPath, CliIo& io) {
    GlobalModule state;
    ResetDocument(state);
    const SplitResult palette = SplitPath(palettePath);
    const SplitResult colorMap = SplitPath(colorMapPath);
    if (FileError error = LoadDocument(state, palette.folder, palette.fileName, colorMap.folder,
                                       colorMap.fileName)) {
        FileFailure(command, *error, io);
        return std::nullopt;
    }
    return state;
}

int TransformDocumentPair(const QString& command, const QStringList& paths,
                          const std::function<void(GlobalModule&)>& change, CliIo& io) {
    for (const QString& output : paths.mid(2))
        if (auto refused = RefuseEntryOfMissingArchive(command, output, io))
            return *refused;
    if (auto refused = RefuseOutputOverInput(
            command, {{paths[0], FileKind::Palette}, {paths[1], FileKind::ColorMap}},
            {{paths[2], FileKind::Palette}, {paths[3], FileKind::ColorMap}}, io))
        return *refused;
    std::optional<GlobalModule> loaded = LoadDocumentPair(command, paths[0], paths[1], io);
    if (!loaded)
        return kExitFileError;
    GlobalModule& state = *loaded;
    change(state);
    const SplitResult outPalette = SplitPath(paths[2]);
    const SplitResult outColorMap = SplitPath(paths[3]);
    state.PaletteFolder = outPalette.folder;
    state.PaletteFileName = outPalette.fileName;
    state.ColorMapFolder = outColorMap.folder;
    state.ColorMapFileName = outColorMap.fileName;
    const SaveResult saved = SaveDocument(state);
    for (const QString& error : saved.errors())
        FileFailure(command, error, io);
    return saved.ok() ? kExitOk : kExitFileError;
}

} // namespace tintory::cli
