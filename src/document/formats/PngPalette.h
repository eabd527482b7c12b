#pragma once
// Palettes as PNG pictures. Written: an indexed PNG whose colour table is the
// palette, drawn as a 16 x 16 grid of swatches, entry 0 at the top left and
// the entries in reading order. Read: an indexed PNG gives its own colour
// table; any other picture gives its distinct colours in reading order, at
// most 256 of them. Transparency is ignored.
//
// Qt Gui's QImage is the codec; it needs no display and no application object.
// No Qt Gui type appears in this header, so the document layer's interface
// stays Qt Core.

#include "document/formats/InterchangeColors.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace tintory {

constexpr int kPngSwatchSize = 16;    // pixels a side of one swatch
constexpr int kPngSwatchColumns = 16; // swatches a row, and rows

// Whether the bytes start with the PNG signature.
bool HasPngSignature(const QByteArray& bytes);

// Whether the bytes of a PNG file say its pixels are indices into its own
// colour table. QImage also turns grey pictures of few bits into indexed
// images with a made-up table, so the file itself has to tell.
bool IsIndexedPng(const QByteArray& bytes);

// Whether the bytes are a PNG file cut short: its signature without the end
// chunk that closes every PNG file; if so, `reason` says so. Found before
// decoding, the damage is reported without the PNG library printing its own
// complaint about it on the terminal.
bool IsCutShortPng(const QByteArray& bytes, QString& reason);

// The colours of a PNG file; on refusal nothing, and `reason` says why.
std::optional<ColorList> ParsePngPalette(const QByteArray& bytes, QString& reason);
// The PNG file of `colors` (at most 256; missing entries are black swatches);
// empty when the picture could not be encoded.
QByteArray FormatPngPalette(const ColorList& colors);

} // namespace tintory
