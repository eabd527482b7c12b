/*
 * Carries a command's data from its input files through a change to its output file, turning each
 * outcome into an exit status. The readers print their own failure and return nothing, so a caller
 * only has to return kExitFileError. The transforming functions share one order: refuse outputs
 * that clash with inputs, read, let the callback change the copy in memory, and write last. Single
 * files go out through WriteOutput, while a palette and colour map pair goes through a document
 * state that is loaded, redirected to the output paths and saved.
 */
#include "cli/CliFiles.h"

#include "cli/CliParsing.h"
#include "cli/OutputKinds.h"
#include "cli/OutputOverInput.h"
#include "cli/StandardStreams.h"
#include "document/archive/ArchivePaths.h"
#include "document/archive/EntryNames.h"
#include "document/formats/DocumentFiles.h"
#include "document/formats/DocumentPictureFile.h"
#include "document/model/DocumentState.h"

namespace tintory::cli {

// Written to stderr so that the note does not mix with the results a command prints on stdout.
void NoteArchivesWithoutArt(const QString& command, const IndexedArtRead& art, CliIo& io) {
    for (const QString& archive : art.archivesWithoutArt)
        io.err << "tintory-cli " << command << ": note: \"" << ShownText(archive)
               << "\" holds no BM texture nor FME or WAX sprite\n";
    io.err.flush();
}

std::optional<int> RefuseStandardStream(const QString& command, const QString& path, CliIo& io) {
    if (!IsStandardStream(path))
        return std::nullopt;
    return UsageError(command,
                      "'-' names no file here, and this command reads and writes files only", io);
}

std::optional<Palette> ReadPaletteInput(const QString& command, const QString& path, CliIo& io) {
    QString error;
    // The same size is given for both limits, as a palette file has one exact length. The colour
    // map below has two, because its tail may be absent.
    const auto bytes =
        ReadGameInput(path, GameFileKind::Palette, kPaletteFileSize, kPaletteFileSize, error);
    if (!bytes)
        FileFailure(command, error, io);
    return bytes ? PaletteFromBytes(*bytes) : std::nullopt;
}

ColorMapRead ReadColorMapWithTail(const QString& command, const QString& path, CliIo& io) {
    QString error;
    const auto bytes =
        ReadGameInput(path, GameFileKind::ColorMap, kColorMapRowsSize, kColorMapFileSize, error);
    if (!bytes) {
        FileFailure(command, error, io);
        // Carries the error text along with the empty map, though it has already been printed; a
        // caller that prints it again would show it twice.
        return ColorMapRead{std::nullopt, std::nullopt, error};
    }
    return ColorMapFromBytes(*bytes);
}

std::optional<ColorMap> ReadColorMapInput(const QString& command, const QString& path, CliIo& io) {
    // Drops the tail, so this suits commands that only look at the cells. A command that writes
    // the map back needs ReadColorMapWithTail, or the file's own tail is lost.
    return ReadColorMapWithTail(command, path, io).colorMap;
}

OutputFile OutputOf(const QCommandLineParser& parser, const QCommandLineOption& output) {
    return OutputFile{parser.value(output), ForceIsSet(parser)};
}

int WriteOutput(const QString& command, const OutputFile& output, KindOfFile kind,
                const QByteArray& bytes, CliIo& io) {
    // Comes before anything is written. A refusal already is the exit status to return.
    const OutputCheck check = CheckOutputKind(command, output.path, kind, output.force, io);
    if (check.refusal)
        return *check.refusal;
    // The bytes may go to standard output as well, for "-". Flushing first keeps text still
    // buffered in io.out from landing after or inside them.
    io.out.flush();
    if (FileError error = WriteOutputBytes(output.path, bytes))
        return FileFailure(command, *error, io);
    // Said only once the write has succeeded, so a failed write does not claim a replaced entry.
    if (check.replacing)
        SayReplacedEntry(command, *check.replacing, io);
    return kExitOk;
}

int WritePicture(const QString& command, const OutputFile& output, const QImage& picture,
                 CliIo& io) {
    // The picture is encoded whole in memory first, so a failed encoding leaves an existing file
    // at the output path untouched.
    const std::optional<QByteArray> bytes = PngFileBytes(picture);
    if (!bytes)
        return FileFailure(
            command,
            QString("Cannot write \"%1\": the picture could not be encoded.").arg(output.path), io);
    return WriteOutput(command, output, KindOfFile::PngPicture, *bytes, io);
}

int TransformPaletteFile(const QString& command, const QString& input, const OutputFile& output,
                         const std::function<void(Palette&)>& change, CliIo& io) {
    // Refused before the read, so neither the callback nor the write runs when the output would
    // clash with the input.
    if (auto refused = RefuseOutputOverInput(command, {{input, FileKind::Palette}},
                                             {{output.path, FileKind::Palette}}, io))
        return *refused;
    std::optional<Palette> palette = ReadPaletteInput(command, input, io);
    if (!palette)
        return kExitFileError;
    change(*palette);
    return WriteOutput(command, output, KindOfFile::GamePalette, PaletteFileBytes(*palette), io);
}

int TransformColorMapFile(const QString& command, const QString& palettePath,
                          const QString& colorMapPath, const OutputFile& output,
                          const std::function<int(const Palette&, ColorMap&)>& change, CliIo& io) {
    if (auto refused = RefuseOutputOverInput(
            command, {{palettePath, FileKind::Palette}, {colorMapPath, FileKind::ColorMap}},
            {{output.path, FileKind::ColorMap}}, io))
        return *refused;
    std::optional<Palette> palette = ReadPaletteInput(command, palettePath, io);
    if (!palette)
        return kExitFileError;
    // Starts as a map of zero cells without a tail, which is what `change` gets when no colour map
    // path is given. A path given replaces both the cells and the tail.
    ColorMapRead colorMap{ColorMap{}, std::nullopt, QString()};
    if (!colorMapPath.isEmpty()) {
        colorMap = ReadColorMapWithTail(command, colorMapPath, io);
        if (!colorMap.colorMap)
            return kExitFileError;
    }
    // The callback's status is passed on as it is and nothing is printed here, so `change` has to
    // report its own reason for stopping.
    if (const int status = change(*palette, *colorMap.colorMap); status != kExitOk)
        return status;
    return WriteOutput(command, output, KindOfFile::ColorMap,
                       ColorMapFileBytes(*colorMap.colorMap, colorMap.tail), io);
}

std::optional<GlobalModule> LoadDocumentPair(const QString& command, const QString& palettePath,
                                             const QString& colorMapPath, CliIo& io) {
    GlobalModule state;
    // Gives the document its starting values before the load fills in the pair.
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

int TransformDocumentPair(const QString& command, const QStringList& paths, bool force,
                          const std::function<void(GlobalModule&)>& change, CliIo& io) {
    // `paths` must hold four names in this order: palette in, colour map in, palette out, colour
    // map out. They are indexed below without a check of the count.
    for (const QString& path : paths)
        if (auto refused = RefuseStandardStream(command, path, io))
            return *refused;
    // mid(2) takes just the two outputs; an input in a missing archive is left for the load to
    // report.
    for (const QString& output : paths.mid(2))
        if (auto refused = RefuseEntryOfMissingArchive(command, output, io))
            return *refused;
    if (auto refused = RefuseOutputOverInput(
            command, {{paths[0], FileKind::Palette}, {paths[1], FileKind::ColorMap}},
            {{paths[2], FileKind::Palette}, {paths[3], FileKind::ColorMap}}, io))
        return *refused;
    // Both outputs are checked before the load, so a refusal of the second cannot come after the
    // first was written. The result is kept for the message about replaced entries at the end.
    const std::optional<PairOutputChecks> checks = CheckPairOutputs(command, paths, force, io);
    if (!checks)
        return kExitFileError;
    std::optional<GlobalModule> loaded = LoadDocumentPair(command, paths[0], paths[1], io);
    if (!loaded)
        return kExitFileError;
    GlobalModule& state = *loaded;
    change(state);
    const SplitResult outPalette = SplitPath(paths[2]);
    const SplitResult outColorMap = SplitPath(paths[3]);
    // SaveDocument is given no paths, only the state, so the output names must be set in it first.
    // Left out, the state would still name the input files.
    state.PaletteFolder = outPalette.folder;
    state.PaletteFileName = outPalette.fileName;
    state.ColorMapFolder = outColorMap.folder;
    state.ColorMapFileName = outColorMap.fileName;
    const SaveResult saved = SaveDocument(state);
    for (const QString& error : saved.errors())
        FileFailure(command, error, io);
    // Replaced entries are named only when the whole save succeeded; after a partial failure just
    // the error lines appear.
    if (saved.ok())
        SayReplacedEntries(command, *checks, io);
    return saved.ok() ? kExitOk : kExitFileError;
}

} // namespace tintory::cli
