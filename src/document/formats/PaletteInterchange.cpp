/*
 * Moves a palette between a file on disk and the editor's 256 entries. Import reads the bytes,
 * settles the format from the caller's choice or the content, and parses them into a colour list
 * that is then narrowed to file values. Export runs the other way: it widens the palette, formats
 * it whole in memory and only then writes. The game's own format bypasses the colour list both
 * ways, so its bytes are never widened or narrowed. One constant table of formats supplies the
 * extensions and the wording of the messages.
 */
#include "document/formats/PaletteInterchange.h"

#include "document/archive/NamedFiles.h"
#include "document/formats/ActPalette.h"
#include "document/formats/GimpPalette.h"
#include "document/formats/InterchangeColors.h"
#include "document/formats/JascPalette.h"
#include "document/formats/PngPalette.h"
#include "document/storage/FileBytes.h"

#include <QFileInfo>

namespace tintory {

namespace {

// Far above any palette or picture of one; keeps a wrong choice of file from
// being read whole into memory.
constexpr qint64 kLargestImportFile = 64 * 1024 * 1024;

// Game yields nothing and leaves `reason` unset, so ParsePalette must branch off to
// GamePaletteOfBytes before calling this.
std::optional<ColorList> ParseColors(PaletteFormat format, const QByteArray& bytes,
                                     QString& reason) {
    switch (format) {
    case PaletteFormat::Jasc:
        return ParseJascPalette(bytes, reason);
    case PaletteFormat::Gimp:
        return ParseGimpPalette(bytes, reason);
    case PaletteFormat::Act:
        return ParseActPalette(bytes, reason);
    case PaletteFormat::Png:
        return ParsePngPalette(bytes, reason);
    case PaletteFormat::Game:
        break; // not colours of 8-bit channels: read by GamePaletteOfBytes
    }
    return std::nullopt;
}

// The length is checked before PaletteFromBytes sees the bytes, so a short or long file is refused
// with both sizes in the reason.
std::optional<Palette> GamePaletteOfBytes(const QByteArray& bytes, QString& reason) {
    if (bytes.size() != kPaletteFileSize) {
        reason = QString("it is %1 bytes long; a game palette file is %2 bytes")
                     .arg(bytes.size())
                     .arg(kPaletteFileSize);
        return std::nullopt;
    }
    return PaletteFromBytes(bytes);
}

std::optional<Palette> ParsePalette(PaletteFormat format, const QByteArray& bytes,
                                    QString& reason) {
    if (format == PaletteFormat::Game)
        return GamePaletteOfBytes(bytes, reason);
    const std::optional<ColorList> colors = ParseColors(format, bytes, reason);
    if (!colors)
        return std::nullopt;
    // Narrows each channel to six bits, so 130 becomes 32 and 255 becomes 63. At most 256 colours
    // may arrive here, which the parsers have to ensure.
    return PaletteOfInterchangeColors(*colors);
}

// An empty result means failure, which ExportPalette tests for. Only GIMP uses `path`: its palette
// is named after the file without folder and last extension, so "dir/a.b.gpl" gives "a.b".
QByteArray FormatColors(PaletteFormat format, const ColorList& colors, const QString& path) {
    switch (format) {
    case PaletteFormat::Jasc:
        return FormatJascPalette(colors);
    case PaletteFormat::Gimp:
        return FormatGimpPalette(colors, QFileInfo(path).completeBaseName());
    case PaletteFormat::Act:
        return FormatActPalette(colors);
    case PaletteFormat::Png:
        return FormatPngPalette(colors);
    case PaletteFormat::Game:
        break; // written from the palette itself, in ExportPalette
    }
    return {};
}

QString UnknownExtensionReason() {
    QStringList extensions;
    for (const PaletteFormatInfo& info : PaletteFormats())
        extensions << info.extension;
    return QString("its extension is not one of %1").arg(extensions.join(", "));
}

} // namespace

// The order matters: PaletteFormats copies the first four entries by index, and
// PaletteFormatDetails falls back to the first. Jasc and Game share ".pal", so an extension alone
// cannot tell them apart.
const std::array<PaletteFormatInfo, 5>& ImportFormats() {
    static const std::array<PaletteFormatInfo, 5> formats = {{
        {PaletteFormat::Jasc, "jasc", ".pal", "JASC-PAL palette", "a JASC text palette"},
        {PaletteFormat::Gimp, "gpl", ".gpl", "GIMP palette", "a GIMP text palette"},
        {PaletteFormat::Act, "act", ".act", "Adobe colour table", "an Adobe colour table"},
        {PaletteFormat::Png, "png", ".png", "indexed PNG picture", "an indexed PNG picture"},
        {PaletteFormat::Game, "pal", ".pal", "game palette file"},
    }};
    return formats;
}

const std::array<PaletteFormatInfo, 4>& PaletteFormats() {
    static const std::array<PaletteFormatInfo, 4> formats = {
        {ImportFormats()[0], ImportFormats()[1], ImportFormats()[2], ImportFormats()[3]}};
    return formats;
}

const PaletteFormatInfo& PaletteFormatDetails(PaletteFormat format) {
    for (const PaletteFormatInfo& info : ImportFormats())
        if (info.format == format)
            return info;
    return ImportFormats().front();
}

// Searches only the paint programs' formats, so ".pal" means Jasc here and Game is never returned.
std::optional<PaletteFormat> PaletteFormatOfPath(const QString& path) {
    for (const PaletteFormatInfo& info : PaletteFormats())
        if (path.endsWith(info.extension, Qt::CaseInsensitive))
            return info.format;
    return std::nullopt;
}

// Signatures are tested before sizes, because a text palette may happen to be 768 or 772 bytes
// long. A bare 768-byte table with no byte above 63 counts as Game, and its values are then kept
// as they are; passing Act explicitly would instead divide them by four, 60 becoming 15.
std::optional<PaletteFormat> PaletteFormatOfContent(const QByteArray& bytes) {
    if (HasJascSignature(bytes))
        return PaletteFormat::Jasc;
    if (HasGimpSignature(bytes))
        return PaletteFormat::Gimp;
    if (HasPngSignature(bytes))
        return PaletteFormat::Png;
    if (bytes.size() == kActCountedSize)
        return PaletteFormat::Act;
    if (bytes.size() == kActTableSize)
        return IsGamePaletteFile(bytes) ? PaletteFormat::Game : PaletteFormat::Act;
    return std::nullopt;
}

PaletteRead ImportPalette(const QString& path, std::optional<PaletteFormat> format) {
    PaletteRead result;
    const auto refuse = [&](const QString& reason) {
        // Both values go in through one arg call, so a "%2" within the path is not taken for a
        // placeholder.
        result.error = QString("Cannot import \"%1\": %2.").arg(path, reason);
        return result;
    };
    // Asks for one byte more than the limit: receiving it proves the file too large without
    // reading the rest. A failed read puts its message straight into result.error, so it does not
    // pass through `refuse`.
    const auto bytes = ReadFilePrefix(path, 0, kLargestImportFile + 1, result.error);
    if (!bytes)
        return result;
    if (bytes->isEmpty())
        return refuse("the file is empty");
    if (bytes->size() > kLargestImportFile)
        return refuse(QString("the file is larger than %1 MB, too large for a palette")
                          .arg(kLargestImportFile / (1024 * 1024)));
    if (!format)
        format = PaletteFormatOfContent(*bytes);
    if (!format) {
        result.error = QString("\"%1\" is not a palette Tintory can import: it is not a JASC "
                               "palette, a GIMP palette, a PNG picture, a 772-byte or 768-byte "
                               "colour table.")
                           .arg(path);
        return result;
    }
    QString reason;
    result.palette = ParsePalette(*format, *bytes, reason);
    if (!result.palette)
        return refuse(reason);
    return result;
}

ExportResult ExportPalette(const QString& path, const Palette& palette,
                           std::optional<PaletteFormat> format) {
    if (!format)
        format = PaletteFormatOfPath(path);
    if (!format)
        return {QString("Cannot export \"%1\": %2.").arg(path, UnknownExtensionReason())};
    // Reached only when the caller names Game. Bytes above 63 need no widening here, so the
    // clipped count stays 0.
    if (*format == PaletteFormat::Game)
        return {WritePaletteFile(path, palette)};
    const QByteArray bytes = FormatColors(*format, InterchangeColorsOfPalette(palette), path);
    // Checked before writing, so a failed formatting cannot replace an existing file with an empty
    // one.
    if (bytes.isEmpty())
        return {QString("Cannot export \"%1\": the %2 could not be made.")
                    .arg(path, PaletteFormatDetails(*format).description)};
    if (FileError error = WriteWholeFile(path, bytes))
        return {error};
    return {std::nullopt, ChannelsAboveSixBits(palette)};
}

bool ExportReplacesGamePalette(const QString& path, PaletteFormat format) {
    if (!PaletteFormatDetails(format).replacingName)
        return false;
    QString error;
    // Reads one byte past the palette size, so a longer file is not mistaken for a palette by its
    // first 768 bytes.
    const auto bytes = ReadFilePrefix(path, 0, kPaletteFileSize + 1, error);
    return bytes && IsGamePaletteFile(*bytes);
}

// Meant for a format for which ExportReplacesGamePalette returned true; Game has no replacingName
// to put into the question.
QString ReplaceGamePaletteQuestion(const QString& path, PaletteFormat format) {
    return QString("%1 holds a game palette: replace it with %2?")
        .arg(QFileInfo(path).fileName(), PaletteFormatDetails(format).replacingName);
}

QString ClippedChannelsWarning(int count, PaletteFormat format) {
    if (count == 0)
        return {};
    const QString description = PaletteFormatDetails(format).description;
    if (count == 1)
        return QString("1 channel value above 63 cannot be stored in this format (%1) and was "
                       "written as 255.")
            .arg(description);
    return QString("%1 channel values above 63 cannot be stored in this format (%2) and were "
                   "written as 255.")
        .arg(count)
        .arg(description);
}

} // namespace tintory
