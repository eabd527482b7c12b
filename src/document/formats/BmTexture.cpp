/*
 * Decodes the bytes of a BM texture into pictures of palette indices. A Reader checks the header,
 * then takes one of two paths: a single picture, stored plain or as compressed columns, or a
 * series of plain frames. Both paths turn the file's bottom-up columns into top-down rows and note
 * where in the file the pixel indices lie. Sizes and offsets come from the file, so each is
 * compared with the bytes present before it is used to read. The first problem found ends the
 * decoding with a reason and no picture.
 */
#include "document/formats/BmTexture.h"

#include "document/formats/PixelLimit.h"

namespace tintory {

namespace {

constexpr qint64 kHeaderSize = 32;
constexpr qint64 kFrameHeaderSize = 28;
constexpr qint64 kFrameTableStart = kHeaderSize + 2; // after the rate byte and the byte 2
constexpr int kPlain = 0;
constexpr int kRle = 1;
constexpr int kRle0 = 2;

// Little-endian reads of bytes known to lie inside `bytes`.
int Byte(const QByteArray& bytes, qint64 at) {
    // The cast matters where char is signed: 0xFF would otherwise come out as -1 and spoil every
    // number put together from it.
    return uint8_t(bytes[at]);
}
// Sizes, counts and the compression are unsigned: a texture may be 40000
// pixels wide.
int Uint16(const QByteArray& bytes, qint64 at) {
    // The low byte comes first: 0x40 0x9C gives 0x9C40, which is 40000.
    return Byte(bytes, at) | Byte(bytes, at + 1) << 8;
}
// Returned as 64 bits so that offsets from 2^31 up stay positive and adding a header size or a
// table length to them cannot overflow. The bytes are widened to unsigned before the shift, since
// a high byte moved up by 24 may not fit an int.
qint64 Uint32(const QByteArray& bytes, qint64 at) {
    return qint64(uint32_t(Byte(bytes, at)) | uint32_t(Byte(bytes, at + 1)) << 8 |
                  uint32_t(Byte(bytes, at + 2)) << 16 | uint32_t(Byte(bytes, at + 3)) << 24);
}

// Index 0 shows what lies behind only when the transparency byte has the bit
// 0x08 (0x3E for walls, 0x08 for weapons), whatever the compression: a run of
// zeros of an RLE0 column is index 0 like any other.
bool IsSeeThrough(int transparency) {
    return (transparency & 0x08) != 0;
}

// Reads one texture's pixels, keeping the count of pixels read so far for the
// whole file, so that frames sharing their data cannot add up to too much.
class Reader {
public:
    Reader(const QByteArray& bytes, QString& reason) : bytes_(bytes), reason_(reason) {}

    // Decodes once per Reader: the spans are moved out at the end and the pixel count keeps
    // growing, so a second call would start from used-up state.
    std::optional<BmTexture> texture() {
        if (!IsBmTexture(bytes_))
            return refuse("it is not a BM texture (it does not start with \"BM\" 0x20 0x1E)");
        // From here on the fixed header fields, up to the data length in bytes 16 to 19, can be
        // read without further checks.
        if (bytes_.size() < kHeaderSize)
            return refuse(QString("it is cut short: %1 bytes, fewer than the %2 of its header")
                              .arg(bytes_.size())
                              .arg(kHeaderSize));
        const int width = Uint16(bytes_, 4);
        const int height = Uint16(bytes_, 6);
        // A 1 x 1 texture is an ordinary single picture; any other height with width 1 marks a
        // table of frames, and the height itself is then not used as a size.
        if (width == 1 && height != 1)
            return frames();
        std::optional<IndexedPicture> picture = plainOrCompressed(width, height);
        if (!picture)
            return std::nullopt;
        BmTexture texture;
        texture.frames.push_back(std::move(*picture));
        texture.pixelBytes = std::move(pixelBytes_);
        return texture;
    }

private:
    // The returned nullopt converts to whichever optional the caller returns; methods returning
    // bool call this for the reason and then return false themselves.
    std::nullopt_t refuse(const QString& reason) {
        reason_ = reason;
        return std::nullopt;
    }

