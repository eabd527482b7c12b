// tintory-cli import: a palette from a paint program's file, written as a
// Dark Forces palette file.

#include "cli/CliFiles.h"
#include "cli/CliParsing.h"
#include "cli/Commands.h"
#include "cli/OutputOverInput.h"
#include "document/formats/PaletteInterchange.h"

namespace tintory::cli {

// The checks run from cheap to costly: the options, then the two paths against each other, then
// the content of FILE. Writing comes last, so an import that fails leaves an existing OUT.PAL as
// it was.
int RunImport(const QStringList& arguments, CliIo& io) {
    const QString command = "import";
    // These names and the lookup by index further down both come from ImportFormats(), so position
    // i must mean the same format in both.
    const QStringList formatNames = PaletteFormatNames(ImportFormats());
    QCommandLineParser parser;
    const QList<FileArgument> files = {
        {"FILE", "The palette to import: JASC-PAL, GIMP, Adobe colour table, PNG or a game "
                 "palette file, whatever its name."}};
    parser.setApplicationDescription(
        "Read the palette in FILE and write it as the palette file OUT.PAL. FILE's content "
        "names its format, not its extension: a first line \"JASC-PAL\" a JASC-PAL palette, "
        "\"GIMP Palette\" a GIMP palette, the PNG signature a picture (an indexed PNG gives "
        "its colour table, any other picture its distinct colours in reading order, at most "
        "256), 772 bytes an Adobe colour table with a number of colours, and 768 bytes a game "
        "palette file when no byte is above 63 (copied byte for byte), else an Adobe colour "
        "table. Each 8-bit channel keeps its six high bits; a file of fewer than 256 colours "
        "fills the rest of the palette with black.");
    const QCommandLineOption output =
        AddOutputOption(parser, "OUT.PAL", "The palette file to write (required).");
    const QCommandLineOption format(
        "format",
        "The format of FILE: jasc, gpl, act, png or pal (a game palette file); then only that "
        "format is tried. Default: by FILE's content.",
        formatNames.join('|'));
    parser.addOption(format);
    if (auto stop = ParseCommandWithOutput(parser, command, arguments, files, output, io))
        return *stop;

    // Left empty without --format, which leaves ImportPalette to choose the format by content.
    std::optional<PaletteFormat> chosen;
    if (parser.isSet(format)) {
        QString error;
        const auto index = ParseChoice("format", parser.value(format), formatNames, error);
        if (!index)
            return UsageError(command, error, io);
        chosen = ImportFormats()[*index].format;
    }
    const QString input = parser.positionalArguments()[0];
    // This has to be asked separately, because RefuseOutputOverInput passes over "-" and would let
    // it through.
    if (auto refused = RefuseStandardStream(command, input, io))
        return *refused;
    // The input counts as a paint program's palette whatever it holds, so its kind never equals
    // the output's. Importing X.PAL onto X.PAL is therefore refused, even when it already is a
    // game palette.
    if (auto refused = RefuseOutputOverInput(command, {{input, FileKind::PaintProgramPalette}},
                                             {{parser.value(output), FileKind::Palette}}, io))
        return *refused;
    const PaletteRead imported = ImportPalette(input, chosen);
    if (!imported.palette)
        return FileFailure(command, imported.error, io);
    return WriteOutput(command, OutputOf(parser, output), KindOfFile::GamePalette,
                       PaletteFileBytes(*imported.palette), io);
}

} // namespace tintory::cli
