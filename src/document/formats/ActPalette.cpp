/*
 * Converts between a list of colours and the bytes of an .act file. The parser tells the two
 * layouts apart by their length alone and refuses any other length; the formatter writes the
 * counted layout.
 */
#include "document/formats/ActPalette.h"

namespace tintory {

std::optional<ColorList> ParseActPalette(const QByteArray& bytes, QString& reason) {
    if (bytes.size() != kActTableSize && bytes.size() != kActCountedSize) {
        reason = QString("it is %1 bytes long; an Adobe colour table is %2 bytes, or %3 with a "
                         "number of colours")
                     .arg(bytes.size())
                     .arg(kActTableSize)
                     .arg(kActCountedSize);
        return std::nullopt;
    }
    int count = kPaletteSize;
    if (bytes.size() == kActCountedSize) {
        // The bytes 1 and 0 give 256 * 1 + 0 = 256. Without the casts a byte above 0x7F would be
        // negative where char is signed.
        count = 256 * uint8_t(bytes[kActTableSize]) + uint8_t(bytes[kActTableSize + 1]);
        if (count < 1 || count > kPaletteSize) {
            reason = QString("its number of colours is %1; a palette holds 1 to %2")
                         .arg(count)
                         .arg(kPaletteSize);
            return std::nullopt;
        }
    }
    ColorList colors;
    for (int c = 0; c < count; ++c)
        colors.push_back(
            {uint8_t(bytes[3 * c]), uint8_t(bytes[3 * c + 1]), uint8_t(bytes[3 * c + 2])});
    return colors;
}

QByteArray FormatActPalette(const ColorList& colors) {
    QByteArray bytes(kActCountedSize, '\0');
    for (size_t c = 0; c < colors.size() && c < size_t(kPaletteSize); ++c) {
        bytes[int(3 * c)] = char(colors[c].red);
        bytes[int(3 * c + 1)] = char(colors[c].green);
        bytes[int(3 * c + 2)] = char(colors[c].blue);
    }
    // The full size is written whatever the length of the list, so 16 colours read back as 256,
    // the last 240 of them black.
    bytes[kActTableSize] = char(kPaletteSize >> 8);
    bytes[kActTableSize + 1] = char(kPaletteSize & 0xFF);
    bytes[kActTableSize + 2] = char(0xFF); // no transparent index
    bytes[kActTableSize + 3] = char(0xFF);
    return bytes;
}

} // namespace tintory
