/*
 * Gets a palette out of a PNG and draws one into a PNG. An indexed picture gives its colour table
 * in order; any other gives its distinct colours in the order they first appear. QImage does the
 * decoding, while a few facts it does not keep, such as the true number of table entries, are read
 * from the file's own chunks.
 */
#include "document/formats/PngPalette.h"

#include "document/formats/DecoderMessages.h"

#include <QBuffer>
#include <QImage>
#include <QSet>
#include <QtEndian>
#include <algorithm>

namespace tintory {

namespace {

// The lengths are given outright because the end chunk starts with zero bytes, at which a plain C
// string would stop.
const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);
// The last chunk of every PNG file: no data, then the fixed checksum.
const QByteArray kPngEndChunk("\0\0\0\0IEND\xae\x42\x60\x82", 12);

RgbColor ColorOfRgb(QRgb rgb) {
    return {qRed(rgb), qGreen(rgb), qBlue(rgb)};
}

// The number of entries in the file's PLTE chunk; nothing when no PLTE chunk
// comes before the pixels. QImage pads the table of a 1-bit picture to two
// entries, so the file itself has to say how many it holds.
std::optional<int> PaletteChunkEntries(const QByteArray& bytes) {
    constexpr qsizetype kChunkFrame = 12; // length, type and checksum around the data
    qsizetype at = kPngSignature.size();
    // The 8 bytes are a chunk's length and type, which must both lie inside the file before they
    // are read. After the signature comes IHDR with 13 bytes of data, so the second chunk is
    // looked for at 8 + 12 + 13 = 33. A PLTE length of 48 means 16 entries.
    while (at + 8 <= bytes.size()) {
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + at);
        const QByteArray type = bytes.mid(at + 4, 4);
        if (type == "PLTE")
            return int(length / 3);
        if (type == "IDAT" || type == "IEND")
            return std::nullopt;
        at += kChunkFrame + qsizetype(length);
    }
    return std::nullopt;
}

// Converting to RGB32 drops transparency, so pixels that differ only in alpha count as one colour.
// Exactly kPaletteSize colours pass; the next new one stops the scan with a refusal.
std::optional<ColorList> DistinctColors(const QImage& picture, QString& reason) {
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    ColorList colors;
    QSet<QRgb> seen;
    for (int y = 0; y < pixels.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if (seen.contains(row[x]))
                continue;
            if (int(colors.size()) == kPaletteSize) {
                reason = QString("the picture has more than %1 colours; a palette holds at "
                                 "most %1 (save it as an indexed PNG of at most %1 colours)")
                             .arg(kPaletteSize);
                return std::nullopt;
            }
            seen.insert(row[x]);
            colors.push_back(ColorOfRgb(row[x]));
        }
    }
    return colors;
}

} // namespace

bool HasPngSignature(const QByteArray& bytes) {
    return bytes.startsWith(kPngSignature);
}

bool IsIndexedPng(const QByteArray& bytes) {
    // 8 bytes of signature, 8 of chunk length and type, 4 each of width and height and 1 of bit
    // depth come first: 8 + 8 + 8 + 1 = 25.
    constexpr int kColorTypeOffset = 25; // in the IHDR chunk that follows the signature
    constexpr char kIndexedColorType = 3;
    return bytes.size() > kColorTypeOffset && bytes.mid(12, 4) == "IHDR" &&
           bytes[kColorTypeOffset] == kIndexedColorType;
}

// Looks for the end chunk anywhere, so extra bytes after it do no harm. Bytes that are not a PNG
// give false and leave `reason` alone.
bool IsCutShortPng(const QByteArray& bytes, QString& reason) {
    if (!bytes.startsWith(kPngSignature) || bytes.contains(kPngEndChunk))
        return false;
    reason = "it is cut short: the end of the PNG picture is missing";
    return true;
}

std::optional<ColorList> ParsePngPalette(const QByteArray& bytes, QString& reason) {
    if (!HasPngSignature(bytes)) {
        reason = "it is not a PNG picture";
        return std::nullopt;
    }
    if (IsCutShortPng(bytes, reason))
        return std::nullopt;
    QImage picture;
    const DecoderMessages messages;
    if (!picture.loadFromData(bytes, "PNG")) {
        reason = "it is not a PNG picture that can be read";
        if (!messages.text().isEmpty())
            reason += " (" + messages.text() + ")";
        return std::nullopt;
    }
    const QList<QRgb> table = picture.colorTable();
    if (!IsIndexedPng(bytes) || table.isEmpty())
        return DistinctColors(picture, reason);
    // A one-bit PNG whose PLTE holds a single colour has a table of 2 after decoding; the chunk's
    // count of 1 wins, so no made-up colour is imported.
    const int entries = std::min(
        {int(table.size()), kPaletteSize, PaletteChunkEntries(bytes).value_or(kPaletteSize)});
    ColorList colors;
    for (int i = 0; i < entries; ++i)
        colors.push_back(ColorOfRgb(table[i]));
    return colors;
}

QByteArray FormatPngPalette(const ColorList& colors) {
    const int side = kPngSwatchColumns * kPngSwatchSize;
    QImage picture(side, side, QImage::Format_Indexed8);
    // Starts all black at full size, so that squares past the end of a short list still have an
    // entry; colours beyond kPaletteSize are left out.
    QList<QRgb> table(kPaletteSize, qRgb(0, 0, 0));
    for (size_t c = 0; c < colors.size() && c < size_t(kPaletteSize); ++c)
        table[int(c)] = qRgb(colors[c].red, colors[c].green, colors[c].blue);
    picture.setColorTable(table);
    for (int y = 0; y < side; ++y) {
        uchar* row = picture.scanLine(y);
        // Draws the entries as squares, left to right and then down: a pixel in the second row of
        // squares, first column, gets index kPngSwatchColumns.
        for (int x = 0; x < side; ++x)
            row[x] = uchar(kPngSwatchColumns * (y / kPngSwatchSize) + x / kPngSwatchSize);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return {};
    return bytes;
}

} // namespace tintory