    // Must pass before a picture of this size is allocated. `what` names the texture or the frame
    // in the reason.
    bool checkSize(int width, int height, const QString& what) {
        if (width <= 0 || height <= 0) {
            refuse(QString("%1 is %2 x %3 pixels").arg(what).arg(width).arg(height));
            return false;
        }
        // Widened before multiplying, as 65535 x 65535 does not fit an int. The sum runs over all
        // frames, so many small frames meet the same limit as one large picture.
        pixels_ += qint64(width) * height;
        const QString tooMany =
            PixelLimitProblem(what, width, height, pixels_, kLargestTexturePixels, "texture");
        if (!tooMany.isEmpty()) {
            refuse(tooMany);
            return false;
        }
        return true;
    }

    std::optional<IndexedPicture> plainOrCompressed(int width, int height) {
        if (!checkSize(width, height, "the texture"))
            return std::nullopt;
        const bool seeThrough = IsSeeThrough(Byte(bytes_, 12));
        const int compression = Uint16(bytes_, 14);
        if (compression == kPlain)
            return columns(kHeaderSize, width, height, seeThrough, "the texture");
        if (compression != kRle && compression != kRle0)
            return refuse(QString("its compression is %1, neither 0 (none), 1 (RLE) nor 2 (RLE0)")
                              .arg(compression));
        return compressed(width, height, seeThrough, compression == kRle0);
    }

    // Pixels not compressed: width columns of height bytes from `start`.
    std::optional<IndexedPicture> columns(qint64 start, int width, int height, bool seeThrough,
                                          const QString& what) {
        const qint64 needed = qint64(width) * height;
        if (start + needed > bytes_.size())
            return refuse(QString("it is cut short: %1 needs %2 bytes of pixels from byte %3, "
                                  "the file has %4 bytes")
                              .arg(what)
                              .arg(needed)
                              .arg(start)
                              .arg(bytes_.size()));
        IndexedPicture picture = blank(width, height, seeThrough);
        for (int x = 0; x < width; ++x)
            for (int up = 0; up < height; ++up)
                set(picture, x, up, Byte(bytes_, start + qint64(x) * height + up));
        // The columns lie back to back, so one span covers the whole picture. Frames that share
        // their data each add the same span again.
        pixelBytes_.push_back({start, needed});
        return picture;
    }

    std::optional<IndexedPicture> compressed(int width, int height, bool seeThrough, bool zeros) {
        const qint64 dataSize = Uint32(bytes_, 16);
        // The column table follows the data directly: with 100 bytes of data and 64 columns it
        // starts at byte 132 and needs a file of at least 388 bytes.
        const qint64 tableStart = kHeaderSize + dataSize;
        if (tableStart + qint64(width) * 4 > bytes_.size())
            return refuse(QString("it is cut short: %1 bytes of data and a table of %2 column "
                                  "offsets need %3 bytes, the file has %4")
                              .arg(dataSize)
                              .arg(width)
                              .arg(tableStart + qint64(width) * 4)
                              .arg(bytes_.size()));
        IndexedPicture picture = blank(width, height, seeThrough);
        // Each column is found through its own offset, not where the last one ended, so columns
        // may share data or be stored in any order.
        for (int x = 0; x < width; ++x) {
            const qint64 offset = Uint32(bytes_, tableStart + qint64(x) * 4);
            if (!column(picture, x, offset, dataSize, zeros))
                return std::nullopt;
        }
        return picture;
    }

    // Decodes column x from `offset` into the data of `dataSize` bytes.
    bool column(IndexedPicture& picture, int x, qint64 offset, qint64 dataSize, bool zeros) {
        const auto outside = [&](const char* what) {
            refuse(QString("%1 of column %2 reaches outside the %3 bytes of data")
                       .arg(what)
                       .arg(x)
                       .arg(dataSize));
            return false;
        };
        // An offset equal to the data size is refused too: a column has at least one pixel and so
        // needs at least one code.
        if (offset >= dataSize)
            return outside("the offset");
        const qint64 end = kHeaderSize + dataSize;
        qint64 at = kHeaderSize + offset;
        int up = 0;
        // Under RLE with height 8, the bytes 3 a b c 133 d give the pixels a, b, c and then 133 -
        // 128 = 5 times d, which fills the column. Under RLE0 the bytes 3 a b c 133 do the same
        // with five zeros. Reading stops once the column is full; whatever follows is not looked
        // at.
        while (up < picture.height) {
            if (at >= end)
                return outside("a run");
            const int code = Byte(bytes_, at++);
            const int count = code < 128 ? code : code - 128;
            // What a run still needs from the data depends on its kind: `count` bytes for literal
            // pixels, one byte for an RLE repeat, none for RLE0 zeros. A literal run may end
            // exactly at the end of the data.
            if ((code < 128 && at + count > end) || (code >= 128 && !zeros && at >= end))
                return outside("a run");
            // Checked before any pixel is set, because a pixel above the top would get a negative
            // row in set().
            if (up + count > picture.height) {
                refuse(QString("a run of column %1 goes past its %2 pixels")
                           .arg(x)
                           .arg(picture.height));
                return false;
            }
            if (code < 128) {
                // A code of 0 stands for no pixels and would leave an empty span.
                if (count > 0)
                    pixelBytes_.push_back({at, count});
                for (int i = 0; i < count; ++i)
                    set(picture, x, up++, Byte(bytes_, at++));
            } else if (zeros) {
                // No span is recorded here: these zeros come from the code itself and have no
                // index byte in the file.
                for (int i = 0; i < count; ++i)
                    set(picture, x, up++, 0);
            } else {
                // One stored byte stands for the whole run, so the span is one byte long however
                // many pixels it fills.
                pixelBytes_.push_back({at, 1});
                const int index = Byte(bytes_, at++);
                for (int i = 0; i < count; ++i)
                    set(picture, x, up++, index);
            }
        }
        return true;
    }

