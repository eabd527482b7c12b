// tintory-cli render: a PNG picture of a palette and, optionally, its colour map.

#include "cli/CliFiles.h"
#include "cli/CliParsing.h"
#include "cli/Commands.h"
#include "cli/OutputOverInput.h"
#include "document/formats/DocumentFiles.h"
#include "document/formats/DocumentPictureFile.h"
#include "tools/picture/DocumentPicture.h"

namespace tintory::cli {

namespace {

const QString kCommand = "render";

} // namespace

// Reads one or two files and draws them as one picture; the second position decides whether the
// colour map is part of it.
int RunRender(const QStringList& arguments, CliIo& io) {
    QCommandLineParser parser;
    // The `true` marks COLORMAP as one that may be left out, so the code below must not assume a
    // second argument.
    const QList<FileArgument> files = {
        {"PALETTE", "The palette file to draw (.PAL)."},
        {"COLORMAP", "The colour map file to draw below it (.CMP).", true}};
    parser.setApplicationDescription(
        QString("Draw PALETTE as the editor shows it, 32 x 8 cells of 16 x 16 pixels with their "
                "index numbers, and, when COLORMAP is given, the colour map below it as 256 "
                "columns by 32 light rows (light 0 at the top), and save the picture as a PNG "
                "of %1 x %2 pixels (%1 x %3 with a colour map) times the scale.")
            .arg(kPictureWidth)
            .arg(DocumentPictureHeight(false))
            .arg(DocumentPictureHeight(true)));
    const QCommandLineOption output =
        AddOutputOption(parser, "OUT.png", "The PNG picture to write (required).");
    // The default "1" goes through the same parsing as a number the user gives, so no separate
    // case is needed when the option is absent.
    const QCommandLineOption scale(
        "scale",
        QString("Enlarge every pixel to N x N, 1..%1, for a crisp picture on a large screen. "
                "Default: 1.")
            .arg(kLargestPictureScale),
        "N", "1");
    parser.addOption(scale);
    if (auto stop = ParseCommandWithOutput(parser, kCommand, arguments, files, output, io,
                                           OutputKind::PngPicture))
        return *stop;
    QString error;
    const auto factor =
        ParseWholeNumber("scale", parser.value(scale), 1, kLargestPictureScale, error);
    if (!factor)
        return UsageError(kCommand, error, io);

    const QStringList inputs = parser.positionalArguments();
    // value(1) yields an empty name when no colour map was given, where inputs[1] would reach past
    // the end of the list.
    if (auto refused = RefuseOutputOverInput(
            kCommand, {{inputs[0], FileKind::Palette}, {inputs.value(1), FileKind::ColorMap}},
            {{parser.value(output), FileKind::Picture}}, io))
        return *refused;
    const std::optional<Palette> palette = ReadPaletteInput(kCommand, inputs[0], io);
    if (!palette)
        return kExitFileError;
    // Stays empty without COLORMAP, and DocumentPicture then draws the palette alone. A colour map
    // that was named but cannot be read ends the command instead of being left out of the picture.
    std::optional<ColorMap> colorMap;
    if (inputs.size() > 1) {
        colorMap = ReadColorMapInput(kCommand, inputs[1], io);
        if (!colorMap)
            return kExitFileError;
    }
    // The factor applies to both directions: at scale 3 a cell of 16 x 16 pixels becomes 48 x 48,
    // and the picture takes nine times the pixels.
    return WritePicture(kCommand, OutputOf(parser, output),
                        DocumentPicture(*palette, colorMap, *factor), io);
}

} // namespace tintory::cli
