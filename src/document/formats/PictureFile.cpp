#include "document/formats/PictureFile.h"

#include "document/archive/NamedFiles.h"
#include "document/formats/BmTexture.h"
#include "document/formats/DecoderMessages.h"
#include "document/formats/ImageDecoding.h"
#include "document/formats/PngPalette.h"
#include "document/storage/FileBytes.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QtEndian>
#include <climits>

namespace tintory {

namespace {

// Whether the pixels of `image`, read from `bytes` in `format`, are palette
// indices: PNG says so in its header; other formats by their colour table.
bool IsIndexed(const QImage& image, const QByteArray& format, const QByteArray& bytes) {
    // The decoded format would not settle it for PNG: a one-bit greyscale PNG can also decode to a
    // Mono image, yet its pixels are not palette indices.
    if (format == "png")
        return IsIndexedPng(bytes);
    return image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_Mono ||
           image.format() == QImage::Format_MonoLSB;
}

IndexedPicture IndicesOf(const QImage& image) {
    // Unpacks one-bit pictures to one byte per pixel, so that the rows below can be copied as
    // indices.
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8);
    IndexedPicture picture{indexed.width(), indexed.height(), {}, false};
    picture.indices.reserve(size_t(indexed.width()) * size_t(indexed.height()));
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar* row = indexed.constScanLine(y);
        // Copied row by row because QImage pads each row to a multiple of four bytes: a picture 5
        // pixels wide has rows of 8 bytes, and the 3 spare ones must not become pixels.
        picture.indices.insert(picture.indices.end(), row, row + indexed.width());
    }
    return picture;
}

ColorPicture ColorsOf(const QImage& image) {
    // Not premultiplied: a transparent pixel keeps the colour it was stored with.
    // A picture decoded as 32-bit colours is read as it stands, not copied.
    const bool plain =
        image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
    const QImage colors = plain ? image : image.convertToFormat(QImage::Format_ARGB32);
    ColorPicture picture{colors.width(), colors.height(), {}, {}};
    const size_t pixels = size_t(colors.width()) * size_t(colors.height());
    picture.colors.reserve(pixels);
    const bool withAlpha = colors.hasAlphaChannel();
    if (withAlpha)
        picture.alpha.reserve(pixels);
    for (int y = 0; y < colors.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(colors.constScanLine(y));
        for (int x = 0; x < colors.width(); ++x) {
            picture.colors.push_back(MakeDrawingColor(qRed(row[x]), qGreen(row[x]), qBlue(row[x])));
            if (withAlpha)
                picture.alpha.push_back(uint8_t(qAlpha(row[x])));
        }
    }
    return picture;
}

} // namespace

// `reason` has to be empty on entry: the last line takes any text in it for a refusal and would
// drop a good picture. A null image is the sign of failure.
QImage DecodeImage(const QByteArray& bytes, QString& reason, QByteArray* format,
                   const std::function<QString(QSize)>& sizeProblem) {
    // Comes before the decoder, so that a PNG without its end is refused with this reason,
    // whatever the decoder would make of the part that is there.
    if (IsCutShortPng(bytes, reason))
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (format)
        *format = reader.format(); // known before the read, not after
    // Asks about the size the header declares, so that a picture too large is refused before its
    // pixels are decoded. Some formats do not tell their size this early, and the decoded size is
    // checked again after the read.
    if (sizeProblem && reader.size().isValid()) {
        reason = sizeProblem(reader.size());
        if (!reason.isEmpty())
            return {};
    }
    const DecoderMessages messages;
    const QImage image = reader.read();
    if (image.isNull()) {
        reason = "it is not a picture that can be read (" + reader.errorString();
        if (!messages.text().isEmpty())
            reason += "; " + messages.text();
        reason += ")";
        return {};
    }
    if (sizeProblem)
        reason = sizeProblem(image.size());
    return reason.isEmpty() ? image : QImage();
}

std::optional<PreviewPicture> ParsePicture(const QByteArray& bytes, QString& reason) {
    QByteArray format;
    const QImage image = DecodeImage(bytes, reason, &format);
    if (image.isNull())
        return std::nullopt;
    if (IsIndexed(image, format, bytes))
        return PreviewPicture(IndicesOf(image));
    return PreviewPicture(ColorsOf(image));
}

