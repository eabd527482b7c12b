#pragma once
// JASC-PAL text palettes (Paint Shop Pro, Aseprite, GrafX2 and others):
//   JASC-PAL
//   0100
//   256
//   r g b      one line per colour, each channel 0..255

#include "document/formats/InterchangeColors.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace tintory {

// Whether the file's first line is the signature "JASC-PAL".
bool HasJascSignature(const QByteArray& text);
// The colours of a JASC-PAL file; on refusal nothing, and `reason` says why.
std::optional<ColorList> ParseJascPalette(const QByteArray& text, QString& reason);
// The file for `colors`, lines ended by carriage return and line feed as
// Paint Shop Pro writes them.
QByteArray FormatJascPalette(const ColorList& colors);

} // namespace tintory
