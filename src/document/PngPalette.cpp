/*
 * Turns a PNG picture into a list of colours and a list of colours into a PNG picture. Reading
 * takes one of two paths: an indexed file gives its colour table in table order, while other
 * pictures are scanned pixel by pixel for their distinct colours. Writing draws a square grid of
 * swatches, each filled with one palette index.
 */
#include "document/PngPalette.h"

#include <QBuffer>
#include <QImage>
#include <QSet>

namespace tintory {

namespace {

// 8 signature bytes, then the chunk's length (4), name (4), width (4), height (4) and bit depth
// (1) make 25.
constexpr int kPngColorTypeOffset = 25; // in the IHDR chunk that follows the signature
constexpr char kPngIndexedColorType = 3;

// Whether the file's header says its pixels are indices into its own colour
// table. QImage also turns grey pictures of few bits into indexed images with
// a made-up table, so the file itself has to tell.
bool IsIndexedPng(const QByteArray& bytes) {
    // The size test comes first so that the colour type byte is there to be indexed.
    return bytes.size() > kPngColorTypeOffset && bytes.mid(12, 4) == "IHDR" &&
           bytes[kPngColorTypeOffset] == kPngIndexedColorType;
}

RgbColor ColorOfRgb(QRgb rgb) {
    return {qRed(rgb), qGreen(rgb), qBlue(rgb)};
}

std::optional<ColorList> DistinctColors(const QImage& picture, QString& reason) {
    // Transparency is dropped here, so colours that differ only in alpha count once.
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    ColorList colors;
    QSet<QRgb> seen;
    for (int y = 0; y < pixels.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if (seen.contains(row[x]))
                continue;
            // Reached only by a colour not seen before: exactly kPaletteSize distinct colours
            // still pass, the next one refuses the picture.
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

std::optional<ColorList> ParsePngPalette(const QByteArray& bytes, QString& reason) {
    QImage picture;
    if (!picture.loadFromData(bytes, "PNG")) {
        reason = "it is not a PNG picture that can be read";
        return std::nullopt;
    }
    const QList<QRgb> table = picture.colorTable();
    if (!IsIndexedPng(bytes) || table.isEmpty())
        return DistinctColors(picture, reason);
    ColorList colors;
    // Repeated and unused entries stay, since dropping one would shift the index of those after
    // it.
    for (int i = 0; i < table.size() && i < kPaletteSize; ++i)
        colors.push_back(ColorOfRgb(table[i]));
    return colors;
}

QByteArray FormatPngPalette(const ColorList& colors) {
    const int side = kPngSwatchColumns * kPngSwatchSize;
    QImage picture(side, side, QImage::Format_Indexed8);
    // Indices without a colour of their own stay black.
    QList<QRgb> table(kPaletteSize, qRgb(0, 0, 0));
    for (size_t c = 0; c < colors.size() && c < size_t(kPaletteSize); ++c)
        table[int(c)] = qRgb(colors[c].red, colors[c].green, colors[c].blue);
    picture.setColorTable(table);
    for (int y = 0; y < side; ++y) {
        uchar* row = picture.scanLine(y);
        for (int x = 0; x < side; ++x)
            row[x] = uchar(kPngSwatchColumns * (y / kPngSwatchSize) + x / kPngSwatchSize);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // An empty array tells the caller that the picture could not be encoded.
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return {};
    return bytes;
}

} // namespace tintory
