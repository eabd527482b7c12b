#pragma once
// Saving pictures as PNG files: the document picture (tools/DocumentPicture.h)
// for tintory-cli render and the editor's File > Export picture, and any
// picture made elsewhere, such as tintory-cli preview's.

#include "document/storage/FileBytes.h"
#include "tools/ColorTables.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

namespace tintory {

constexpr int kLargestPictureScale = 16;

// `picture` encoded as a PNG file; nothing when it cannot be encoded.
std::optional<QByteArray> PngFileBytes(const QImage& picture);
// Writes `picture` to `path` as a PNG: the file is the complete picture or the old file.
FileError WritePngFile(const QString& path, const QImage& picture);

// The picture of `palette` and, when given, `colorMap` with the standard digit
// glyphs, every pixel enlarged to a `scale` x `scale` square (1..16).
QImage DocumentPicture(const Palette& palette, const std::optional<ColorMap>& colorMap, int scale);

// Writes the DocumentPicture to `path` as a PNG: the file is the complete
// picture or the old file.
FileError WriteDocumentPicture(const QString& path, const Palette& palette,
                               const std::optional<ColorMap>& colorMap, int scale);

} // namespace tintory
