#pragma once
// Palette interchange with paint programs: importing a palette from, and
// exporting it to, JASC-PAL, GIMP, Adobe colour table and PNG files. Each
// 8-bit channel is read as its six high bits and each 6-bit value written as
// (x << 2) | (x >> 4), so an export followed by an import gives back every
// byte 0..63 of a palette file; a byte above 63 is exported as 255 and the
// export says how many there were. An import tells the format by the file's
// content, whatever its name, and takes a game palette file as it is. Import
// and export each are one call that returns its outcome; a failure names the
// file and the reason and changes nothing.

#include "document/formats/DocumentFiles.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace tintory {

// Game: the game's own 768-byte palette file, read as it is (import only).
enum class PaletteFormat { Jasc, Gimp, Act, Png, Game };

struct PaletteFormatInfo {
    PaletteFormat format;
    const char* name;        // as --format takes it: "jasc", "gpl", "act", "png", "pal"
    const char* extension;   // with the dot, lower case: ".pal", ".gpl", ".act", ".png"
    const char* description; // "JASC-PAL palette", ...
    // For a paint program's format, what it is called where it would replace
    // a game palette file ("a JASC text palette"); nullptr for the game's own.
    const char* replacingName = nullptr;
};

// The formats of paint programs, which a palette is exported to, in the order
// the program lists them.
const std::array<PaletteFormatInfo, 4>& PaletteFormats();
// The formats a palette is imported from: those, then the game palette file.
const std::array<PaletteFormatInfo, 5>& ImportFormats();
const PaletteFormatInfo& PaletteFormatDetails(PaletteFormat format);
// The names of `formats` as --format takes them, in their order.
template <size_t N>
QStringList PaletteFormatNames(const std::array<PaletteFormatInfo, N>& formats) {
    QStringList names;
    for (const PaletteFormatInfo& info : formats)
        names << info.name;
    return names;
}
// The paint program's format of a file by its extension, compared without
// regard to case.
std::optional<PaletteFormat> PaletteFormatOfPath(const QString& path);
// The format of a file by its content: a first line "JASC-PAL" or "GIMP
// Palette", the PNG signature, 772 bytes (an Adobe colour table with its
// number of colours), or 768 bytes: a game palette file when no byte is above
// 63, else an Adobe colour table. Nothing when the bytes are none of these.
std::optional<PaletteFormat> PaletteFormatOfContent(const QByteArray& bytes);

// Reads the palette in the file at `path` in `format`, or in the format its
// content shows when none is given; a given format is the only one tried. A
// file of fewer than 256 colours fills the rest of the palette with black;
// more than 256 colours, a malformed file or one of no format is refused.
PaletteRead ImportPalette(const QString& path, std::optional<PaletteFormat> format = std::nullopt);

struct ExportResult {
    FileError error;
    // The channels whose file byte is above 63, which an 8-bit channel cannot
    // hold: each was written as 63 (255). 0 when the export failed.
    int clippedChannels = 0;
};

// Writes all 256 entries of `palette` to `path` in `format`, or in the format
// of the path's extension when none is given (Game writes the palette file as
// Save does). The file on disk is the old one or the complete new one.
ExportResult ExportPalette(const QString& path, const Palette& palette,
                           std::optional<PaletteFormat> format = std::nullopt);

// Whether writing `format` to `path` would replace a game palette with a
// paint program's file: `format` is not the game's own and the file at `path`
// is a game palette file (IsGamePaletteFile). A missing or unreadable file
// holds none.
bool ExportReplacesGamePalette(const QString& path, PaletteFormat format);
// "NAME holds a game palette: replace it with a JASC text palette?", NAME the
// file's name without its folder; the question asked before such an export.
QString ReplaceGamePaletteQuestion(const QString& path, PaletteFormat format);

// The warning for an export that wrote `count` channels above 63 as 255, in
// `format`; empty when `count` is 0.
QString ClippedChannelsWarning(int count, PaletteFormat format);

} // namespace tintory
