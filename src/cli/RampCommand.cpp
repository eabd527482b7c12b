// tintory-cli ramp: the entries between two palette entries become an even
// ramp, as the palette's Ramp does.

#include "cli/CliFiles.h"
#include "cli/CliParsing.h"
#include "cli/Commands.h"
#include "tools/color/RampPalette.h"

namespace tintory::cli {

namespace {

const QString kCommand = "ramp";

// The space words in the order of kSpaces.
const QStringList kSpaceNames = {"oklab", "rgb"};
// ParseChoice returns a position in kSpaceNames that is used directly as an index here: "rgb" is
// at 1 and gives RampSpace::Rgb. A new space must go into both lists at the same position.
constexpr RampSpace kSpaces[] = {RampSpace::OkLab, RampSpace::Rgb};

} // namespace

// Checks the options in full before the palette is touched. With --range 10-14, entries 10 and 14
// stay and 11, 12 and 13 are rewritten.
int RunRamp(const QStringList& arguments, CliIo& io) {
    QCommandLineParser parser;
    const QList<FileArgument> files = {{"PALETTE", "The palette file to read (.PAL)."}};
    parser.setApplicationDescription(
        "Turn the palette entries between the two ends of --range into an even ramp from the "
        "first end to the last, and write the palette to OUT.PAL. The two ends stay exactly as "
        "they are; each entry between them is rounded to a file value 0..63.");
    const QCommandLineOption output =
        AddOutputOption(parser, "OUT.PAL", "The palette file to write (required).");
    const QCommandLineOption range(
        "range",
        "The ramp's first and last entry (required), whole numbers within 0..255, the first "
        "below the last with at least one entry between them.",
        "A-B");
    const QCommandLineOption space(
        "space",
        "oklab: steps even to the eye, interpolated in the OKLab colour space; rgb: plain steps "
        "of each channel. Default: oklab.",
        "oklab|rgb", "oklab");
    parser.addOptions({range, space});
    if (auto stop = ParseCommandWithOutput(parser, kCommand, arguments, files, output, io))
        return *stop;

    // Shared by both options, of which one message is printed: when --space is wrong and --range
    // is missing, the later text about the range replaces the earlier one.
    QString error;
    const auto spaceIndex = ParseChoice("space", parser.value(space), kSpaceNames, error);
    std::optional<ColorRange> entries;
    if (!parser.isSet(range)) {
        error = "--range A-B is required: the ramp's first and last entry";
    } else if ((entries = ParseEntryRange("range", parser.value(range), error))) {
        // A range can be well formed and still be no ramp, such as 10-11, which has no entry
        // between its ends.
        if (const auto refusal = RampRangeRefusal(entries->first, entries->last)) {
            error = "--range " + parser.value(range) + ": " + QString::fromStdString(*refusal);
            // Emptied so that the test below treats a refused range like one that could not be
            // parsed.
            entries.reset();
        }
    }
    if (!spaceIndex || !entries)
        return UsageError(kCommand, error, io);

    // Both optionals hold a value from here on, which the function passed along relies on when it
    // dereferences them.
    return TransformPaletteFile(
        kCommand, parser.positionalArguments()[0], OutputOf(parser, output),
        [&](Palette& palette) {
            RampPalette(palette, entries->first, entries->last, kSpaces[*spaceIndex]);
        },
        io);
}

} // namespace tintory::cli
