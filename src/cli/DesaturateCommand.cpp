// tintory-cli desaturate: a range of palette entries towards the grey of their
// channels' mean, with the Desaturate dialog's initial values as the defaults.

#include "cli/CliFiles.h"
#include "cli/CliParsing.h"
#include "cli/Commands.h"
#include "tools/color/DesaturatePalette.h"

namespace tintory::cli {

namespace {

const QString kCommand = "desaturate";

} // namespace

// Takes its defaults and bounds from the tool's registry row, so the help, the parsing and the
// tool agree on them. Both options are checked before the palette file is handed on, so a usage
// error writes nothing.
int RunDesaturate(const QStringList& arguments, CliIo& io) {
    QCommandLineParser parser;
    const QList<FileArgument> files = {{"PALETTE", "The palette file to read (.PAL)."}};
    parser.setApplicationDescription(
        "Move each palette entry of a range N percent of the way to the grey of the plain "
        "mean of its red, green and blue, and write the palette to OUT.PAL. By default entries "
        "32..255 become that grey and the special colours 0..31 are left alone; --range 0-255 "
        "--amount 100 turns every entry grey, as desaturate did before it took a range.");
    const QCommandLineOption output =
        AddOutputOption(parser, "OUT.PAL", "The palette file to write (required).");
    const ToolRow& tool = Tool("desaturate");
    const QCommandLineOption range = EntryRangeOption(tool.initialRange);
    // The %1 and %2 are filled in by WholeSettingOption from the same setting that
    // ParseWholeSetting checks against below.
    const QCommandLineOption amount = WholeSettingOption(
        tool.setting("amount"),
        "How far each channel goes to the grey in percent, %1..%2; 100 makes the entries grey.",
        "N");
    parser.addOptions({range, amount});
    if (auto stop = ParseCommandWithOutput(parser, kCommand, arguments, files, output, io))
        return *stop;

    QString error;
    const auto entries = ParseEntryRange("range", parser.value(range), error);
    const auto weight = ParseWholeSetting(tool.setting("amount"), parser.value(amount), error);
    // Both values are parsed first, so this one test covers a refusal of either; past it both
    // optionals may be dereferenced.
    if (!entries || !weight)
        return UsageError(kCommand, error, io);
    // A range can be well formed and still reach no entry. That is a note and not an error: the
    // output is still written, so a script finds the file it asked for.
    if (entries->empty())
        io.err << "tintory-cli desaturate: note: --range " << parser.value(range)
               << " reaches no palette entry; the palette is written unchanged\n";

    const DesaturateParameters parameters{entries->first, entries->last, *weight};
    // Index 0 exists because ParseCommandWithOutput has already refused a missing PALETTE.
    return TransformPaletteFile(
        kCommand, parser.positionalArguments()[0], OutputOf(parser, output),
        [&](Palette& palette) { DesaturatePalette(palette, parameters); }, io);
}

} // namespace tintory::cli
