// tintory-cli haze: distance haze, with the haze dialog's initial values as
// the defaults.

#include "cli/CliFiles.h"
#include "cli/CliParsing.h"
#include "cli/Commands.h"
#include "tools/color/DistanceHaze.h"
#include "tools/color/SliderPanelColor.h"

namespace tintory::cli {

namespace {

const QString kCommand = "haze";

} // namespace

// Settings are turned into values and checked before the palette or the colour map is handed on,
// so a bad value ends as a usage error with no output begun. The blending itself happens in the
// callback given to TransformColorMapFile, whose exit status becomes the command's.
int RunHaze(const QStringList& arguments, CliIo& io) {
    QCommandLineParser parser;
    const QList<FileArgument> files = {{"PALETTE", "The palette file to read (.PAL)."},
                                       {"COLORMAP", "The colour map file to haze (.CMP)."}};
    parser.setApplicationDescription(
        "Blend the colour map toward a haze colour, AMOUNT percent at light 0 and nothing at "
        "light 31, pointing each cell at the entry of 32..255 nearest to the blend, and write "
        "the colour map to OUT.CMP.");
    const QCommandLineOption output =
        AddOutputOption(parser, "OUT.CMP", "The colour map file to write (required).");
    const QCommandLineOption color = SliderColorOption("The haze colour");
    // The same setting builds the option here and checks its value below, so the range shown in
    // the help and the range accepted stay in step.
    const WholeSetting& amountSetting = Tool("haze").setting("amount");
    const QCommandLineOption amount =
        WholeSettingOption(amountSetting, "The haze at light 0 in percent, %1..%2.", "A");
    const QCommandLineOption colors = ColumnRangeOption(
        "The colour map columns to haze, both ends included, as whole numbers; the part outside "
        "0..255 is passed over, as in the dialog. Default: 0-255.",
        "0-255");
    const QCommandLineOption includeLow(
        "include-low", "Haze columns 0..31 (the luminescent and engine-fixed colours) too.");
    const QCommandLineOption skipZeroLight("skip-zero-light", "Leave light 0 as it is.");
    parser.addOptions({color, amount, colors, includeLow, skipZeroLight});
    if (auto stop = ParseCommandWithOutput(parser, kCommand, arguments, files, output, io))
        return *stop;

    QString error;
    const auto haze = ParseSliderColor("color", parser.value(color), error);
    const auto percent = ParseWholeSetting(amountSetting, parser.value(amount), error);
    const auto columns = ParseEntryRange("range", parser.value(colors), error);
    // Past this check all three optionals hold a value, which the dereferences below rely on.
    if (!haze || !percent || !columns)
        return UsageError(kCommand, error, io);
    // An empty range is valid input, not an error: the note goes to stderr and the command still
    // goes on to write the output.
    if (columns->empty())
        io.err << "tintory-cli haze: note: --range " << parser.value(colors)
               << " reaches no colour; the colour map is written unchanged\n";

    HazeParameters parameters;
    parameters.firstColor = columns->first;
    parameters.lastColor = columns->last;
    parameters.amount = *percent;
    parameters.hazeColor = SliderPanelColor(*haze);
    // The option includes while the parameter ignores, hence the negation: without --include-low,
    // ignoreLowColors is true.
    parameters.ignoreLowColors = !parser.isSet(includeLow);
    parameters.skipZeroLight = parser.isSet(skipZeroLight);
    const QStringList inputs = parser.positionalArguments();
    return TransformColorMapFile(
        kCommand, inputs[0], inputs[1], OutputOf(parser, output),
        [&](const Palette& palette, ColorMap& colorMap) {
            // The colour map is changed in place through the reference, while the palette is only
            // read.
            AddDistanceHaze(palette, colorMap, parameters);
            return kExitOk;
        },
        io);
}

} // namespace tintory::cli
