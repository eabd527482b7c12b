#pragma once
// What the two text palette formats (JASC-PAL and GIMP) share: lines that end
// in a line feed or a carriage return and line feed, and colours written as
// three whole numbers 0..255 separated by blanks.

#include "tools/picture/DrawingColor.h"

#include <QByteArray>
#include <QList>
#include <optional>

namespace tintory {

// The lines of a text file without their line ends and outer blanks.
QList<QByteArray> PaletteTextLines(const QByteArray& text);
// The first of those lines: what names the format of a text palette.
QByteArray FirstTextLine(const QByteArray& text);

// The words of a line, split at runs of blanks and tabs.
QList<QByteArray> LineWords(const QByteArray& line);

// The colour of the first three words, each a whole number 0..255; nothing
// when there are fewer words or one of them is not such a number.
std::optional<RgbColor> ColorOfWords(const QList<QByteArray>& words);

// Red, green and blue as three numbers separated by blanks, each right-aligned
// in `fieldWidth` places (0: no padding).
QByteArray ColorWords(const RgbColor& color, int fieldWidth);

} // namespace tintory
