/*
 * Converts text to and from Windows-1252 one character at a time. Outside 0x80..0x9F a byte and
 * its character have the same number, so both directions use the table only for that block.
 */
#include "document/formats/Windows1252.h"

#include <array>

namespace tintory {

namespace {

// The characters of the bytes 0x80..0x9F; the undefined ones stand for themselves.
constexpr std::array<char16_t, 32> kHighControlBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};

} // namespace

QString DecodeWindows1252(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        text += value >= 0x80 && value <= 0x9F ? QChar(kHighControlBlock[value - 0x80])
                                               : QChar(char16_t(value));
    }
    return text;
}

// The first character without a byte ends the whole conversion with nothing, so no partly encoded
// text is returned.
std::optional<QByteArray> EncodeWindows1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
            bytes += char(code);
            continue;
        }
        // The position in the table gives the byte: U+2022 stands at index 21, so it becomes 0x80
        // + 21 = 0x95.
        int found = -1;
        for (int i = 0; i < int(kHighControlBlock.size()) && found < 0; ++i) {
            if (kHighControlBlock[i] == code)
                found = i;
        }
        if (found < 0)
            return std::nullopt;
        bytes += char(0x80 + found);
    }
    return bytes;
}

} // namespace tintory
