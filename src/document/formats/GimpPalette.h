#pragma once
// GIMP palettes (.gpl, also read by Inkscape, Krita and MyPaint):
//   GIMP Palette
//   Name: ...          optional, as is "Columns: n"
//   # comment          comments and blank lines anywhere
//   r g b name         one line per colour, each channel 0..255, the name optional

#include "document/formats/InterchangeColors.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace tintory {

// Whether the file's first line is the signature "GIMP Palette".
bool HasGimpSignature(const QByteArray& text);
// The colours of a GIMP palette; on refusal nothing, and `reason` says why.
std::optional<ColorList> ParseGimpPalette(const QByteArray& text, QString& reason);
// The file for `colors` under the palette name `name`, 16 colours a row, each
// colour named by its index.
QByteArray FormatGimpPalette(const ColorList& colors, const QString& name);

} // namespace tintory
