#pragma once
// Palette interchange with paint programs: importing a palette from, and
// exporting it to, JASC-PAL, GIMP, Adobe colour table and PNG files. Each
// 8-bit channel is read as its six high bits and each 6-bit value written as
// (x << 2) | (x >> 4), so an export followed by an import gives back every
// byte 0..63 of a palette file; a byte above 63 is exported as 255 and the
// export says how many there were. Import and export each are one call that
// returns its outcome; a failure names the file and the reason and changes
// nothing.

#include "document/formats/DocumentFiles.h"

#include <QString>
#include <array>
#include <optional>

namespace tintory {

enum class PaletteFormat { Jasc, Gimp, Act, Png };

struct PaletteFormatInfo {
    PaletteFormat format;
    const char* name;        // as --format takes it: "jasc", "gpl", "act", "png"
    const char* extension;   // with the dot, lower case: ".pal", ".gpl", ".act", ".png"
    const char* description; // "JASC-PAL palette", ...
};

// Every format, in the order the program lists them.
const std::array<PaletteFormatInfo, 4>& PaletteFormats();
const PaletteFormatInfo& PaletteFormatDetails(PaletteFormat format);
// The format of a file by its extension, compared without regard to case.
std::optional<PaletteFormat> PaletteFormatOfPath(const QString& path);

// Reads the palette in the file at `path`, its format chosen by the extension.
// A file of fewer than 256 colours fills the rest of the palette with black;
// more than 256 colours, a malformed file or an unknown extension is refused.
PaletteRead ImportPalette(const QString& path);

struct ExportResult {
    FileError error;
    // The channels whose file byte is above 63, which an 8-bit channel cannot
    // hold: each was written as 63 (255). 0 when the export failed.
    int clippedChannels = 0;
};

// Writes all 256 entries of `palette` to `path` in `format`, or in the format
// of the path's extension when none is given. The file on disk is the old one
// or the complete new one.
ExportResult ExportPalette(const QString& path, const Palette& palette,
                           std::optional<PaletteFormat> format = std::nullopt);

// The warning for an export that wrote `count` channels above 63 as 255, in
// `format`; empty when `count` is 0.
QString ClippedChannelsWarning(int count, PaletteFormat format);

} // namespace tintory
