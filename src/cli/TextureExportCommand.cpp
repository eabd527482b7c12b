// tintory-cli texture export: a frame of a BM texture as an indexed PNG whose
// colour table is the palette widened, so that texture make brings it back.

#include "cli/CliFiles.h"
#include "cli/CliParsing.h"
#include "cli/OutputKinds.h"
#include "cli/OutputOverInput.h"
#include "cli/TextureCommands.h"
#include "document/archive/NamedFiles.h"
#include "document/formats/BmTexture.h"
#include "document/formats/PictureFile.h"
#include "document/formats/TexturePicture.h"

namespace tintory::cli {

// Reads a texture and a palette and writes one frame with the palette's colours as a PNG. The
// arguments and paths are checked first, then the texture is parsed, because the range allowed for
// --frame depends on its frame count, and then the palette is read. The kind of whatever stands at
// the output path is checked last before writing. Each failing step returns its own exit status,
// so WriteTexturePng runs only when all of them have passed.
int RunTextureExport(const QStringList& arguments, CliIo& io) {
    const QString command = "texture export";
    QCommandLineParser parser;
    const QList<FileArgument> files = {
        {"TEXTURE", "The BM texture; ARCHIVE:NAME for an entry of a GOB archive."},
        {"PALETTE", "The palette file (.PAL) whose colours the picture's table holds."}};
    parser.setApplicationDescription(
        "Write a frame of TEXTURE as an indexed PNG of 8 bits a pixel: each pixel the "
        "texture's index, the colour table the 256 entries of PALETTE, each 6-bit value x "
        "widened to (x << 2) | (x >> 4) so that 63 is 255. In a transparent texture index 0 "
        "is see-through (alpha 0 in the PNG's tRNS). A paint program edits the picture, and "
        "'tintory-cli texture make' brings it back index for index.");
    const QCommandLineOption output =
        AddOutputOption(parser, "OUT.png", "The PNG picture to write (required).");
    const QCommandLineOption frameOption(
        "frame", "Write frame N of a texture of several frames, from 0 (the default).", "N");
    parser.addOption(frameOption);
    if (auto stop = ParseCommandWithOutput(parser, command, arguments, files, output, io,
                                           OutputKind::PngPicture))
        return *stop;
    // The PNG is written by path through WriteTexturePng and not through WriteOutput, so an output
    // that names a standard stream is turned away here.
    if (auto refused = RefuseStandardStream(command, parser.value(output), io))
        return *refused;
    const QString texturePath = parser.positionalArguments()[0];
    if (auto refused = RefuseOutputOverInput(command,
                                             {{texturePath, FileKind::Texture},
                                              {parser.positionalArguments()[1], FileKind::Palette}},
                                             {{parser.value(output), FileKind::Picture}}, io))
        return *refused;
    QString error;
    // The read is capped at kLargestPictureFile, which bounds the memory a huge file given by
    // mistake can take.
    const auto bytes = ReadFilePrefix(texturePath, 0, kLargestPictureFile, error);
    if (!bytes)
        return FileFailure(command, error, io);
    QString reason;
    const std::optional<BmTexture> texture = ParseBmTexture(*bytes, reason);
    if (!texture)
        return FileFailure(command, QString("Cannot read \"%1\": %2.").arg(texturePath, reason),
                           io);
    int frame = 0;
    if (parser.isSet(frameOption)) {
        // The upper bound is the last frame's index: a texture of three frames takes 0..2. A
        // number out of range is a usage error, although it shows only after the file has been
        // parsed.
        const std::optional<int> chosen = ParseWholeNumber("frame", parser.value(frameOption), 0,
                                                           int(texture->frames.size()) - 1, error);
        if (!chosen)
            return UsageError(command, error, io);
        frame = *chosen;
    }
    const std::optional<Palette> palette =
        ReadPaletteInput(command, parser.positionalArguments()[1], io);
    if (!palette)
        return kExitFileError;
    const OutputCheck check = CheckOutputKind(command, parser.value(output), KindOfFile::PngPicture,
                                              ForceIsSet(parser), io);
    if (check.refusal)
        return *check.refusal;
    // Frame 0, used when --frame is absent, counts on a parsed texture having at least one frame.
    // The colours are given widened to 8 bits: a palette value of 32 becomes (32 << 2) | (32 >> 4)
    // = 130.
    if (FileError failure =
            WriteTexturePng(parser.value(output), texture->frames[std::size_t(frame)],
                            WidenedEntryColors(*palette)))
        return FileFailure(command, *failure, io);
    // Told only after the write has succeeded, so a failed write never claims a replacement.
    if (check.replacing)
        SayReplacedEntry(command, *check.replacing, io);
    return kExitOk;
}

} // namespace tintory::cli
