// tintory-cli swap: two palette entries exchange their colours and the colour
// map follows them, as the palette's Swap entries does, and the pair is
// written under new names.

#include "cli/CliFiles.h"
#include "cli/CliParsing.h"
#include "cli/Commands.h"
#include "cli/OutputKinds.h"
#include "cli/SwapTextures.h"
#include "tools/color/SwapPaletteEntries.h"

namespace tintory::cli {

namespace {

const QString kCommand = "swap";

// "A,B": two whole numbers, each an entry of the palette.
std::optional<SwapParameters> ParseEntryPair(const QString& text, QString& error) {
    const QStringList parts = text.split(',');
    bool aOk = false;
    bool bOk = false;
    // Anything but two parts leaves both flags false, so "3" and "1,2,3" get the same message as
    // "x,7". Spaces around a number are dropped: "3, 7" gives 3 and 7.
    const int a = parts.size() == 2 ? parts[0].trimmed().toInt(&aOk) : 0;
    const int b = parts.size() == 2 ? parts[1].trimmed().toInt(&bOk) : 0;
    if (!aOk || !bOk) {
        error = "--entries takes two entries A,B, whole numbers from 0 to 255, not '" + text + "'";
        return std::nullopt;
    }
    // toInt also accepts numbers such as 300, so whether the pair can be swapped is decided here,
    // separately from how it is written.
    if (const auto refusal = SwapEntriesRefusal(a, b)) {
        error = "--entries " + text + ": " + QString::fromStdString(*refusal);
        return std::nullopt;
    }
    return SwapParameters{a, b};
}

} // namespace

// Parses the pair of entries, then takes one of two routes: with --textures everything goes
// through SwapWithTextures, without it only the palette and colour map are changed.
int RunSwap(const QStringList& arguments, CliIo& io) {
    QCommandLineParser parser;
    // These positions are passed on as one list, and SwapWithTextures reads it by index: 0 and 1
    // are the inputs, 2 and 3 the outputs.
    const QList<FileArgument> files = {{"PALETTE", "The palette file to read (.PAL)."},
                                       {"COLORMAP", "The colour map file to read (.CMP)."},
                                       {"OUT_PALETTE", "The palette file to write."},
                                       {"OUT_COLORMAP", "The colour map file to write."}};
    parser.setApplicationDescription(
        "Exchange the colours of palette entries A and B, and let the colour map follow them: "
        "columns A and B exchange, and every cell that names A names B and the other way round, "
        "so that each colour is drawn as before from its new place. The pair is saved as "
        "OUT_PALETTE and OUT_COLORMAP as the editor saves it, both files or neither, the colour "
        "map's 128-byte tail kept. With --textures, indices A and B are exchanged as well in "
        "every BM texture and FME or WAX sprite given (every one an archive holds when an "
        "archive is named), so that each looks as it did; an archive is rewritten once, the "
        "pair too when it goes into it, and all the files are written or none. A file named "
        "twice (spelt otherwise or through a link) is one file, swapped once.");
    const QCommandLineOption entries(
        "entries", "The two entries to swap (required), whole numbers from 0 to 255.", "A,B");
    parser.addOption(entries);
    const QCommandLineOption textures(
        "textures",
        "A BM texture, an FME or WAX sprite, or a GOB archive whose textures and sprites follow "
        "the swap; may be given several times.",
        "ARCHIVE|FILE");
    parser.addOption(textures);
    parser.addOption(ForceOption());
    // The outputs are positional here, so there is no -o option and the plain form of the parsing
    // is used.
    if (auto stop = ParseCommandArguments(parser, kCommand, arguments, files, io))
        return *stop;

    QString error;
    std::optional<SwapParameters> swap;
    if (!parser.isSet(entries))
        error = "--entries A,B is required: the two entries to swap";
    else
        swap = ParseEntryPair(parser.value(entries), error);
    if (!swap)
        return UsageError(kCommand, error, io);

    // This route has conditions of its own: if A or B is 0 and one of the items has index 0 as
    // see-through, it refuses the swap before writing, because the exchange would change what
    // shows.
    if (parser.isSet(textures))
        return SwapWithTextures(kCommand, parser.positionalArguments(), swap->a, swap->b,
                                parser.values(textures), ForceIsSet(parser), io);
    return TransformDocumentPair(
        kCommand, parser.positionalArguments(), ForceIsSet(parser),
        [&](GlobalModule& state) {
            // Palette and colour map must change in the same step. With A = 3 and B = 7, columns 3
            // and 7 trade places and a cell holding 3 becomes 7; doing only one half would draw
            // other colours than before.
            SwapPaletteEntries(state.Palette, state.ColorMap, swap->a, swap->b);
        },
        io);
}

} // namespace tintory::cli
