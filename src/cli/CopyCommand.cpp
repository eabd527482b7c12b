// tintory-cli copy: loads a pair with the editor's own reader and writes it
// with the editor's own writer under new names.

#include "cli/CliFiles.h"
#include "cli/CliParsing.h"
#include "cli/Commands.h"
#include "document/DocumentState.h"
#include "document/formats/DocumentFiles.h"

namespace tintory::cli {

int RunCopy(const QStringList& arguments, CliIo& io) {
    QCommandLineParser parser;
    const QList<FileArgument> files = {{"PALETTE", "The palette file to read (.PAL)."},
                                       {"COLORMAP", "The colour map file to read (.CMP)."},
                                       {"OUT_PALETTE", "The palette file to write."},
                                       {"OUT_COLORMAP", "The colour map file to write."}};
    parser.setApplicationDescription(
        "Load PALETTE and COLORMAP as the editor opens them and save them as OUT_PALETTE and "
        "OUT_COLORMAP as the editor saves them (palette bytes rounded to quarters, the colour "
        "map's 128-byte tail kept).");
    if (auto stop = ParseCommandArguments(parser, "copy", arguments, files, io))
        return *stop;
    const QStringList paths = parser.positionalArguments();

    GlobalModule state;
    ResetDocument(state);
    const SplitResult palette = SplitPath(paths[0]);
    const SplitResult colorMap = SplitPath(paths[1]);
    if (FileError error = LoadDocument(state, palette.folder, palette.fileName, colorMap.folder,
                                       colorMap.fileName))
        return FileFailure("copy", *error, io);
    const SplitResult outPalette = SplitPath(paths[2]);
    const SplitResult outColorMap = SplitPath(paths[3]);
    state.PaletteFolder = outPalette.folder;
    state.PaletteFileName = outPalette.fileName;
    state.ColorMapFolder = outColorMap.folder;
    state.ColorMapFileName = outColorMap.fileName;
    // Each file that could not be written is a line of its own.
    const SaveResult saved = SaveDocument(state);
    for (const QString& error : saved.errors())
        FileFailure("copy", error, io);
    return saved.ok() ? kExitOk : kExitFileError;
}

} // namespace tintory::cli
