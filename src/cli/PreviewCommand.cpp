// tintory-cli preview: a picture as the game shows it under a palette and a
// colour map, at one light or as the sheet of all 32.

#include "cli/CliFiles.h"
#include "cli/CliParsing.h"
#include "cli/Commands.h"
#include "cli/OutputOverInput.h"
#include "document/formats/DocumentFiles.h"
#include "document/formats/DocumentPictureFile.h"
#include "document/formats/PictureFile.h"
#include "document/formats/TexturePicture.h"
#include "tools/picture/LightLabels.h"
#include "tools/picture/LightPicture.h"
#include "tools/picture/PictureMapping.h"

#include <QImage>
#include <tuple>

namespace tintory::cli {

namespace {

const QString kCommand = "preview";
// The largest sheet made: 2^28 pixels, 1 GB in memory. A sheet is 32 times its
// picture, so this allows pictures of about 2,900 x 2,900 pixels.
constexpr qint64 kLargestSheetPixels = qint64(1) << 28;

// The size of the image of a picture of `pictureSize` at one light or as the sheet.
QSize PreviewSize(QSize pictureSize, std::optional<int> light) {
    // Only the presence of `light` is tested, not its value, so light 0 still means one picture of
    // the picture's own size. The int products of the sheet rely on SheetTooLarge having turned
    // down oversized pictures first.
    return light ? pictureSize
                 : QSize(kSheetColumns * pictureSize.width(), kSheetRows * pictureSize.height());
}

// Whether the sheet of a picture of `pictureSize` is too large to make.
bool SheetTooLarge(QSize pictureSize) {
    // The cast on the first factor makes the whole product 64-bit, because it is worked out from
    // left to right. A picture of 100,000 x 100,000 pixels gives 320,000,000,000, which an int
    // could not hold, and is refused. The limit itself is still allowed: 4,096 x 2,048 pixels
    // times 32 is exactly 2^28.
    return qint64(kSheetColumns) * pictureSize.width() * kSheetRows * pictureSize.height() >
           kLargestSheetPixels;
}

// Returns the finished image, or a null one when its memory could not be had, which RunPreview
// reports. `light` must be the value that the size check used, since it chooses both the size and
// the way of drawing.
QImage PreviewImage(const IndexedPicture& picture, const Palette& palette, const ColorMap& colorMap,
                    std::optional<int> light, bool labels) {
    // A see-through texture keeps its clear pixels clear in the PNG.
    QImage image(PreviewSize(QSize(picture.width, picture.height), light),
                 picture.zeroIsClear ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // Tested before PixelsOf, since a null image has no pixels to draw into.
    if (image.isNull())
        return image; // no memory for it
    // Written in the colours widened as export writes them.
    const PixelBuffer pixels = PixelsOf(image);
    const Palette widened = WidenedPalette(palette);
    if (light)
        DrawPictureAtLight(pixels, picture, widened, colorMap, *light);
    else
        DrawLightSheet(pixels, picture, widened, colorMap);
    // The labels come after the sheet so that they lie on top of its pictures. They are placed by
    // the size of one picture and the number of columns, the same grid that PreviewSize laid out.
    if (!light && labels)
        DrawLightLabels(pixels, picture.width, picture.height, kSheetColumns, kLightCount);
    // The drawing went through `pixels` into the memory of `image`, so returning the image hands
    // over the result.
    return image;
}

} // namespace

// Works from the cheap checks to the costly steps: options, clashes of file names, palette and
// colour map, the size in the picture's header, and only then decoding, mapping and drawing. Each
// failure returns its exit status at once, and the PNG is written by the last statement, so an
// earlier failure leaves no output behind.
int RunPreview(const QStringList& arguments, CliIo& io) {
    QCommandLineParser parser;
    // The order here is the order on the command line, and the code below relies on it: inputs[0]
    // is the palette, inputs[1] the colour map and inputs[2] the picture.
    const QList<FileArgument> files = {
        {"PALETTE", "The palette file (.PAL)."},
        {"COLORMAP", "The colour map file (.CMP)."},
        {"PICTURE", "The picture: PNG, BMP, GIF, JPEG, ..., a BM texture or an FME or WAX "
                    "sprite; ARCHIVE:NAME for an entry of a GOB archive."}};
    // Each arg call fills the lowest-numbered marker still in the text, wherever it occurs, so the
    // calls must stay in the order of %1 to %4. The lone percent sign in "L % %3" has no digit
    // after it and is kept as the remainder sign.
    parser.setApplicationDescription(
        QString("Draw PICTURE as the game shows it under PALETTE and COLORMAP: each pixel of "
                "index i in the colour of palette entry COLORMAP(light, i). An indexed picture "
                "(an indexed PNG of any bit depth, an 8-bit BMP, a GIF) is used by its indices "
                "as they stand; any other picture is first mapped exactly as texture make maps "
                "it with its defaults: each pixel of alpha 128 or more becomes the entry among "
                "%1..255 whose colour, each 6-bit value widened to 8 bits, is nearest by squared "
                "distance (the lowest index on a tie), and a pixel of alpha below 128 is "
                "see-through (alpha 0). With --light the PNG is the picture at that light, of the "
                "picture's "
                "size; without it, the sheet of all %2 lights: %3 pictures across and %4 down "
                "with no gaps, light L at column L % %3 and row L / %3, so light 0 is at the "
                "top left and the sheet is %3 x width by %4 x height pixels. A BM texture "
                "(known by its first bytes, whatever its name: plain, RLE or RLE0 compressed, "
                "of one frame or several) is indexed; in a transparent one (its transparency "
                "byte has the bit 0x08, as 0x3E and 0x08 do, whatever the compression) index 0 "
                "is written with alpha 0. So is a sprite: a WAX file (known by its first bytes) "
                "or a file named *.FME, drawn as the game draws it, index 0 never shown (alpha "
                "0), a flipped frame mirrored. A WAX sprite holds actions, each with views, each "
                "with frames: --action, --view and --frame choose one, by the slot numbers the "
                "file gives them (the first there is when not given).")
            .arg(kFirstMappedEntry)
            .arg(kLightCount)
            .arg(kSheetColumns)
            .arg(kSheetRows));
    const QCommandLineOption output =
        AddOutputOption(parser, "OUT.png", "The PNG picture to write (required).");
    const QCommandLineOption lightOption(
        "light",
        QString("Draw the picture at light L only, 0 (darkest) to %1 (full brightness).")
            .arg(kLightCount - 1),
        "L");
    parser.addOption(lightOption);
    const QCommandLineOption frameOption(
        "frame",
        "Draw frame N of a texture of several frames or of a sprite's view, from 0 (the "
        "default).",
        "N");
    parser.addOption(frameOption);
    const QCommandLineOption actionOption(
        "action", QString("Draw action A (0..%1) of a WAX sprite.").arg(kSpriteSlots - 1), "A");
    parser.addOption(actionOption);
    const QCommandLineOption viewOption(
        "view", QString("Draw view V (0..%1) of the action of a WAX sprite.").arg(kSpriteSlots - 1),
        "V");
    parser.addOption(viewOption);
    const QCommandLineOption labelsOption(
        "labels", "Write each light's number in the top left corner of its picture on the sheet.");
    parser.addOption(labelsOption);
    // A value here is an exit status that ends the command. The options can be asked for their
    // values only after this call has parsed the arguments.
    if (auto stop = ParseCommandWithOutput(parser, kCommand, arguments, files, output, io,
                                           OutputKind::PngPicture))
        return *stop;
    // PreviewImage puts labels on the sheet only, so together with --light the option would have
    // no effect; the user is told instead.
    if (parser.isSet(labelsOption) && parser.isSet(lightOption))
        return UsageError(kCommand, "--labels numbers the sheet of all lights, not --light", io);
    // Left empty, this means the whole sheet in every test below; --light 0 fills it with 0, which
    // is a light like the others.
    std::optional<int> light;
    if (parser.isSet(lightOption)) {
        QString error;
        light = ParseWholeNumber("light", parser.value(lightOption), 0, kLightCount - 1, error);
        if (!light)
            return UsageError(kCommand, error, io);
    }

    const QStringList inputs = parser.positionalArguments();
    // The picture is handed on by name twice, to ReadPictureSize for its header and to
    // ReadPictureFile for its pixels, which does not suit a stream that can be read only once.
    if (auto refused = RefuseStandardStream(kCommand, inputs[2], io))
        return *refused;
    // Done before any input is read, so a clash of names costs no decoding and WritePicture is not
    // reached with the path of an input.
    if (auto refused = RefuseOutputOverInput(kCommand,
                                             {{inputs[0], FileKind::Palette},
                                              {inputs[1], FileKind::ColorMap},
                                              {inputs[2], FileKind::Picture}},
                                             {{parser.value(output), FileKind::Picture}}, io))
        return *refused;
    const std::optional<Palette> palette = ReadPaletteInput(kCommand, inputs[0], io);
    if (!palette)
        return kExitFileError;
    const std::optional<ColorMap> colorMap = ReadColorMapInput(kCommand, inputs[1], io);
    if (!colorMap)
        return kExitFileError;
    // A picture whose header says its sheet is too large is refused before
    // its pixels are decoded.
    const auto sheetRefusal = [&](QSize pictureSize) {
        // Multiplied as qint64 because this message is for the very sizes whose products may not
        // fit an int; PreviewSize would be the wrong source for these numbers.
        return FileFailure(kCommand,
                           QString("the picture at all 32 lights would be %1 x %2 pixels, too "
                                   "large to make; choose one light with --light")
                               .arg(qint64(kSheetColumns) * pictureSize.width())
                               .arg(qint64(kSheetRows) * pictureSize.height()),
                           io);
    };
    // With --light no sheet is made, so its limit does not apply. When no size can be had from the
    // header, nothing is refused here: ReadPictureFile decides whether the file is readable, and
    // the size is checked again once a frame is chosen.
    if (!light)
        if (const std::optional<QSize> size = ReadPictureSize(inputs[2]);
            size && SheetTooLarge(*size))
            return sheetRefusal(*size);
    const PictureRead picture = ReadPictureFile(inputs[2]);
    // An empty list of frames is the sign of a failed read. Past this point there is at least one
    // frame, which the front() below needs.
    if (picture.frames.empty())
        return FileFailure(kCommand, picture.error, io);
    // A texture's frames, or a WAX sprite's choice of action, view and frame.
    std::optional<int> action;
    // Both stay empty unless their option is given, so that ChooseSpriteFrame can tell "not given"
    // from slot 0.
    std::optional<int> view;
    // Each row joins an option to its name for the messages and to the variable it fills, so
    // writing *slot sets `action` or `view`. --frame is handled apart because it also applies to
    // textures that are no sprites.
    for (const auto& [option, name, slot] :
         {std::tuple{&actionOption, "action", &action}, std::tuple{&viewOption, "view", &view}}) {
        if (!parser.isSet(*option))
            continue;
        if (!picture.sprite)
            return UsageError(
                kCommand, QString("--%1 chooses from a sprite, and PICTURE is none").arg(name), io);
        QString error;
        *slot = ParseWholeNumber(name, parser.value(*option), 0, kSpriteSlots - 1, error);
        // Tests whether the optional holds a number, not the number itself, so slot 0 passes.
        if (!*slot)
            return UsageError(kCommand, error, io);
    }
    // The first frame stands when the picture is no sprite and --frame is absent; otherwise one of
    // the branches below replaces it.
    PreviewPicture chosen = picture.frames.front();
    if (picture.sprite) {
        QString error;
        // Without --frame the 0 becomes an optional holding 0, so unlike action and view the frame
        // is a definite slot when it reaches ChooseSpriteFrame.
        const std::optional<int> frame =
            parser.isSet(frameOption)
                ? ParseWholeNumber("frame", parser.value(frameOption), 0, kSpriteSlots - 1, error)
                : 0;
        if (!frame)
            return UsageError(kCommand, error, io);
        // The parsing above only keeps the numbers below kSpriteSlots. Whether they lead to a
        // frame of this sprite is decided here, and a wrong choice counts as a usage error, not a
        // file error.
        const std::optional<SpriteFrame> spriteFrame =
            ChooseSpriteFrame(*picture.sprite, action, view, *frame, error);
        if (!spriteFrame)
            return UsageError(kCommand, error, io);
        chosen = picture.sprite->picture(*spriteFrame);
    } else if (parser.isSet(frameOption)) {
        QString error;
        // The highest number allowed comes from the file just read: a texture of 3 frames takes 0
        // to 2, and a picture of one frame takes only 0.
        const std::optional<int> frame = ParseWholeNumber("frame", parser.value(frameOption), 0,
                                                          int(picture.frames.size()) - 1, error);
        if (!frame)
            return UsageError(kCommand, error, io);
        chosen = picture.frames[std::size_t(*frame)];
    }

    // Refused before the mapping, which would be wasted on a sheet that cannot be made.
    const QSize pictureSize(PictureWidth(chosen), PictureHeight(chosen));
    // This check uses the size of the frame to be drawn, and so also covers a picture whose header
    // gave no size earlier.
    if (!light && SheetTooLarge(pictureSize))
        return sheetRefusal(pictureSize);
    // The nearest colours are sought among the entries widened to 8 bits, the same widening
    // PreviewImage draws with, so a picture is matched against the colours that end up in the PNG.
    const IndexedPicture indices = PictureIndices(chosen, WidenedEntryColors(*palette));
    const QImage image =
        PreviewImage(indices, *palette, *colorMap, light, parser.isSet(labelsOption));
    // Can also happen with --light, where no limit on the size was applied.
    if (image.isNull())
        return FileFailure(kCommand,
                           QString("no memory for a picture of %1 x %2 pixels")
                               .arg(PreviewSize(pictureSize, light).width())
                               .arg(PreviewSize(pictureSize, light).height()),
                           io);
    return WritePicture(kCommand, OutputOf(parser, output), image, io);
}

} // namespace tintory::cli
