/*
 * Converts between image files and the plain pixel data texture making works on. Reading loads the
 * bytes, decodes them with a size check on the way, and copies the pixels out of the QImage; on
 * failure the result holds an error and no picture. Writing goes the other way, from indices and
 * colours to an Indexed8 image handed to the PNG writer.
 */
#include "document/formats/TexturePicture.h"

#include "document/formats/DocumentPictureFile.h"
#include "document/formats/ImageDecoding.h"
#include "document/formats/InterchangeColors.h"
#include "document/formats/PictureFile.h"

namespace tintory {

namespace {

bool HasColorTable(const QImage& image) {
    return image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_Mono ||
           image.format() == QImage::Format_MonoLSB;
}

// Fills `argb` for every picture, row by row from the top, but `table` and `indices` only for one
// with a colour table; empty indices therefore mean a picture that was not indexed.
SourcePicture SourceOf(const QImage& read) {
    SourcePicture picture;
    picture.width = read.width();
    picture.height = read.height();
    const QImage colors = read.convertToFormat(QImage::Format_ARGB32);
    picture.argb.reserve(std::size_t(picture.width) * std::size_t(picture.height));
    for (int y = 0; y < colors.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(colors.constScanLine(y));
        picture.argb.insert(picture.argb.end(), row, row + colors.width());
    }
    // Tests the image as it was read, since the ARGB32 copy no longer has a colour table.
    if (HasColorTable(read)) {
        // Mono formats pack eight pixels into a byte; Indexed8 gives each pixel a byte of its own.
        const QImage indexed = read.convertToFormat(QImage::Format_Indexed8);
        for (const QRgb color : indexed.colorTable())
            picture.table.push_back(color);
        picture.indices.reserve(picture.argb.size());
        for (int y = 0; y < indexed.height(); ++y) {
            const uchar* row = indexed.constScanLine(y);
            // Copies the width, not the whole scan line: QImage pads lines to 4 bytes, so a row of
            // 5 pixels occupies 8.
            picture.indices.insert(picture.indices.end(), row, row + indexed.width());
        }
    }
    return picture;
}

} // namespace

SourcePictureRead ReadSourcePicture(const QString& path,
                                    const std::function<QString(QSize)>& sizeProblem) {
    SourcePictureRead result;
    const auto bytes = ReadPictureBytes(path, result.error);
    if (!bytes)
        return result;
    QString reason;
    bool sizeRefused = false;
    const QImage image = DecodeImage(*bytes, reason, nullptr, [&](QSize size) {
        // Calling an empty std::function would throw, so without a check each size is accepted.
        const QString problem = sizeProblem ? sizeProblem(size) : QString();
        // Remembered outside the callback because a refused size and a damaged file both end in a
        // null image below.
        sizeRefused = !problem.isEmpty();
        return problem;
    });
    if (image.isNull()) {
        // A size the texture cannot hold is no fault of the file.
        result.error = sizeRefused ? QString("Cannot make the texture: %1.").arg(reason)
                                   : QString("Cannot read \"%1\": %2.").arg(path, reason);
        return result;
    }
    result.picture = SourceOf(image);
    return result;
}

EntryColors WidenedEntryColors(const Palette& palette) {
    const ColorList widened = InterchangeColorsOfPalette(palette);
    EntryColors colors{};
    // The copy is not bounded by the target, so the widened list must not be longer than
    // EntryColors.
    std::copy(widened.begin(), widened.end(), colors.begin());
    return colors;
}

FileError WriteTexturePng(const QString& path, const IndexedPicture& texture,
                          const EntryColors& colors) {
    QImage image(texture.width, texture.height, QImage::Format_Indexed8);
    // QImage reports a failed allocation as a null image, and scanLine below must not be used on
    // one.
    if (image.isNull())
        return QString("Cannot write \"%1\": no memory for a picture of %2 x %3 pixels.")
            .arg(path)
            .arg(texture.width)
            .arg(texture.height);
    QList<QRgb> table;
    for (const RgbColor& color : colors)
        table.append(qRgb(color.red, color.green, color.blue));
    // Only the alpha changes: entry 0 keeps its red, green and blue in the file while its pixels
    // become see-through. The other entries are opaque, as qRgb sets alpha 255.
    if (texture.zeroIsClear)
        table[0] = qRgba(colors[0].red, colors[0].green, colors[0].blue, 0);
    image.setColorTable(table);
    for (int y = 0; y < texture.height; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < texture.width; ++x)
            row[x] = uchar(texture.indexAt(x, y));
    }
    return WritePngFile(path, image);
}

} // namespace tintory
