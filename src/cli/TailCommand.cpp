// tintory-cli tail: replace the colour map's headlight ramp (its 128 tail
// bytes) from a preset, another colour map file or a text of 128 values,
// leaving the cells as they are.

#include "cli/CliFiles.h"
#include "cli/CliParsing.h"
#include "cli/Commands.h"
#include "cli/OutputOverInput.h"
#include "document/archive/NamedFiles.h"
#include "document/formats/DocumentFiles.h"
#include "document/formats/HeadlightRampFile.h"
#include "document/storage/FileBytes.h"
#include "tools/picture/HeadlightRampEdit.h"

namespace tintory::cli {

namespace {

// Turns the command line into one ramp and writes the input colour map back with it. RunTail
// settles which of three sources is meant, gets the ramp from a preset or from one of the two
// readers, and only then reads the colour map and hands both to WriteOutput. The readers share a
// contract: an empty result means the message is already given to `io` and the exit status is in
// `status`. Since the output is written last, each earlier refusal returns before WriteOutput is
// called.
const QString kCommand = "tail";

// Far more than 128 values need, however spaced; keeps a wrong file from
// being read whole.
constexpr qint64 kLargestRampText = 64 * 1024;

// The ramp in the text file at `path`, or the exit status of its refusal.
std::optional<HeadlightRamp> ReadRampText(const QString& path, int& status, CliIo& io) {
    QString error;
    // One byte more than the limit is asked for, so that a file of exactly 65536 bytes passes
    // while a larger one shows itself by a 65537th byte, without the rest being read.
    const auto bytes = ReadFilePrefix(path, 0, kLargestRampText + 1, error);
    if (!bytes) {
        status = FileFailure(kCommand, "--values: " + error, io);
        return std::nullopt;
    }
    if (bytes->size() > kLargestRampText) {
        status = FileFailure(kCommand,
                             QString("--values %1: the file is larger than %2 KiB, too large for "
                                     "128 values")
                                 .arg(path)
                                 .arg(kLargestRampText / 1024),
                             io);
        return std::nullopt;
    }
    const RampText text = ParseRampText(bytes->toStdString());
    // `status` is set only on a refusal; with a ramp it keeps the caller's value, so callers test
    // the ramp and not the status.
    if (!text.ramp)
        status = FileFailure(kCommand,
                             "--values " + path + ": " + QString::fromStdString(text.error), io);
    return text.ramp;
}

// The ramp of the colour map file at `path`, or the exit status of its refusal.
std::optional<HeadlightRamp> ReadRampOfFile(const QString& path, int& status, CliIo& io) {
    const HeadlightRampRead read = ReadHeadlightRampFile(path);
    if (!read.ramp)
        status = FileFailure(kCommand, "--from " + read.error, io);
    return read.ramp;
}

} // namespace

int RunTail(const QStringList& arguments, CliIo& io) {
    QCommandLineParser parser;
    const QList<FileArgument> files = {
        {"COLORMAP", "The colour map file whose headlight ramp is replaced (.CMP)."}};
    parser.setApplicationDescription(
        "Replace the headlight ramp of the colour map (the 128 bytes after its cells) and write "
        "the colour map to OUT.CMP with its cells untouched. Give exactly one of --preset, "
        "--from and --values.");
    const QCommandLineOption output =
        AddOutputOption(parser, "OUT.CMP", "The colour map file to write (required).");
    const QCommandLineOption preset(
        "preset",
        "standard (the ramp Tintory writes for a colour map without one) or quarter "
        "(floor(i / 4)).",
        "standard|quarter");
    const QCommandLineOption from("from", "Copy the headlight ramp of this colour map file.",
                                  "OTHER.CMP");
    const QCommandLineOption values(
        "values",
        "A text file of 128 whole numbers of 0..31 separated by white space or commas, each at "
        "least the one before it.",
        "FILE");
    parser.addOptions({preset, from, values});
    if (auto stop = ParseCommandWithOutput(parser, kCommand, arguments, files, output, io))
        return *stop;
    // Each isSet counts as 0 or 1: "--preset quarter --from A.CMP" sums to 2 and no source at all
    // to 0, both refused. The last branch of the source choice below relies on this, taking
    // --values as given without asking.
    const int sources =
        int(parser.isSet(preset)) + int(parser.isSet(from)) + int(parser.isSet(values));
    if (sources != 1)
        return UsageError(kCommand, "give exactly one of --preset, --from and --values", io);

    const QString input = parser.positionalArguments()[0];
    // Just one source is set by now, so the value of --from, of --values or of both is an empty
    // string here, and the check has to accept such empty paths.
    if (auto refused = RefuseOutputOverInput(kCommand,
                                             {{input, FileKind::ColorMap},
                                              {parser.value(from), FileKind::ColorMap},
                                              {parser.value(values), FileKind::RampValues}},
                                             {{parser.value(output), FileKind::ColorMap}}, io))
        return *refused;
    int status = kExitOk;
    std::optional<HeadlightRamp> ramp;
    if (parser.isSet(preset)) {
        QString error;
        const auto choice =
            ParseChoice("preset", parser.value(preset), {"standard", "quarter"}, error);
        if (!choice)
            return UsageError(kCommand, error, io);
        // `choice` is the position in the word list above, 0 for standard and 1 for quarter; a
        // word added there needs its own case here.
        ramp = *choice == 0 ? StandardColorMapTail() : QuarterRamp();
    } else if (parser.isSet(from)) {
        ramp = ReadRampOfFile(parser.value(from), status, io);
    } else {
        ramp = ReadRampText(parser.value(values), status, io);
    }
    // A preset always gives a ramp, so an empty one comes from a reader, which has already
    // reported why.
    if (!ramp)
        return status;

    const std::optional<ColorMap> colorMap = ReadColorMapInput(kCommand, input, io);
    if (!colorMap)
        return kExitFileError;
    return WriteOutput(kCommand, OutputOf(parser, output), KindOfFile::ColorMap,
                       ColorMapFileBytes(*colorMap, ramp), io);
}

} // namespace tintory::cli
