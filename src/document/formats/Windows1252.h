#pragma once
// The Windows-1252 code page, which files written on Windows use for their
// 8-bit text. Every byte decodes to one character: 0x80..0x9F to the
// typographic characters of the code page, and the five bytes it leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) to U+0081 and so on, so that any
// bytes survive a decode and encode unchanged.

#include <QByteArray>
#include <QString>
#include <optional>

namespace tintory {

QString DecodeWindows1252(const QByteArray& bytes);
// Nothing when `text` holds a character the code page has no byte for.
std::optional<QByteArray> EncodeWindows1252(const QString& text);

} // namespace tintory