    // The header's compression is not consulted here, and a frame's data length is taken from its
    // width and height, not from the length field in its header.
    std::optional<BmTexture> frames() {
        const int count = Uint16(bytes_, 10);
        if (count <= 0)
            return refuse(QString("it holds %1 frames").arg(count));
        if (kFrameTableStart + qint64(count) * 4 > bytes_.size())
            return refuse(QString("it is cut short: its table of %1 frames needs %2 bytes, the "
                                  "file has %3")
                              .arg(count)
                              .arg(kFrameTableStart + qint64(count) * 4)
                              .arg(bytes_.size()));
        BmTexture texture;
        texture.framesPerSecond = Byte(bytes_, kHeaderSize);
        for (int frame = 0; frame < count; ++frame) {
            // Offsets count from byte 34, where the table begins: with two frames, a first offset
            // of 8 leads to byte 42, right behind the table.
            const qint64 start =
                kFrameTableStart + Uint32(bytes_, kFrameTableStart + qint64(frame) * 4);
            if (start + kFrameHeaderSize > bytes_.size())
                return refuse(QString("the table points frame %1 to byte %2, outside the %3 "
                                      "bytes of the file")
                                  .arg(frame)
                                  .arg(start)
                                  .arg(bytes_.size()));
            const QString what = QString("frame %1").arg(frame);
            const int width = Uint16(bytes_, start);
            const int height = Uint16(bytes_, start + 2);
            if (!checkSize(width, height, what))
                return std::nullopt;
            // The frame's own transparency byte decides, so frames of one texture may differ in
            // whether index 0 is clear.
            const bool seeThrough = IsSeeThrough(Byte(bytes_, start + 24));
            std::optional<IndexedPicture> picture =
                columns(start + kFrameHeaderSize, width, height, seeThrough, what);
            if (!picture)
                return std::nullopt;
            texture.frames.push_back(std::move(*picture));
        }
        texture.pixelBytes = std::move(pixelBytes_);
        return texture;
    }

    static IndexedPicture blank(int width, int height, bool seeThrough) {
        IndexedPicture picture;
        picture.width = width;
        picture.height = height;
        picture.indices.assign(std::size_t(width) * std::size_t(height), 0);
        picture.zeroIsClear = seeThrough;
        return picture;
    }

    // Pixel `up` from the bottom of column x.
    static void set(IndexedPicture& picture, int x, int up, int index) {
        // Flips the column: with height 64, `up` 0 lands in row 63, the bottom one, and `up` 63 in
        // row 0.
        const int y = picture.height - 1 - up;
        picture.indices[std::size_t(y) * std::size_t(picture.width) + x] = uint8_t(index);
    }

    // Held by reference, as is the reason: both must outlive the Reader.
    const QByteArray& bytes_;
    QString& reason_;
    qint64 pixels_ = 0;
    std::vector<ByteSpan> pixelBytes_;
};

} // namespace

bool IsBmTexture(const QByteArray& bytes) {
    return bytes.startsWith(QByteArray("BM\x20\x1E", 4));
}

std::optional<BmTexture> ParseBmTexture(const QByteArray& bytes, QString& reason) {
    // `reason` is written on refusal and left as it was on success, so the result, not the text,
    // tells whether the decoding worked.
    return Reader(bytes, reason).texture();
}

} // namespace tintory
