// tintory-cli NAME PALETTE --range A-B -o OUT.PAL for every registered tool
// of a range of palette entries alone (ToolRow::rangeTool): the range its
// form starts with as the default, the palette written under a new name.

#include "cli/CliFiles.h"
#include "cli/CliParsing.h"
#include "cli/Commands.h"

namespace tintory::cli {

int RunRangeTool(const ToolRow& tool, const QStringList& arguments, CliIo& io) {
    const QString command = tool.name;
    QCommandLineParser parser;
    const QList<FileArgument> files = {{"PALETTE", "The palette file to read (.PAL)."}};
    parser.setApplicationDescription(tool.description);
    const QCommandLineOption output =
        AddOutputOption(parser, "OUT.PAL", "The palette file to write (required).");
    const QCommandLineOption range = EntryRangeOption(tool.initialRange);
    parser.addOption(range);
    if (auto stop = ParseCommandWithOutput(parser, command, arguments, files, output, io))
        return *stop;

    QString error;
    const auto entries = ParseEntryRange("range", parser.value(range), error);
    if (!entries)
        return UsageError(command, error, io);
    if (entries->empty())
        io.err << "tintory-cli " << command << ": note: --range " << parser.value(range)
               << " reaches no palette entry; the palette is written unchanged\n";
    return TransformPaletteFile(
        command, parser.positionalArguments()[0], OutputOf(parser, output),
        [&](Palette& palette) { tool.rangeTool(palette, *entries); }, io);
}

} // namespace tintory::cli
