// tintory-cli export: a Dark Forces palette file written for paint programs.

#include "cli/CliFiles.h"
#include "cli/CliParsing.h"
#include "cli/Commands.h"
#include "cli/OutputKinds.h"
#include "cli/OutputOverInput.h"
#include "document/formats/PaletteInterchange.h"

namespace tintory::cli {

namespace {

// Translates the chosen format into the kind that CheckOutputKind compares with the output path.
// The switch has no default, so a compiler that warns of unhandled enumerators points here when a
// format is added. Game leaves the switch and shares the final return, which also gives a value
// outside the enumerators a result.
KindOfFile KindOfExport(PaletteFormat format) {
    switch (format) {
    case PaletteFormat::Jasc:
        return KindOfFile::JascPalette;
    case PaletteFormat::Gimp:
        return KindOfFile::GimpPalette;
    case PaletteFormat::Act:
        return KindOfFile::AdobeColorTable;
    case PaletteFormat::Png:
        return KindOfFile::PngPicture;
    case PaletteFormat::Game:
        break;
    }
    return KindOfFile::GamePalette;
}

} // namespace

// Settles the output path, then the format, then whether the output may be written, and calls
// ExportPalette only after all of these have passed. Each refusal before that call therefore
// leaves the output as it was. Messages about a replaced entry or clipped channels wait until the
// write has succeeded.
int RunExport(const QStringList& arguments, CliIo& io) {
    const QString command = "export";
    const QStringList formatNames = PaletteFormatNames(PaletteFormats());
    QCommandLineParser parser;
    const QList<FileArgument> files = {{"PALETTE", "The palette file to read (.PAL)."}};
    parser.setApplicationDescription(
        "Write the palette file PALETTE as FILE for a paint program: jasc a JASC-PAL palette, "
        "gpl a GIMP palette, act a 772-byte Adobe colour table (its 768-byte table, the number of "
        "colours and no transparent index, so that no dark palette is taken for a game palette), "
        "png an indexed PNG picture "
        "whose colour table is the palette, drawn as a 16 x 16 grid of swatches. Each 6-bit "
        "value x becomes the 8-bit channel (x << 2) | (x >> 4), so 63 becomes 255 and "
        "importing the file gives back every byte 0..63 of PALETTE. A byte above 63, which no "
        "8-bit channel can hold, is written as 255 with a warning on stderr. No format is written "
        "over a game palette file (768 bytes, none above 63) unless --force is given, and none "
        "over PALETTE itself.");
    const QCommandLineOption output =
        AddOutputOption(parser, "FILE", "The file to write (required).");
    const QCommandLineOption format(
        "format", "The format of FILE. Default: by FILE's extension (.pal, .gpl, .act, .png).",
        formatNames.join('|'));
    parser.addOption(format);
    if (auto stop = ParseCommandWithOutput(parser, command, arguments, files, output, io))
        return *stop;

    const QString path = parser.value(output);
    if (auto refused = RefuseStandardStream(command, path, io))
        return *refused;
    // The extension gives the first guess and --format overrules it, so `-o shades.pal --format
    // gpl` writes a GIMP palette under a .pal name. An extension that names no format leaves this
    // empty, which is an error only when --format is absent too.
    std::optional<PaletteFormat> chosen = PaletteFormatOfPath(path);
    if (parser.isSet(format)) {
        QString error;
        const auto index = ParseChoice("format", parser.value(format), formatNames, error);
        if (!index)
            return UsageError(command, error, io);
        // ParseChoice returns a position in formatNames, which is used here to index
        // PaletteFormats(). The two lists must keep the same order, or a name would select another
        // format.
        chosen = PaletteFormats()[*index].format;
    }
    if (!chosen)
        return UsageError(
            command,
            QString("--format is required: the extension of '%1' names no format").arg(path), io);

    const QString input = parser.positionalArguments()[0];
    // This takes no force flag: --force does not lift the refusal to write over PALETTE itself.
    if (auto refused = RefuseOutputOverInput(command, {{input, FileKind::Palette}},
                                             {{path, FileKind::PaintProgramPalette}}, io))
        return *refused;
    const std::optional<Palette> palette = ReadPaletteInput(command, input, io);
    if (!palette)
        return kExitFileError;
    // Skipped with --force. The chosen format matters as well as the path, since the message names
    // what would replace the game palette.
    if (!ForceIsSet(parser) && ExportReplacesGamePalette(path, *chosen))
        return FileFailure(command,
                           QString("\"%1\" holds a game palette, which %2 would replace; "
                                   "nothing was written (--force writes it all the same).")
                               .arg(path, PaletteFormatDetails(*chosen).replacingName),
                           io);
    // Also told of --force. It either refuses with an exit status or may name an entry about to be
    // replaced, which is kept in `check` until the write is done.
    const OutputCheck check =
        CheckOutputKind(command, path, KindOfExport(*chosen), ForceIsSet(parser), io);
    if (check.refusal)
        return *check.refusal;
    const ExportResult result = ExportPalette(path, *palette, chosen);
    if (result.error)
        return FileFailure(command, *result.error, io);
    // Said only now, because a failed export returns above and has replaced nothing to report.
    if (check.replacing)
        SayReplacedEntry(command, *check.replacing, io);
    // Clipping loses data but does not fail the command: the file is written and the status stays
    // kExitOk, so stderr is the only place a caller learns of it.
    if (result.clippedChannels > 0) {
        io.err << "tintory-cli " << command
               << ": warning: " << ClippedChannelsWarning(result.clippedChannels, *chosen) << "\n";
        io.err.flush();
    }
    return kExitOk;
}

} // namespace tintory::cli
