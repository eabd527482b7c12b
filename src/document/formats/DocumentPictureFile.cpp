/*
 * Draws the document picture in memory and saves pictures as PNG files. The picture is encoded
 * completely before its path is touched, so a failed encoding leaves the file there as it was.
 */
#include "document/formats/DocumentPictureFile.h"
#include "document/archive/NamedFiles.h"

#include "document/model/DocumentState.h"
#include "tools/picture/DocumentPicture.h"

#include <QBuffer>
#include <QImage>

namespace tintory {

std::optional<QByteArray> PngFileBytes(const QImage& picture) {
    QByteArray bytes;
    // The buffer writes straight into `bytes`, which is declared first so that it outlives the
    // buffer.
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return std::nullopt;
    return bytes;
}

FileError WritePngFile(const QString& path, const QImage& picture) {
    const std::optional<QByteArray> bytes = PngFileBytes(picture);
    if (!bytes)
        return QString("Cannot write \"%1\": the picture could not be encoded.").arg(path);
    return WriteWholeFile(path, *bytes);
}

QImage DocumentPicture(const Palette& palette, const std::optional<ColorMap>& colorMap, int scale) {
    // The new image's pixels are uninitialised, so the drawing has to set every one.
    QImage picture(kPictureWidth, DocumentPictureHeight(colorMap.has_value()),
                   QImage::Format_RGB32);
    DrawDocumentPicture(PixelsOf(picture), palette, colorMap ? &*colorMap : nullptr,
                        ToDigitGlyphTable(StandardDigitGlyphs()));
    // The fast transformation repeats pixels without blending; a smooth one would mix neighbours
    // into colours the palette does not hold.
    if (scale != 1)
        picture =
            picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return picture;
}

FileError WriteDocumentPicture(const QString& path, const Palette& palette,
                               const std::optional<ColorMap>& colorMap, int scale) {
    return WritePngFile(path, DocumentPicture(palette, colorMap, scale));
}

} // namespace tintory
