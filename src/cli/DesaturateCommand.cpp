// tintory-cli desaturate: every palette entry to the grey of its channels' mean.

#include "cli/CliFiles.h"
#include "cli/CliParsing.h"
#include "cli/Commands.h"
#include "tools/color/DesaturatePalette.h"

namespace tintory::cli {

int RunDesaturate(const QStringList& arguments, CliIo& io) {
    const QString command = "desaturate";
    QCommandLineParser parser;
    const QList<FileArgument> files = {{"PALETTE", "The palette file to read (.PAL)."}};
    parser.setApplicationDescription(
        "Turn every palette entry, the special colours 0..31 included, into the grey of the "
        "plain mean of its red, green and blue, and write the palette to OUT.PAL.");
    const QCommandLineOption output =
        AddOutputOption(parser, "OUT.PAL", "The palette file to write (required).");
    if (auto stop = ParseCommandWithOutput(parser, command, arguments, files, output, io))
        return *stop;
    return TransformPaletteFile(command, parser.positionalArguments()[0], parser.value(output),
                                DesaturatePalette, io);
}

} // namespace tintory::cli
