#pragma once
// Adobe colour tables (.act, Photoshop and others): 256 x (red, green, blue)
// bytes, optionally followed by a big-endian 16-bit number of colours in use
// and a 16-bit transparent index, which a palette has no use for.

#include "document/formats/InterchangeColors.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace tintory {

constexpr int kActTableSize = 768;
constexpr int kActCountedSize = 772;

// The colours of an .act file (all 256, or as many as its count says); on
// refusal nothing, and `reason` says why.
std::optional<ColorList> ParseActPalette(const QByteArray& bytes, QString& reason);
// The 772-byte file of `colors` (at most 256): the table padded with black,
// then its number of colours (256) and no transparent index (0xFFFF). The
// count tells it from a game palette file, whose 768 bytes are all 0..63, as a
// table of dark colours is too.
QByteArray FormatActPalette(const ColorList& colors);

} // namespace tintory