std::vector<PreviewPicture> ParsePictureFrames(const QByteArray& bytes, QString& reason) {
    std::vector<PreviewPicture> frames;
    if (IsBmTexture(bytes)) {
        if (std::optional<BmTexture> texture = ParseBmTexture(bytes, reason)) {
            frames.assign(texture->frames.begin(), texture->frames.end());
            return frames;
        }
        // A Windows bitmap starts with "BM" too, and its length can make the next
        // two bytes look like a texture's: it is tried as a picture before the
        // texture's refusal is given.
        QString pictureReason;
        // Uses a string of its own, since `reason` already holds the texture's refusal and
        // DecodeImage would take that for a problem with the picture. If this attempt fails too,
        // the caller sees the texture's reason.
        if (std::optional<PreviewPicture> picture = ParsePicture(bytes, pictureReason)) {
            reason.clear();
            frames.push_back(std::move(*picture));
        }
        return frames;
    }
    if (std::optional<PreviewPicture> picture = ParsePicture(bytes, reason))
        frames.push_back(std::move(*picture));
    return frames;
}

// Sprite frames come out in the order the view holds them. An action or view out of range, such as
// any index into an empty sprite, gives an empty list and not an error.
std::vector<PreviewPicture> SpriteViewFrames(const Sprite& sprite, int action, int view) {
    std::vector<PreviewPicture> frames;
    if (action < 0 || std::size_t(action) >= sprite.actions.size())
        return frames;
    const std::vector<SpriteView>& views = sprite.actions[std::size_t(action)].views;
    if (view < 0 || std::size_t(view) >= views.size())
        return frames;
    for (const SpriteFrame& frame : views[std::size_t(view)].frames)
        frames.push_back(sprite.picture(frame));
    return frames;
}

PictureRead ParsePictureFile(const QByteArray& bytes, const QString& name) {
    PictureRead result;
    const bool wax = IsWaxSprite(bytes);
    if (wax || IsFmeName(name)) {
        result.sprite =
            wax ? ParseWaxSprite(bytes, result.error) : ParseFmeSprite(bytes, result.error);
        if (result.sprite)
            result.frames = SpriteViewFrames(*result.sprite, 0, 0);
        result.storesIndices = result.sprite.has_value();
        return result;
    }
    result.frames = ParsePictureFrames(bytes, result.error);
    QString reason; // a Windows bitmap that looks like a texture is a picture
    result.storesIndices =
        !result.frames.empty() && IsBmTexture(bytes) && ParseBmTexture(bytes, reason);
    return result;
}

std::optional<QByteArray> ReadPictureBytes(const QString& path, QString& error) {
    const auto refuse = [&](const QString& reason) {
        error = QString("Cannot read \"%1\": %2.").arg(path, reason);
        return std::nullopt;
    };
    // The extra byte tells a file of exactly 256 MB, which is accepted, from a larger one.
    auto bytes = ReadFilePrefix(path, 0, kLargestPictureFile + 1, error);
    if (!bytes)
        return std::nullopt;
    if (bytes->isEmpty())
        return refuse("the file is empty");
    if (bytes->size() > kLargestPictureFile)
        return refuse(QString("the file is larger than %1 MB").arg(kLargestPictureFile >> 20));
    return bytes;
}

std::optional<QSize> ReadPictureSize(const QString& path) {
    // Enough for the header of every format Qt reads (a JPEG's frame header
    // may follow its metadata).
    constexpr qint64 kHeaderBytes = 256 * 1024;
    // The signature, IHDR's length and name, and its width and height.
    constexpr qint64 kPngSizeEnd = 24;
    QString error;
    const auto bytes = ReadFilePrefix(path, 0, kHeaderBytes, error);
    if (!bytes || IsBmTexture(*bytes) || IsWaxSprite(*bytes) || IsFmeName(path))
        return std::nullopt;
    if (HasPngSignature(*bytes)) {
        // The first chunk, IHDR, gives the width and the height. (libpng
        // itself would print its complaint about a header cut short.)
        if (bytes->size() < kPngSizeEnd || bytes->mid(12, 4) != "IHDR")
            return std::nullopt;
        const qint64 width = qFromBigEndian<quint32>(bytes->constData() + 16);
        const qint64 height = qFromBigEndian<quint32>(bytes->constData() + 20);
        if (width < 1 || height < 1 || width > INT_MAX || height > INT_MAX)
            return std::nullopt;
        return QSize(int(width), int(height));
    }
    QBuffer buffer;
    buffer.setData(*bytes);
    buffer.open(QIODevice::ReadOnly);
    const DecoderMessages quiet; // a cut header's complaint is no concern here
    const QSize size = QImageReader(&buffer).size();
    return size.isValid() ? std::optional<QSize>(size) : std::nullopt;
}

PictureRead ReadPictureFile(const QString& path) {
    PictureRead result;
    const auto bytes = ReadPictureBytes(path, result.error);
    if (!bytes)
        return result;
    result = ParsePictureFile(*bytes, path);
    // ParsePictureFile leaves only the reason in `error`, so the path is added here. The error
    // from ReadPictureBytes names the file already and is returned above untouched.
    if (result.frames.empty())
        result.error = QString("Cannot read \"%1\": %2.").arg(path, result.error);
    return result;
}

} // namespace tintory
