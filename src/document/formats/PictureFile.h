#pragma once
// The pictures the light preview shows, read with Qt's image readers (PNG,
// BMP, GIF, JPEG and the other formats QImage knows). An indexed picture (an
// indexed PNG of any bit depth, or a picture of another format stored with a
// colour table, such as an 8-bit BMP or a GIF) gives its pixels' indices as
// they stand; its colour table is not looked at. Any other picture gives its
// pixels' colours, transparency ignored.
//
// No Qt Gui type appears in this header.

#include "tools/picture/PreviewPicture.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace tintory {

// The largest picture file read: 256 MB.
constexpr qint64 kLargestPictureFile = qint64(256) * 1024 * 1024;

struct PictureRead {
    std::optional<PreviewPicture> picture;
    QString error; // set when picture is empty: names the file and the reason
};

PictureRead ReadPictureFile(const QString& path);

// The picture in `bytes`; on refusal nothing, and `reason` says why.
std::optional<PreviewPicture> ParsePicture(const QByteArray& bytes, QString& reason);

} // namespace tintory
