// tintory-cli import: a palette from a paint program's file, written as a
// Dark Forces palette file.

#include "cli/CliFiles.h"
#include "cli/CliParsing.h"
#include "cli/Commands.h"
#include "document/formats/PaletteInterchange.h"

namespace tintory::cli {

int RunImport(const QStringList& arguments, CliIo& io) {
    const QString command = "import";
    QCommandLineParser parser;
    const QList<FileArgument> files = {
        {"FILE", "The palette to import (.pal, .gpl, .act or .png)."}};
    parser.setApplicationDescription(
        "Read the palette in FILE and write it as the palette file OUT.PAL. FILE's extension "
        "names its format: .pal a JASC-PAL palette, .gpl a GIMP palette, .act an Adobe colour "
        "table (768 bytes, or 772 with a number of colours), .png a picture (an indexed PNG "
        "gives its colour table, any other picture its distinct colours in reading order, at "
        "most 256). Each 8-bit channel keeps its six high bits; a file of fewer than 256 "
        "colours fills the rest of the palette with black.");
    const QCommandLineOption output =
        AddOutputOption(parser, "OUT.PAL", "The palette file to write (required).");
    if (auto stop = ParseCommandWithOutput(parser, command, arguments, files, output, io))
        return *stop;

    const PaletteRead imported = ImportPalette(parser.positionalArguments()[0]);
    if (!imported.palette)
        return FileFailure(command, imported.error, io);
    if (FileError error = WritePaletteFile(parser.value(output), *imported.palette))
        return FileFailure(command, *error, io);
    return kExitOk;
}

} // namespace tintory::cli
