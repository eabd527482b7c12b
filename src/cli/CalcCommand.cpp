// tintory-cli calc: the colour map calculation by Tintory's curve or the
// engine's rule, with the calculation dialog's initial values as the defaults.

#include "cli/CliFiles.h"
#include "cli/CliParsing.h"
#include "cli/Commands.h"
#include "tools/color/ColorMapCalculation.h"
#include "tools/fields/RangeFields.h"

namespace tintory::cli {

namespace {

// Turns the arguments of one calc call into a CalculationParameters and applies it to a colour map
// file. Control runs one way: the options are declared, parsed, checked one by one and then
// against the chosen method, and a check that fails returns a usage error before
// TransformColorMapFile is called. That function gets the file names and a lambda holding the
// calculation, so this code opens no file itself. The one thing shared outside RunCalc is the
// constant command name that goes into its messages.
const QString kCommand = "calc";

} // namespace

// Returns the exit status of the command. The order matters: options must be added before the
// parser runs, and the range, gamma and method checks must pass before their optionals are
// dereferenced to fill the parameters.
int RunCalc(const QStringList& arguments, CliIo& io) {
    QCommandLineParser parser;
    const QList<FileArgument> files = {
        {"PALETTE", "The palette file to read (.PAL)."},
        {"COLORMAP", "The colour map to start from (.CMP); optional.", true}};
    parser.setApplicationDescription(
        "Calculate colour map cells from the palette and write the colour map to OUT.CMP: each "
        "chosen colour at each chosen light points at the palette entry nearest to the colour "
        "scaled by the light's brightness, (light / 31)^e with e = 2^(gamma / -50). With "
        "--method engine, the engine's rule instead: in the palette file's 6-bit values v, "
        "colour c at light l aims at (v * (l + 1)) >> 5 per channel and takes the entry nearest "
        "by squared distance, or the entry nearest to the target's grey when that distance is "
        "128 or more; colours 0..31 hold their own index. Cells outside the chosen colours and "
        "lights keep the values of COLORMAP, or 0 without one.");
    const QCommandLineOption output =
        AddOutputOption(parser, "OUT.CMP", "The colour map file to write (required).");
    const QCommandLineOption colors = ColumnRangeOption(
        "The colours (columns) to calculate, both ends included; ends outside 0..255 are taken "
        "as 0 or 255, as in the dialog. Default: 0-255.",
        "0-255");
    const QCommandLineOption lights(
        "lights",
        "The light levels (rows) to calculate, both ends included; ends outside 0..31 are taken "
        "as 0 or 31, and the first may not be above the last. Default: 0-31.",
        "A-B", "0-31");
    // The same bounds serve the option's help text here and the check of its value below, so the
    // range shown and the range accepted can't drift apart.
    const WholeSetting& gammaBounds = Tool("calc").setting("gamma");
    const QCommandLineOption gamma = WholeSettingOption(
        gammaBounds, "The gamma setting, %1..%2: %1 darkens the middle lights, %2 brightens them.",
        "S");
    const QCommandLineOption reverse(
        "reverse", "Reverse the light order: light 0 full colour, light 31 black.");
    const QCommandLineOption method(
        "method",
        "How cells are calculated: curve (Tintory's gamma curve) or engine (the engine's rule, "
        "which takes no --gamma, --reverse, --search-all, --no-luminescent or --no-fixed). "
        "Default: curve.",
        "curve|engine", "curve");
    // This and --exclude-low are opposite switches for one parameter, because the methods differ
    // in their default: curve leaves out entries 0..31 unless told otherwise, engine includes them
    // unless told otherwise.
    const QCommandLineOption searchAll(
        "search-all", "Search palette entries 0..255 instead of 32..255 for the nearest colour.");
    const QCommandLineOption excludeLow(
        "exclude-low", "With --method engine: search palette entries 32..255 instead of 0..255.");
    const QCommandLineOption noLuminescent(
        "no-luminescent", "Calculate colours 0..23 too instead of holding each at its own index.");
    const QCommandLineOption noFixed(
        "no-fixed", "Calculate colours 24..31 too instead of holding each at its own index.");
    parser.addOptions(
        {method, colors, lights, gamma, reverse, searchAll, excludeLow, noLuminescent, noFixed});
    // A value here is an exit status that ends the command at once; without one, the parser is
    // ready to be queried.
    if (auto stop = ParseCommandWithOutput(parser, kCommand, arguments, files, output, io))
        return *stop;

    QString error;
    const auto colorRange = ParseEntryRange("range", parser.value(colors), error);
    const auto lightRange = ParseWholeRange("lights", parser.value(lights), kLowestRangeEnd,
                                            kHighestRangeEnd, true, error);
    const auto gammaSetting = ParseWholeSetting(gammaBounds, parser.value(gamma), error);
    // All three values have been parsed by now and share one error string, so a single test covers
    // them.
    if (!colorRange || !lightRange || !gammaSetting)
        return UsageError(kCommand, error, io);
    const QString methodName = parser.value(method);
    // QCommandLineParser shows "curve|engine" in the help but doesn't hold the value to it, so the
    // name has to be checked here.
    if (methodName != "curve" && methodName != "engine")
        return UsageError(kCommand,
                          QString("--method takes curve or engine, not '%1'").arg(methodName), io);
    const bool engine = methodName == "engine";
    // Each method refuses the options of the other.
    const QList<const QCommandLineOption*> curveOnly = {&gamma, &reverse, &searchAll,
                                                        &noLuminescent, &noFixed};
    // The test is whether the option was given, not what it holds: --gamma with its default value
    // is still refused under the engine method.
    for (const QCommandLineOption* option : curveOnly)
        if (engine && parser.isSet(*option))
            return UsageError(kCommand,
                              QString("--%1 belongs to --method curve; the engine's rule has "
                                      "no such setting")
                                  .arg(option->names().first()),
                              io);
    if (!engine && parser.isSet(excludeLow))
        return UsageError(kCommand,
                          "--exclude-low belongs to --method engine; --method curve searches "
                          "32..255 unless --search-all is given",
                          io);

    // The dialog's rule for its four fields: ends clamped to the tables, and
    // the one refusal.
    const std::optional<CalculationRange> range =
        ClampCalculationRange({double(colorRange->first), double(colorRange->last),
                               double(lightRange->first), double(lightRange->last)});
    // Without a range the lights were refused, and the dereferences below would be invalid.
    if (!range)
        return UsageError(kCommand,
                          QString("%1 --lights takes A-B with the first light not above the last "
                                  "(lights 0 to 31), not '%2'")
                              .arg(kInvalidLightRange, parser.value(lights)),
                          io);
    // Unlike reversed lights, a first colour above the last, such as 20 and 10, is no error: the
    // note goes to io.err and the run continues to the output.
    if (range->firstColor > range->lastColor)
        io.err << "tintory-cli calc: note: --range " << parser.value(colors)
               << " computes no colour; the colour map is written unchanged\n";
    CalculationParameters parameters;
    parameters.method = engine ? CalculationMethod::Engine : CalculationMethod::Curve;
    SetCalculationRange(parameters, *range);
    parameters.gamma = *gammaSetting;
    parameters.reverse = parser.isSet(reverse);
    // Example: with neither switch given, curve sets this to true and engine sets it to false.
    parameters.excludeLowColors = engine ? parser.isSet(excludeLow) : !parser.isSet(searchAll);
    // The options name what to turn off and the fields what to keep, hence the negation. Under
    // engine both stay true, since the loop above has refused the two options.
    parameters.keepLuminescent = !parser.isSet(noLuminescent);
    parameters.holdEngineFixed = !parser.isSet(noFixed);

    // COLORMAP is optional, so value(1) is used for it: it gives an empty string when the list has
    // one item, where inputs[1] would be out of range.
    const QStringList inputs = parser.positionalArguments();
    // The lambda captures this function's locals by reference, so it is valid only while RunCalc
    // is running.
    return TransformColorMapFile(
        kCommand, inputs[0], inputs.value(1), OutputOf(parser, output),
        [&](const Palette& palette, ColorMap& colorMap) {
            // This can't be checked earlier, as the palette is first available here. Returning now
            // leaves colorMap untouched.
            if (PaletteIsEmpty(palette))
                return FileFailure(kCommand,
                                   QString("The palette is empty! Every channel of \"%1\" is 0, "
                                           "so there is nothing to calculate from.")
                                       .arg(inputs[0]),
                                   io);
            CalculateColorMap(palette, colorMap, parameters);
            return kExitOk;
        },
        io);
}

} // namespace tintory::cli
