#pragma once
// Palette entries on the clipboard, in two forms at once: text, one "#rrggbb"
// line an entry in the 8-bit colours the palette interchange gives a paint
// program (each file value widened, 63 -> ff), which paint programs paste; and
// the exact stored channel values under a private MIME type, which Tintory's
// own Paste takes first, so that a copy and paste inside the editor changes no
// value at all (not even one between two file values, or a file byte above 63).

#include "tools/ColorTables.h"
#include "tools/color/ColorRange.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace tintory {

inline constexpr char kPaletteEntriesMimeType[] = "application/x-tintory-palette-entries";

using PaletteEntry = std::array<int16_t, kChannelCount>;
using PaletteEntries = std::vector<PaletteEntry>;

// The entries range.first..range.last that exist, in order.
PaletteEntries EntriesOf(const Palette& palette, const ColorRange& range);

// "#rrggbb" and a line feed for each entry, lower-case hex digits; each channel
// is EightBitChannel of the file byte it is written as.
QString EntriesAsColorLines(const PaletteEntries& entries);
// The colours of a text of other programs and how many of its lines held
// something else.
struct ColorLinesRead {
    PaletteEntries entries;
    int skippedLines = 0;
};
// Text of other programs: each line "#rrggbb" or the short "#rgb" (each digit
// doubled), the "#" optional, blanks around it and empty lines passed over;
// each 8-bit channel taken as its six high bits, the file value that reads as
// 4 x that. A line that holds anything else is skipped and counted.
ColorLinesRead EntriesOfColorLines(const QString& text);

// The private form: "R G B" and a line feed for each entry, the stored values.
QByteArray EntriesAsExactValues(const PaletteEntries& entries);
// Nothing unless every line is three whole numbers 0..1020 (what a file byte
// reads as at most) and there is at least one.
std::optional<PaletteEntries> EntriesOfExactValues(const QByteArray& data);

// Writes `entries` into the palette from entry `first` on, as many as reach
// entry 255; returns how many were written.
int PasteEntries(Palette& palette, int first, const PaletteEntries& entries);

} // namespace tintory
