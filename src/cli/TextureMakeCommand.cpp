// tintory-cli texture make: pictures turned into a BM texture of a palette's
// entries, each pixel the nearest candidate entry.

#include "cli/CliFiles.h"
#include "cli/CliParsing.h"
#include "cli/OutputOverInput.h"
#include "cli/TextureCommands.h"
#include "document/formats/BmTextureWriter.h"
#include "document/formats/PictureFile.h"
#include "document/formats/TextureMaker.h"
#include "document/formats/TexturePicture.h"
#include "tools/ReservedColors.h"

namespace tintory::cli {

namespace {

// Maps pictures to palette entries and writes the result as one texture. RunTextureMake first
// parses and cross-checks the options, then reads the palettes and narrows the candidate entries,
// then checks the pictures' sizes, decodes them and passes everything to MakeTexture. The order
// goes from cheap to costly, so a wrong option or an impossible size is refused before the pixels
// are worked on. Nothing is written until MakeTexture has returned the bytes of the whole texture.
const QString kCommand = "texture make";

// Keeps the options together so that the same objects are registered with the parser and later
// used to query it. The order of the words in the help texts has no meaning for the code; the
// lists given to Choice decide the numbers.
struct MakeOptions {
    QCommandLineOption range{
        "range",
        QString("The candidate entries A-B, 0..255 (default: %1-255).").arg(kFirstOrdinaryColor),
        "A-B"};
    QCommandLineOption sharedWith{
        "shared-with",
        "Keep of the candidates only the entries whose colour is the same in PALETTE and in "
        "this palette file; may be given several times.",
        "PALETTE"};
    QCommandLineOption transparent{
        "transparent",
        "yes: a transparent texture, pixels of alpha below 128 index 0; no: an opaque one, "
        "alpha not looked at; auto (the default): transparent when any pixel is see-through.",
        "yes|no|auto"};
    QCommandLineOption dither{"dither", "none (the default) or floyd-steinberg.",
                              "none|floyd-steinberg"};
    QCommandLineOption compress{
        "compress",
        "none, rle, rle0 (transparent textures only) or smallest (the default: the smallest "
        "of those the texture allows). A texture of several frames is never compressed.",
        "none|rle|rle0|smallest"};
    QCommandLineOption rate{"rate",
                            "The frames a second of a texture of several pictures, 0..255 "
                            "(default 0: the level switches the frames).",
                            "N"};
};

// Gives the position of the option's word in `choices`, or `fallback` when the option is absent.
// An empty result therefore always means a word that was given and refused, with the reason in
// `error`.
std::optional<int> Choice(const QCommandLineParser& parser, const QCommandLineOption& option,
                          const QStringList& choices, int fallback, QString& error) {
    if (!parser.isSet(option))
        return fallback;
    return ParseChoice(option.names().front(), parser.value(option), choices, error);
}

} // namespace

int RunTextureMake(const QStringList& arguments, CliIo& io) {
    QCommandLineParser parser;
    const QList<FileArgument> files = {
        {"PALETTE", "The palette file (.PAL) whose entries the texture uses."},
        {"PICTURE",
         "The pictures (PNG, BMP, GIF, ...): one, or several of one size for a "
         "texture of several frames.",
         false, true}};
    parser.setApplicationDescription(
        QString("Make the BM texture OUT of PICTURE: every pixel becomes the candidate entry "
                "of PALETTE nearest to it, the smallest squared distance in 8-bit RGB between "
                "the pixel and the entry's colour as 'tintory-cli export' writes it (each "
                "6-bit value x widened to (x << 2) | (x >> 4), 63 as 255), the lowest index on "
                "a tie. The candidates are entries %1..255 unless --range says otherwise: the "
                "colour map keeps entries 0..%2 at full brightness at every light, so a pixel "
                "there would glow in a dark sector. An indexed picture whose colour table is "
                "exactly PALETTE's 256 colours keeps its indices, so a texture written by "
                "'tintory-cli texture export' comes back index for index. In a transparent "
                "texture, pixels of alpha below 128 are index 0 (see-through) and no other "
                "pixel takes index 0 (an opaque pixel of index 0 takes its nearest candidate). "
                "Several pictures make one texture of several frames. "
                "Sizes the format cannot hold are refused before any pixel is mapped.")
            .arg(kFirstOrdinaryColor)
            .arg(kFirstOrdinaryColor - 1));
    const QCommandLineOption output =
        AddOutputOption(parser, "OUT.BM",
                        "The texture to write (required); ARCHIVE:NAME.BM "
                        "puts it into a GOB archive.");
    const MakeOptions options;
    parser.addOptions({options.range, options.sharedWith, options.transparent, options.dither,
                       options.compress, options.rate});
    if (auto stop = ParseCommandWithOutput(parser, kCommand, arguments, files, output, io))
        return *stop;

    QString error;
    // Both ends are inclusive, hence kPaletteSize - 1. A given --range replaces both, so it can
    // also reach the entries below kFirstOrdinaryColor that the default leaves out.
    WholeRange range{kFirstOrdinaryColor, kPaletteSize - 1};
    if (parser.isSet(options.range)) {
        const auto given = ParseWholeRange("range", parser.value(options.range), 0,
                                           kPaletteSize - 1, false, error);
        if (!given)
            return UsageError(kCommand, error, io);
        range = *given;
    }
    // The positions found here are cast to Transparency, Dither and BmCompression further down, so
    // each word list must keep the order of its enumeration. An absent option gives auto (0), none
    // (0) and smallest (3).
    const auto transparency = Choice(parser, options.transparent, {"auto", "yes", "no"}, 0, error);
    const auto dither = Choice(parser, options.dither, {"none", "floyd-steinberg"}, 0, error);
    const auto compress =
        Choice(parser, options.compress, {"none", "rle", "rle0", "smallest"}, 3, error);
    if (!transparency || !dither || !compress)
        return UsageError(kCommand, error, io);
    int rate = 0;
    if (parser.isSet(options.rate)) {
        const auto given = ParseWholeNumber("rate", parser.value(options.rate), 0, 255, error);
        if (!given)
            return UsageError(kCommand, error, io);
        rate = *given;
    }
    const QStringList inputs = parser.positionalArguments();
    const QStringList pictures = inputs.mid(1);
    // Only a note, since the texture can still be made. The value was checked before this, so
    // --rate 300 is refused even with a single picture.
    if (parser.isSet(options.rate) && pictures.size() == 1)
        io.err << "tintory-cli " << kCommand
               << ": note: --rate is kept only by a texture of several pictures; a texture of one "
                  "picture has no rate\n";
    // Positions 1 (rle) and 2 (rle0) demand a compression that several frames cannot have. None
    // (0) and smallest (3) are let through, as neither insists on one.
    if (pictures.size() > 1 && parser.isSet(options.compress) && *compress != 0 && *compress != 3)
        return UsageError(kCommand, "a texture of several frames is not compressed", io);

    // The --shared-with palettes count as inputs too, so that the output cannot replace one of
    // them.
    QList<KindedFile> read = {{inputs[0], FileKind::Palette}};
    for (const QString& path : pictures)
        read.append({path, FileKind::Picture});
    for (const QString& path : parser.values(options.sharedWith))
        read.append({path, FileKind::Palette});
    if (auto refused =
            RefuseOutputOverInput(kCommand, read, {{parser.value(output), FileKind::Texture}}, io))
        return *refused;
    const std::optional<Palette> palette = ReadPaletteInput(kCommand, inputs[0], io);
    if (!palette)
        return kExitFileError;
    TextureMaking making;
    making.colors = WidenedEntryColors(*palette);
    making.transparency = Transparency(*transparency);
    making.dither = Dither(*dither);
    making.candidates = CandidatesInRange(range.first, range.last);
    if (parser.isSet(options.sharedWith)) {
        // PALETTE's own colours come first and every other palette is added, so an entry has to
        // agree in all of them: one that matches in the first --shared-with file but differs in
        // the second is dropped.
        std::vector<EntryColors> palettes{making.colors};
        for (const QString& path : parser.values(options.sharedWith)) {
            const std::optional<Palette> other = ReadPaletteInput(kCommand, path, io);
            if (!other)
                return kExitFileError;
            palettes.push_back(WidenedEntryColors(*other));
        }
        making.candidates = SharedCandidates(making.candidates, palettes);
    }

    // The sizes the pictures' headers give are checked together before any
    // picture is decoded; each picture's size again before its pixels are
    // decoded (for a header that does not say), and all of them together
    // before any is mapped.
    BmWriting writing;
    writing.compression = BmCompression(*compress);
    writing.framesPerSecond = rate;
    // The early checks run before any pixel is mapped, so they ask about the sizes with no
    // compression. MakeTexture gets `writing` with the chosen compression, and its own problem is
    // tested after the call.
    BmWriting sizesOnly = writing;
    sizesOnly.compression = BmCompression::None;
    std::vector<QSize> headerSizes;
    for (const QString& path : pictures)
        if (const std::optional<QSize> size = ReadPictureSize(path))
            headerSizes.push_back(*size);
    // A picture whose header gives no size is missing from the list: with three pictures and two
    // sizes known the check is skipped, and the one made during reading has to find the problem.
    if (headerSizes.size() == std::size_t(pictures.size()))
        if (const QString problem = BmWritingProblem(headerSizes, sizesOnly); !problem.isEmpty())
            return FileFailure(kCommand, "Cannot make the texture: " + problem + ".", io);
    std::vector<SourcePicture> sources;
    std::vector<QSize> sizes;
    for (const QString& path : pictures) {
        // The function returns the problem's text, empty to go on. It tests a copy made of the
        // sizes decoded so far and this one, so the third picture is judged along with the first
        // two, while `sizes` itself grows only once a picture has been read.
        SourcePictureRead read = ReadSourcePicture(path, [&](QSize size) {
            std::vector<QSize> soFar = sizes;
            soFar.push_back(size);
            return BmWritingProblem(soFar, sizesOnly);
        });
        if (!read.picture)
            return FileFailure(kCommand, read.error, io);
        // The decoded picture's own size is recorded, not the one its header gave, and it is taken
        // before the picture is moved away.
        sizes.emplace_back(read.picture->width, read.picture->height);
        sources.push_back(std::move(*read.picture));
    }
    const MadeTexture made = MakeTexture(sources, making, writing);
    // Tested before the empty bytes so that the message can name the options to change. For
    // example, --range 0-0 with a transparent texture leaves nothing, as entry 0 is the only
    // candidate and is taken out.
    if (made.noCandidate)
        return FileFailure(kCommand,
                           "Cannot make the texture: no entry is left to map pixels to (the "
                           "candidates of --range, less those --shared-with leaves out, less "
                           "entry 0 in a transparent texture).",
                           io);
    if (made.bytes.isEmpty())
        return FileFailure(kCommand, "Cannot make the texture: " + made.problem + ".", io);
    return WriteOutput(kCommand, OutputOf(parser, output), KindOfFile::BmTexture, made.bytes, io);
}

} // namespace tintory::cli
