// tintory-cli check: the health check of a palette and its colour map, one
// line per finding.

#include "cli/CliFiles.h"
#include "cli/CliParsing.h"
#include "cli/Commands.h"
#include "document/formats/DocumentFiles.h"
#include "document/formats/TexturesAndSprites.h"
#include "tools/color/PairCheck.h"

namespace tintory::cli {

namespace {

const QString kCommand = "check";

constexpr int kExitFindings = 1;

} // namespace

int RunCheck(const QStringList& arguments, CliIo& io) {
    QCommandLineParser parser;
    const QList<FileArgument> files = {{"PALETTE", "The palette file to check (.PAL)."},
                                       {"COLORMAP", "Its colour map file (.CMP)."}};
    parser.setApplicationDescription(
        "Check a palette and its colour map for what usually is a mistake, printing one line "
        "per finding, in this order: an entry of 32..255 of the same colour as an earlier one; "
        "an entry of 32..255 that no cell of the colour map uses at any light; with --against, "
        "an entry of 0..31 (the luminescent and engine-fixed colours) that differs from the "
        "reference's; an entry holding a file byte above 63; a column of 0..31 that is not the "
        "colour itself at every light (at its first such light); and a colour that is darker at "
        "a light than one light lower (light 0 is the darkest, 31 full light), brightness being "
        "R+G+B of the entry (at the first such light). Channels are shown on the file's scale "
        "0..63. Exit status 0 with nothing printed when there is no finding, 1 when there is "
        "one or a file cannot be read (then the reason is on stderr and nothing is printed on "
        "stdout), 2 for bad arguments. With --textures, one line more per texture or sprite "
        "that uses entries the colour map keeps as at full light at every light (they glow in "
        "a dark sector), and with --shared-with one per texture or sprite that uses entries "
        "whose colour differs among PALETTE and the palettes named; index 0 of a see-through "
        "texture or sprite is not counted.");
    const QCommandLineOption against(
        "against",
        "Compare entries 0..31 with those of the palette REFERENCE.PAL, for example the game's "
        "standard palette.",
        "REFERENCE.PAL");
    parser.addOption(against);
    const QCommandLineOption textures(
        "textures",
        "A BM texture, an FME or WAX sprite, or a GOB archive (all its textures and sprites) "
        "to check; may be given several times.",
        "ARCHIVE|FILE");
    parser.addOption(textures);
    const QCommandLineOption sharedWith(
        "shared-with",
        "With --textures: a palette of another level that uses the same textures; may be given "
        "several times.",
        "PALETTE");
    parser.addOption(sharedWith);
    if (auto stop = ParseCommandArguments(parser, kCommand, arguments, files, io))
        return *stop;

    const QStringList inputs = parser.positionalArguments();
    const std::optional<Palette> palette = ReadPaletteInput(kCommand, inputs[0], io);
    if (!palette)
        return kExitFileError;
    const std::optional<ColorMap> colorMap = ReadColorMapInput(kCommand, inputs[1], io);
    if (!colorMap)
        return kExitFileError;
    std::optional<Palette> reference;
    if (parser.isSet(against)) {
        reference = ReadPaletteInput(kCommand, parser.value(against), io);
        if (!reference)
            return kExitFileError;
    }

    if (parser.isSet(sharedWith) && !parser.isSet(textures))
        return UsageError(parser, kCommand, "--shared-with checks the textures of --textures", io);
    std::vector<Palette> levels{*palette};
    for (const QString& path : parser.values(sharedWith)) {
        const std::optional<Palette> other = ReadPaletteInput(kCommand, path, io);
        if (!other)
            return kExitFileError;
        levels.push_back(*other);
    }
    const IndexedArtRead art = ReadTexturesAndSprites(parser.values(textures));
    if (!art.error.isEmpty())
        return FileFailure(kCommand, art.error, io);

    const std::vector<PairFinding> findings =
        CheckPalettePair(*palette, *colorMap, reference ? &*reference : nullptr);
    QStringList lines;
    for (const PairFinding& finding : findings)
        lines << QString::fromStdString(PairFindingText(finding));
    const EntryFlags bright = EntriesBrightAtEveryLight(*colorMap);
    const EntryFlags differing = EntriesDifferingAmong(levels);
    for (const IndexedArt& item : art.items) {
        const std::string name = item.name.toStdString();
        if (const auto used = FlaggedEntriesUsed(item.shown, bright))
            lines << QString::fromStdString(BrightEntriesText(name, *used));
        if (levels.size() > 1)
            if (const auto used = FlaggedEntriesUsed(item.shown, differing))
                lines << QString::fromStdString(DifferingEntriesText(name, *used));
    }
    for (const QString& line : lines)
        io.out << line << '\n';
    io.out.flush();
    return lines.isEmpty() ? kExitOk : kExitFindings;
}

} // namespace tintory::cli
