// tintory-cli filter: the zero-light filter, with the filter dialog's initial
// values as the defaults.

#include "cli/CliFiles.h"
#include "cli/CliParsing.h"
#include "cli/Commands.h"
#include "tools/color/SliderPanelColor.h"
#include "tools/color/ZeroLightFilter.h"

namespace tintory::cli {

namespace {

const QString kCommand = "filter";

} // namespace

// Reads the palette only to choose the nearest entries; the file written is the colour map. The
// options are turned into one FilterParameters before either input is handed to
// TransformColorMapFile, so a usage error is reported without any output being written.
int RunFilter(const QStringList& arguments, CliIo& io) {
    QCommandLineParser parser;
    const QList<FileArgument> files = {{"PALETTE", "The palette file to read (.PAL)."},
                                       {"COLORMAP", "The colour map file to filter (.CMP)."}};
    parser.setApplicationDescription(
        "Rewrite light 0 of the colour map: each chosen colour points at the entry of 32..255 "
        "nearest to its own palette entry multiplied by the filter colour (channel by channel, "
        "each product divided by 256), and write the colour map to OUT.CMP. Lights 1..31 are "
        "not touched.");
    const QCommandLineOption output =
        AddOutputOption(parser, "OUT.CMP", "The colour map file to write (required).");
    // Left at its default of 0,0,0 the filter makes every product zero, so each filtered colour
    // points at the entry nearest black.
    const QCommandLineOption color = SliderColorOption("The filter colour");
    const QCommandLineOption absolute(
        "absolute", "Multiply the filter by each entry's brightest channel instead of channel by "
                    "channel, so that every colour becomes a shade of the filter colour.");
    const QCommandLineOption colors = ColumnRangeOption(
        "The colours to filter, both ends included, as whole numbers; the part outside 0..255 "
        "is passed over, as in the dialog. Default: 0-255.",
        "0-255");
    const QCommandLineOption includeLow(
        "include-low", "Filter colours 0..31 (the luminescent and engine-fixed colours) too.");
    parser.addOptions({color, absolute, colors, includeLow});
    if (auto stop = ParseCommandWithOutput(parser, kCommand, arguments, files, output, io))
        return *stop;

    QString error;
    const auto filter = ParseSliderColor("color", parser.value(color), error);
    const auto entries = ParseEntryRange("range", parser.value(colors), error);
    // Either refusal ends the command here, so the two optionals can be dereferenced from now on.
    if (!filter || !entries)
        return UsageError(kCommand, error, io);
    // Only a note: the command goes on and writes the colour map, because a range outside the
    // colours is accepted as in the dialog.
    if (entries->empty())
        io.err << "tintory-cli filter: note: --range " << parser.value(colors)
               << " reaches no colour; the colour map is written unchanged\n";

    FilterParameters parameters;
    parameters.firstColor = entries->first;
    parameters.lastColor = entries->last;
    // ParseSliderColor yields three slider values of 0..63; SliderPanelColor converts them to the
    // colour the filter works with.
    parameters.filterColor = SliderPanelColor(*filter);
    parameters.absolute = parser.isSet(absolute);
    // The option and the field have opposite senses. Without --include-low the low colours are
    // passed over even when the range names them: --range 0-40 then changes 32..40 only.
    parameters.ignoreLowColors = !parser.isSet(includeLow);
    const QStringList inputs = parser.positionalArguments();
    // The inputs follow the order of `files`: the palette is 0 and the colour map 1. Both exist,
    // since a missing one was refused while parsing.
    return TransformColorMapFile(
        kCommand, inputs[0], inputs[1], OutputOf(parser, output),
        [&](const Palette& palette, ColorMap& colorMap) {
            ApplyZeroLightFilter(palette, colorMap, parameters);
            // The step must report an exit status; the filter itself gives no failure to pass on.
            return kExitOk;
        },
        io);
}

} // namespace tintory::cli
