// tintory-cli tone: the palette's Add tone, with the dialog's initial values as
// the defaults.

#include "cli/CliFiles.h"
#include "cli/CliParsing.h"
#include "cli/Commands.h"
#include "tools/color/AddTone.h"
#include "tools/color/SliderPanelColor.h"

namespace tintory::cli {

namespace {

// Turns the options into the settings of AddTone and applies them to a palette file. RunTone takes
// the limits and starting values from the row of the tool named "tone", parses all values before
// judging them, and leaves reading and writing to TransformPaletteFile, which is given the change
// as a function.
const QString kCommand = "tone";

// The mode words in the order of ToneMode; the dialog calls the blend "median".
const QStringList kModeNames = {"add", "subtract", "blend"};
// Indexed by the position ParseChoice finds in kModeNames, so both lists need the same length and
// order: "blend" is position 2 and gives Median.
constexpr ToneMode kModes[] = {ToneMode::Add, ToneMode::Subtract, ToneMode::Median};

} // namespace

int RunTone(const QStringList& arguments, CliIo& io) {
    QCommandLineParser parser;
    const QList<FileArgument> files = {{"PALETTE", "The palette file to read (.PAL)."}};
    parser.setApplicationDescription(
        "Add a tone colour to a range of palette entries, subtract it from them, or blend them "
        "towards it, and write the palette to OUT.PAL. Every mode keeps each channel to 0..255 "
        "(at most 63 in the file); entries outside the range are left as they are.");
    const QCommandLineOption output =
        AddOutputOption(parser, "OUT.PAL", "The palette file to write (required).");
    const QCommandLineOption mode(
        "mode",
        "add: each channel plus the tone; subtract: minus the tone; blend: each channel moved "
        "AMOUNT percent of the way to the tone. Default: blend.",
        "add|subtract|blend", "blend");
    const QCommandLineOption color = SliderColorOption("The tone");
    const ToolRow& tool = Tool("tone");
    // The same setting serves here and in ParseWholeSetting below, so the help and the check
    // cannot name different limits.
    const QCommandLineOption amount = WholeSettingOption(
        tool.setting("amount"), "The weight of the tone in percent, %1..%2, for blend.", "A");
    const QCommandLineOption range = EntryRangeOption(tool.initialRange);
    parser.addOptions({mode, color, amount, range});
    if (auto stop = ParseCommandWithOutput(parser, kCommand, arguments, files, output, io))
        return *stop;

    // Each refusal leaves its text in `error`; one of them is shown.
    QString error;
    // Without --mode the parser gives the default "blend", so no isSet test is needed.
    const auto modeIndex = ParseChoice("mode", parser.value(mode), kModeNames, error);
    const auto tone = ParseSliderColor("color", parser.value(color), error);
    const auto weight = ParseWholeSetting(tool.setting("amount"), parser.value(amount), error);
    const auto entries = ParseEntryRange("range", parser.value(range), error);
    if (!modeIndex || !tone || !weight || !entries)
        return UsageError(kCommand, error, io);
    // A range that reaches no entry is no error: the note goes to the error stream and the output
    // is still written.
    if (entries->empty())
        io.err << "tintory-cli tone: note: --range " << parser.value(range)
               << " reaches no palette entry; the palette is written unchanged\n";

    const ToneColor toneColor = SliderPanelColor(*tone);
    // The function holds references to the locals above, so it may be called only while this call
    // lasts.
    return TransformPaletteFile(
        kCommand, parser.positionalArguments()[0], OutputOf(parser, output),
        [&](Palette& palette) {
            // The weight is passed in every mode, though the help offers it for blend alone.
            AddTone(palette, {kModes[*modeIndex], double(entries->first), double(entries->last),
                              toneColor, *weight});
        },
        io);
}

} // namespace tintory::cli
