// tintory-cli diff: the cells in which two colour maps differ, and with --tail
// the bytes of their headlight ramps.

#include "cli/CliFiles.h"
#include "cli/CliParsing.h"
#include "cli/Commands.h"
#include "cli/StandardStreams.h"
#include "document/formats/DocumentFiles.h"
#include "document/formats/ForeignFormats.h"
#include "tools/ColorMapDifference.h"

namespace tintory::cli {

namespace {

const QString kCommand = "diff";

// The help gives status 1 for an unreadable file as well, so a caller tells the two cases apart by
// stderr and by stdout staying empty.
constexpr int kExitDiffer = 1;

// The whole file, which must be a colour map with or without its tail: a file
// of any other length is refused, as it is no colour map to compare.
std::optional<ColorMapRead> ReadWholeColorMap(const QString& path, bool needsTail, CliIo& io) {
    QString error;
    // Asks for one byte more than the longest valid file. A file that is too long then shows up as
    // a wrong size in the check below, without being read to its end.
    const auto bytes = ReadGameInput(path, GameFileKind::ColorMap, 0, kColorMapFileSize + 1, error);
    if (!bytes) {
        FileFailure(kCommand, error, io);
        return std::nullopt;
    }
    const qint64 size = bytes->size();
    if (size != kColorMapRowsSize && size != kColorMapFileSize) {
        // At the cap the true length is unknown, so the message says "more than" the cap less one:
        // a 9,000-byte file arrives as 8,321 bytes and is reported as more than 8,320. A shorter
        // wrong size, say 5,000, is reported exactly.
        FileFailure(kCommand,
                    QString("\"%1\" is no colour map: it is %2 bytes long, not %3 (the cells) or "
                            "%4 (the cells and the headlight ramp)")
                        .arg(path, size > kColorMapFileSize ? QString("more than %1").arg(size - 1)
                                                            : QString::number(size))
                        .arg(kColorMapRowsSize)
                        .arg(kColorMapFileSize),
                    io);
        return std::nullopt;
    }
    // Checked after the general size test, so the one length that can fail here is a file of cells
    // alone. RunDiff relies on this check when it reads the tail without testing for it.
    if (needsTail && size != kColorMapFileSize) {
        FileFailure(kCommand,
                    QString("\"%1\" has no headlight ramp to compare: it holds only the %2 bytes "
                            "of the cells")
                        .arg(path)
                        .arg(kColorMapRowsSize),
                    io);
        return std::nullopt;
    }
    return ColorMapFromBytes(*bytes);
}

} // namespace

int RunDiff(const QStringList& arguments, CliIo& io) {
    QCommandLineParser parser;
    const QList<FileArgument> files = {{"A", "The first colour map file (.CMP)."},
                                       {"B", "The colour map file to compare it with (.CMP)."}};
    parser.setApplicationDescription(
        "Compare two colour maps cell by cell. Prints one line 'light column A B' for every "
        "cell whose entries differ (light 0..31, column 0..255, then the entry in A and in B), "
        "and a last line with the count. Exit status 0 when they are equal, 1 when they differ "
        "or a file cannot be read (then the reason is on stderr and nothing is printed on "
        "stdout), 2 for bad arguments. A file must be 8,192 or 8,320 bytes long.");
    const QCommandLineOption tail(
        "tail", "Compare the 128-byte headlight ramps too, printing 'tail i A B' for every "
                "differing byte i (0..127); both files must hold a ramp.");
    parser.addOption(tail);
    if (auto stop = ParseCommandArguments(parser, kCommand, arguments, files, io))
        return *stop;

    const QStringList inputs = parser.positionalArguments();
    const bool withTail = parser.isSet(tail);
    // Both files are read and checked before the first line is printed, which keeps stdout empty
    // when either one fails. The first file's error is reported without opening the second.
    const auto first = ReadWholeColorMap(inputs[0], withTail, io);
    if (!first)
        return kExitFileError;
    const auto second = ReadWholeColorMap(inputs[1], withTail, io);
    if (!second)
        return kExitFileError;

    const std::vector<CellDifference> cells = DifferingCells(*first->colorMap, *second->colorMap);
    for (const CellDifference& cell : cells)
        io.out << cell.light << ' ' << cell.colour << ' ' << cell.here << ' ' << cell.there << '\n';
    int tailBytes = 0;
    if (withTail) {
        for (int i = 0; i < kColorMapTailSize; ++i) {
            // Widened to int so that the stream prints a number and not a character.
            const int a = (*first->tail)[size_t(i)];
            const int b = (*second->tail)[size_t(i)];
            if (a != b) {
                io.out << "tail " << i << ' ' << a << ' ' << b << '\n';
                ++tailBytes;
            }
        }
        io.out << cells.size() << " of " << kColorMapRowsSize << " cells and " << tailBytes
               << " of " << kColorMapTailSize << " tail bytes differ\n";
    } else {
        io.out << cells.size() << " of " << kColorMapRowsSize << " cells differ\n";
    }
    io.out.flush();
    // Without --tail the tail count stays 0, so two maps with equal cells and different ramps
    // count as equal and give status 0.
    return cells.empty() && tailBytes == 0 ? kExitOk : kExitDiffer;
}

} // namespace tintory::cli
