#pragma once
// The pictures the light preview shows, read with Qt's image readers (PNG,
// BMP, GIF, JPEG and the other formats QImage knows). An indexed picture (an
// indexed PNG of any bit depth, or a picture of another format stored with a
// colour table, such as an 8-bit BMP or a GIF) gives its pixels' indices as
// they stand; its colour table is not looked at. Any other picture gives its
// pixels' colours and, where it has an alpha channel, their alpha. A BM texture (known by its first
// bytes, whatever the file's name) gives each of its frames as an indexed
// picture, index 0 see-through in a transparent one. A sprite (a WAX file,
// known by its first bytes, or a file named *.FME) gives the frames of its
// first view of its first action, and the whole sprite beside them.
//
// No Qt Gui type appears in this header.

#include "document/formats/Sprite.h"
#include "tools/picture/PreviewPicture.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

namespace tintory {

// The largest picture file read: 256 MB.
constexpr qint64 kLargestPictureFile = qint64(256) * 1024 * 1024;

struct PictureRead {
    std::vector<PreviewPicture> frames; // one for a picture; none when refused
    QString error;                // set when there are no frames: names the file and the reason
    std::optional<Sprite> sprite; // of a sprite file
    // Whether the file is a BM texture or a sprite, whose stored indices a
    // swap of the entries of its archive's palette rewrites.
    bool storesIndices = false;
};

PictureRead ReadPictureFile(const QString& path);

// Reads the bytes of a picture file (ARCHIVE:NAME too) of at most
// kLargestPictureFile bytes; nothing, and `error` naming the file, when it
// cannot be read, is empty or larger.
std::optional<QByteArray> ReadPictureBytes(const QString& path, QString& error);

// The size the header of the picture file at `path` (ARCHIVE:NAME too) gives,
// read from its first bytes without decoding a pixel; nothing when the file
// cannot be read, is a BM texture or a sprite, or its header does not say.
std::optional<QSize> ReadPictureSize(const QString& path);

// The picture in `bytes`; on refusal nothing, and `reason` says why.
std::optional<PreviewPicture> ParsePicture(const QByteArray& bytes, QString& reason);

// The frames in `bytes`: a BM texture's, or the one picture of any other format;
// on refusal none, and `reason` says why.
std::vector<PreviewPicture> ParsePictureFrames(const QByteArray& bytes, QString& reason);

// The frames of the file `name` whose bytes are `bytes`, a sprite's with it;
// the error, when there are no frames, says only the reason.
PictureRead ParsePictureFile(const QByteArray& bytes, const QString& name);

// The frames of view `view` of action `action` of a sprite, each counted
// among those there are from 0 (not by slot), as pictures; none when there is
// no such view.
std::vector<PreviewPicture> SpriteViewFrames(const Sprite& sprite, int action, int view);

} // namespace tintory
