// tintory-cli check: the health check of a palette and its colour map, one
// line per finding.

#include "cli/CliFiles.h"
#include "cli/CliParsing.h"
#include "cli/Commands.h"
#include "document/formats/DocumentFiles.h"
#include "document/formats/TexturesAndSprites.h"
#include "tools/color/PairCheck.h"

#include <algorithm>

namespace tintory::cli {

namespace {

// Handed to every reader and error printer below, so each message on stderr begins with
// "tintory-cli check".
const QString kCommand = "check";

// Has the same value as kExitFileError, so the status alone does not tell findings from an
// unreadable file. The output does: findings are lines on stdout, while a file failure leaves
// stdout empty and gives its reason on stderr.
constexpr int kExitFindings = 1;

// The kinds named in a comma-separated --only or --ignore value.
std::optional<std::vector<PairFindingKind>> ParseKinds(const QString& option, const QString& text,
                                                       QString& error) {
    // One unknown name refuses the whole list, so a typing mistake cannot silently narrow or widen
    // the check. A kind named twice is kept twice, which does no harm because the list is only
    // searched by Contains.
    std::vector<PairFindingKind> kinds;
    for (const QString& name : text.split(',')) {
        // Trimmed so that a quoted "glow, darker" is read like "glow,darker". The message below
        // quotes the piece as it was typed.
        const auto kind = PairFindingKindOfName(name.trimmed().toStdString());
        if (!kind) {
            QStringList names;
            // The cast relies on the kinds being numbered from 0 without gaps up to
            // kPairFindingKindCount.
            for (int k = 0; k < kPairFindingKindCount; ++k)
                names << PairFindingKindName(PairFindingKind(k));
            // The three texts go in with a single arg() call, so a percent sign in the user's text
            // is not taken for a place marker.
            error = QString("--%1 takes kinds from %2, separated by commas, not '%3'")
                        .arg(option, names.join(", "), name);
            return std::nullopt;
        }
        kinds.push_back(*kind);
    }
    return kinds;
}

bool Contains(const std::vector<PairFindingKind>& kinds, PairFindingKind kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// "warning: TEXT [KIND]": the kind's name as --only and --ignore take it.
QString FindingLine(bool isError, PairFindingKind kind, const std::string& text) {
    return QString(isError ? "error: " : "warning: ") + QString::fromStdString(text) + " [" +
           PairFindingKindName(kind) + "]";
}

} // namespace

// Works in three stages: parse the arguments, read every input, then collect the lines and print
// them. Nothing but the help text reaches stdout before the last read has succeeded, which keeps
// the promise in the description that a file failure prints nothing there.
int RunCheck(const QStringList& arguments, CliIo& io) {
    QCommandLineParser parser;
    const QList<FileArgument> files = {{"PALETTE", "The palette file to check (.PAL)."},
                                       {"COLORMAP", "Its colour map file (.CMP)."}};
    parser.setApplicationDescription(
        "Check a palette and its colour map for what usually is a mistake, printing one line "
        "per finding, \"error: \" or \"warning: \", what was found and the finding's kind in "
        "brackets, the errors first. "
        "Errors (what the game cannot show as meant, or what was asked to be checked): an entry "
        "holding a file byte above 63 (kind above-63); with --against, an entry of 0..31 (the "
        "luminescent and engine-fixed colours) that differs from the reference's (reference). "
        "Warnings (often a mistake, found in the game's own files too): an entry of 32..255 of "
        "the same colour as an earlier one (repeated); an entry of 32..255 that no cell of the "
        "colour map uses at any light (unreachable); a column of 0..31 that is not the colour "
        "itself at every light, at its first such light (column); and a colour that is darker "
        "at a light than one light lower by --darker-by or more, brightness being R+G+B of the "
        "entry, at the first such light (darker). Light 0 is the darkest, 31 full light; "
        "channels are shown on the file's scale 0..63. Exit status 0 when there is no error "
        "(warnings are printed, and with --strict count as errors), 1 when there is one or a "
        "file cannot be read (then the reason is on stderr and nothing is printed on stdout), "
        "2 for bad arguments. With --textures, one warning more per texture or sprite that uses "
        "entries that stay bright in the dark (glow): the colour the colour map gives the entry "
        "at light 0 keeps more than half of the entry's R+G+B, and the entry is not dark itself "
        "(R+G+B above 24 on the file's scale); and with --shared-with one per texture or sprite "
        "that uses entries whose colour differs among PALETTE and the palettes named (differs). "
        "Index 0 of a see-through texture or sprite is not counted, and a texture named twice "
        "is checked once.");
    const QCommandLineOption against(
        "against",
        "Compare entries 0..31 with those of the palette REFERENCE.PAL, for example the game's "
        "standard palette.",
        "REFERENCE.PAL");
    const QCommandLineOption strict("strict", "Exit with status 1 for a warning too.");
    const QCommandLineOption only(
        "only",
        "Check only these kinds: repeated, unreachable, reference, above-63, column, darker, "
        "glow, differs.",
        "KIND,...");
    const QCommandLineOption ignore("ignore", "Leave out these kinds.", "KIND,...");
    const QCommandLineOption darkerBy(
        "darker-by",
        QString("How much darker, in R+G+B on the file's scale, a colour must get at a higher "
                "light to be found, 1..189. Default: %1 (one unit in each channel: a step the "
                "eye sees).")
            .arg(kDefaultDarkerBy),
        "N", QString::number(kDefaultDarkerBy));
    const QCommandLineOption textures(
        "textures",
        "A BM texture, an FME or WAX sprite, or a GOB archive (all its textures and sprites) "
        "to check; may be given several times.",
        "ARCHIVE|FILE");
    const QCommandLineOption sharedWith(
        "shared-with",
        "With --textures: a palette of another level that uses the same textures; may be given "
        "several times.",
        "PALETTE");
    parser.addOptions({against, strict, only, ignore, darkerBy, textures, sharedWith});
    // Stops with a status when help was shown or the arguments were refused. Past this point both
    // positional arguments are there, which the plain inputs[0] and inputs[1] below depend on.
    if (auto stop = ParseCommandArguments(parser, kCommand, arguments, files, io))
        return *stop;
    QString error;
    // Two kinds of nothing are kept apart here: an empty optional is a value that could not be
    // parsed, while an empty list means the option was not given and restricts nothing.
    const auto onlyKinds =
        parser.isSet(only)
            ? ParseKinds("only", parser.value(only), error)
            : std::optional<std::vector<PairFindingKind>>(std::vector<PairFindingKind>{});
    const auto ignoredKinds =
        parser.isSet(ignore)
            ? ParseKinds("ignore", parser.value(ignore), error)
            : std::optional<std::vector<PairFindingKind>>(std::vector<PairFindingKind>{});
    // The upper bound is the brightest possible R+G+B, 3 * 63 = 189. The default takes the same
    // path, since the parser returns it when the option is absent.
    const auto drop = ParseWholeNumber("darker-by", parser.value(darkerBy), 1, 3 * 63, error);
    // The three parses share one error text, so when several values are wrong the message is about
    // the last of them.
    if (!onlyKinds || !ignoredKinds || !drop)
        return UsageError(kCommand, error, io);

    const QStringList inputs = parser.positionalArguments();
    const std::optional<Palette> palette = ReadPaletteInput(kCommand, inputs[0], io);
    if (!palette)
        return kExitFileError;
    const std::optional<ColorMap> colorMap = ReadColorMapInput(kCommand, inputs[1], io);
    if (!colorMap)
        return kExitFileError;
    // Stays empty without --against, and then CheckPalettePair gets a null pointer for the
    // reference.
    std::optional<Palette> reference;
    if (parser.isSet(against)) {
        reference = ReadPaletteInput(kCommand, parser.value(against), io);
        if (!reference)
            return kExitFileError;
    }

    // Tested only after the palette, the colour map and the reference were read, so a failure to
    // read one of those is reported first, with the file error status.
    if (parser.isSet(sharedWith) && !parser.isSet(textures))
        return UsageError(kCommand, "--shared-with checks the textures of --textures", io);
    // The checked palette is itself the first level. A size of 1 therefore means no --shared-with
    // was given, and the test for differing entries further down relies on that.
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
    // These notes go to stderr and are not added to the lines, so they do not change the exit
    // status, not even with --strict.
    NoteArchivesWithoutArt(kCommand, art, io);

    std::vector<PairFinding> findings =
        CheckPalettePair(*palette, *colorMap, reference ? &*reference : nullptr, *drop);
    // An empty --only lets each kind through, and --ignore wins over --only: "--only glow,darker
    // --ignore glow" leaves just darker.
    const auto chosen = [&](PairFindingKind kind) {
        return (onlyKinds->empty() || Contains(*onlyKinds, kind)) && !Contains(*ignoredKinds, kind);
    };
    // Filtering comes before the loop that sets `failed`, so an error of a kind left out neither
    // prints nor changes the exit status.
    findings.erase(
        std::remove_if(findings.begin(), findings.end(),
                       [&](const PairFinding& finding) { return !chosen(finding.kind); }),
        findings.end());
    // Puts the errors first. The texture warnings are appended after this list, so they cannot
    // come before an error.
    OrderBySeverity(findings);
    QStringList lines;
    bool failed = false;
    for (const PairFinding& finding : findings) {
        const bool isError = SeverityOf(finding.kind) == FindingSeverity::Error;
        failed = failed || isError;
        lines << FindingLine(isError, finding.kind, PairFindingText(finding));
    }
    // The textures' findings are warnings: the art may be meant to glow.
    const EntryFlags bright = EntriesBrightInTheDark(*palette, *colorMap);
    // With one palette in `levels` there is nothing to compare, and the size test in the loop
    // keeps this result from being used.
    const EntryFlags differing = EntriesDifferingAmong(levels);
    for (const IndexedArt& item : art.items) {
        const std::string name = item.name.toStdString();
        // Each item gives at most one line per kind, however many flagged entries it uses, and
        // none when FlaggedEntriesUsed returns nothing.
        if (chosen(PairFindingKind::TextureGlows))
            if (const auto used = FlaggedEntriesUsed(item.shown, bright))
                lines << FindingLine(false, PairFindingKind::TextureGlows,
                                     BrightEntriesText(name, *used));
        if (levels.size() > 1 && chosen(PairFindingKind::TextureDiffers))
            if (const auto used = FlaggedEntriesUsed(item.shown, differing))
                lines << FindingLine(false, PairFindingKind::TextureDiffers,
                                     DifferingEntriesText(name, *used));
    }
    for (const QString& line : lines)
        io.out << line << '\n';
    io.out.flush();
    // The conditional binds last, so the whole "or" picks the status. With a single warning the
    // result is 0, or 1 with --strict; `lines` holds the texture warnings too, so they count there
    // as well.
    return failed || (parser.isSet(strict) && !lines.isEmpty()) ? kExitFindings : kExitOk;
}

} // namespace tintory::cli
