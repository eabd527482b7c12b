#include "document/formats/DocumentPictureFile.h"

#include "document/model/DocumentState.h"
#include "tools/picture/DocumentPicture.h"

#include <QBuffer>
#include <QImage>

namespace tintory {

FileError WritePngFile(const QString& path, const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return QString("Cannot write \"%1\": the picture could not be encoded.").arg(path);
    return WriteWholeFile(path, bytes);
}

FileError WriteDocumentPicture(const QString& path, const Palette& palette,
                               const std::optional<ColorMap>& colorMap, int scale) {
    QImage picture(kPictureWidth, DocumentPictureHeight(colorMap.has_value()),
                   QImage::Format_RGB32);
    DrawDocumentPicture(PixelsOf(picture), palette, colorMap ? &*colorMap : nullptr,
                        ToDigitGlyphTable(StandardDigitGlyphs()));
    if (scale != 1)
        picture =
            picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return WritePngFile(path, picture);
}

} // namespace tintory
