/*
 * Turns indexed pictures into the bytes of a BM texture, in one of two layouts. BmWritingProblem
 * comes first and settles the limits; BmTextureBytes relies on its empty answer and does not check
 * again. Both ask NeedsFramesLayout, so the check and the writer agree on the layout. A single
 * picture goes column by column through Column and, when compressed, EncodeColumn, its column
 * offsets gathered beside the data and put after it. Several pictures, or one a single pixel wide
 * and higher than one, go through SeveralFrames, where the offsets come before the frames.
 */
#include "document/formats/BmTextureWriter.h"

#include "document/formats/BmTexture.h"

#include <QtEndian>

namespace tintory {

namespace {

constexpr char kOpaque = 0x36;
constexpr char kSeeThrough = 0x3E;
// Keeps both kinds of code in one byte: a copied run's count stays below 128, and a repeat's 128 +
// 127 is 255.
constexpr int kLongestRun = 127;
// SeveralFrames writes these bytes field by field (8 + 4 + 1 + 11 + 1 + 3), and BmWritingProblem
// counts with this number, so the two must change together.
constexpr int kFrameHeaderSize = 28;

// Keeps the low 16 bits, low byte first on any host: -2 is written as FE FF. A size above 65535
// would lose its high bits here, which is why BmWritingProblem refuses it beforehand.
void Append16(QByteArray& bytes, int value) {
    char word[2];
    qToLittleEndian(uint16_t(value), word);
    bytes.append(word, 2);
}
void Append32(QByteArray& bytes, qint64 value) {
    char word[4];
    qToLittleEndian(uint32_t(value), word);
    bytes.append(word, 4);
}

// Height 64 gives 6 and height 100 gives 0; height 1 gives 0 too, as its true logarithm. Trying 0
// to 15 is enough, since 32768 is the largest power of two a 16-bit height holds.
int LogOfHeight(int height) {
    for (int log = 0; log < 16; ++log)
        if ((1 << log) == height)
            return log;
    return 0;
}

char TransparencyByte(bool transparent) {
    return transparent ? kSeeThrough : kOpaque;
}

// Column x of `picture` from the bottom up.
QByteArray Column(const IndexedPicture& picture, int x) {
    QByteArray column;
    column.reserve(picture.height);
    for (int y = picture.height - 1; y >= 0; --y)
        column += char(picture.indexAt(x, y));
    return column;
}

// One column in codes: under RLE a run of three or more equal indices as one
// repeat, under RLE0 every run of zeros as one run left out; the rest copied.
QByteArray EncodeColumn(const QByteArray& column, BmCompression compression) {
    // Pixels from copiedFrom to the current position are waiting to be written as copied runs.
    // Under RLE the column 5 5 5 7 0 becomes 131 5, 2 7 0; under RLE0 it becomes 4 5 5 5 7, 129.
    QByteArray out;
    qsizetype copiedFrom = 0;
    const auto copyUpTo = [&](qsizetype end) {
        // A long stretch is cut into pieces, each with its own count: 300 pixels go out as 127,
        // 127 and 46.
        for (qsizetype at = copiedFrom; at < end; at += kLongestRun) {
            const qsizetype count = std::min<qsizetype>(kLongestRun, end - at);
            out += char(count);
            out += column.mid(at, count);
        }
        copiedFrom = end;
    };
    for (qsizetype at = 0; at < column.size();) {
        qsizetype same = 1;
        // The limit also splits long runs: 300 equal indices are found as 127, 127 and 46.
        while (at + same < column.size() && column[at + same] == column[at] && same < kLongestRun)
            ++same;
        const bool zeros = compression == BmCompression::Rle0 && column[at] == '\0';
        // A repeat takes two bytes, so a run of two would gain nothing and could cost another
        // count byte for the pixels after it. A run of zeros under RLE0 takes one byte, so even a
        // single zero is left out.
        if (zeros || (compression == BmCompression::Rle && same >= 3)) {
            // The waiting pixels lie before this run and must be written first, or the column
            // would come out in the wrong order.
            copyUpTo(at);
            out += char(128 + same);
            if (!zeros)
                out += column[at];
            at += same;
            // The run is already encoded; without this step the next copy would write its pixels
            // again.
            copiedFrom = at;
        } else {
            ++at;
        }
    }
    // Pixels after the last run are still waiting here; a column without runs is written entirely
    // by this call.
    copyUpTo(column.size());
    return out;
}

// The fields take 20 bytes and the 12 zeros bring the header to its 32. The compression must be a
// stored kind, not Smallest, whose value 3 is only a request to BmTextureBytes.
QByteArray Header(int width, int height, int idemX, int idemY, bool transparent,
                  BmCompression compression, qint64 dataSize) {
    QByteArray header("BM\x20\x1E", 4);
    Append16(header, width);
    Append16(header, height);
    Append16(header, idemX);
    Append16(header, idemY);
    header += TransparencyByte(transparent);
    header += char(LogOfHeight(height));
    Append16(header, int(compression));
    Append32(header, dataSize);
    header += QByteArray(12, '\0');
    return header;
}

QByteArray OneFrame(const IndexedPicture& picture, bool transparent, BmCompression compression) {
    QByteArray data;
    QByteArray offsets;
    for (int x = 0; x < picture.width; ++x) {
        if (compression == BmCompression::None) {
            data += Column(picture, x);
        } else {
            // Taken before the column is added, so it is the place of the column's first code,
            // counted from the start of the data.
            Append32(offsets, data.size());
            data += EncodeColumn(Column(picture, x), compression);
        }
    }
    // The length covers the codes alone, without the offsets that follow them.
    const qint64 dataSize = compression == BmCompression::None ? 0 : data.size();
    return Header(picture.width, picture.height, picture.width, picture.height, transparent,
                  compression, dataSize) +
           data + offsets;
}

QByteArray SeveralFrames(const std::vector<IndexedPicture>& frames, const BmWriting& writing) {
    QByteArray table;
    QByteArray bodies;
    // The offsets count from the start of the table, so the whole table's size must be known
    // before the first frame is placed. Two frames of 2 x 2 have a table of 8 bytes and lie at 8
    // and at 8 + 28 + 4 = 40.
    const qint64 tableSize = qint64(frames.size()) * 4;
    for (const IndexedPicture& frame : frames) {
        Append32(table, tableSize + bodies.size());
        Append16(bodies, frame.width);
        Append16(bodies, frame.height);
        Append16(bodies, frame.width);
        Append16(bodies, frame.height);
        Append32(bodies, qint64(frame.width) * frame.height);
        bodies += char(LogOfHeight(frame.height));
        bodies += QByteArray(11, '\0');
        bodies += TransparencyByte(writing.transparent);
        bodies += QByteArray(3, '\0');
        for (int x = 0; x < frame.width; ++x)
            bodies += Column(frame, x);
    }
    // The header's height field holds the length of all that follows the header: 74 for two frames
    // of 2 x 2, from 2 + 8 + 64. Width 1 with such a height is what marks the layout.
    QByteArray bytes = Header(1, int(2 + table.size() + bodies.size()), -2, int(frames.size()),
                              writing.transparent, BmCompression::None, 0);
    bytes += char(writing.framesPerSecond);
    bytes += char(2);
    return bytes + table + bodies;
}

// A texture of one frame read as one of several: the format's sign of several
// frames is a width of 1 with a height other than 1.
bool NeedsFramesLayout(const std::vector<QSize>& sizes) {
    return sizes.size() > 1 || (sizes.front().width() == 1 && sizes.front().height() != 1);
}

} // namespace

QString BmWritingProblem(const std::vector<QSize>& frameSizes, const BmWriting& writing) {
    if (frameSizes.empty())
        return "a texture needs a picture";
    qint64 pixels = 0;
    for (const QSize& size : frameSizes) {
        // Checked before the sizes are multiplied; the product is 64-bit because 65535 x 65535
        // does not fit an int.
        if (size.width() < 1 || size.height() < 1 || size.width() > kLongestTextureSide ||
            size.height() > kLongestTextureSide)
            return QString("a picture of %1 x %2 pixels: a texture's sides are 1 to %3 pixels")
                .arg(size.width())
                .arg(size.height())
                .arg(kLongestTextureSide);
        if (size != frameSizes.front())
            return QString("the pictures are of different sizes (%1 x %2 and %3 x %4): the frames "
                           "of a texture are of one size")
                .arg(frameSizes.front().width())
                .arg(frameSizes.front().height())
                .arg(size.width())
                .arg(size.height());
        pixels += qint64(size.width()) * size.height();
    }
    if (pixels > kLargestTexturePixels)
        return QString("%1 pixels in all: a texture holds at most %2")
            .arg(pixels)
            .arg(kLargestTexturePixels);
    if (writing.framesPerSecond < 0 || writing.framesPerSecond > 255)
        return QString("a rate of %1 frames a second: the format holds 0 to 255")
            .arg(writing.framesPerSecond);
    if (writing.compression == BmCompression::Rle0 && !writing.transparent)
        return "RLE0 leaves out index 0, so it is only for a transparent texture";
    if (NeedsFramesLayout(frameSizes)) {
        // Smallest passes, since it leaves the choice to the writer, and SeveralFrames then stores
        // the frames uncompressed.
        if (writing.compression == BmCompression::Rle || writing.compression == BmCompression::Rle0)
            return frameSizes.size() > 1
                       ? QString("a texture of several frames is not compressed")
                       : QString("a texture one pixel wide is stored as one of several frames, "
                                 "which is not compressed");
        // The same sum SeveralFrames puts in the height field. Frames of 64 x 64 take 4128 bytes
        // each, so 15 of them need 61922 and fit, while 16 need 66050 and are refused.
        const qint64 data = 2 + qint64(frameSizes.size()) * (4 + kFrameHeaderSize) + pixels;
        if (data > kLargestFramesData)
            return QString("%1 frames of %2 x %3 pixels take %4 bytes: a texture of several "
                           "frames holds at most %5")
                .arg(frameSizes.size())
                .arg(frameSizes.front().width())
                .arg(frameSizes.front().height())
                .arg(data)
                .arg(kLargestFramesData);
    }
    return {};
}

QByteArray BmTextureBytes(const std::vector<IndexedPicture>& frames, const BmWriting& writing) {
    std::vector<QSize> sizes;
    for (const IndexedPicture& frame : frames)
        sizes.emplace_back(frame.width, frame.height);
    if (NeedsFramesLayout(sizes))
        return SeveralFrames(frames, writing);
    if (writing.compression != BmCompression::Smallest)
        return OneFrame(frames.front(), writing.transparent, writing.compression);
    // The plain form is the one to beat. A 64 x 64 picture takes 4128 bytes plain; if it is all
    // one index, RLE needs 32 + 64 x 2 + 64 x 4 = 416.
    QByteArray smallest = OneFrame(frames.front(), writing.transparent, BmCompression::None);
    const BmCompression compressions[] = {BmCompression::Rle, BmCompression::Rle0};
    for (const BmCompression compression : compressions) {
        // BmWritingProblem refuses only an explicit Rle0 for an opaque texture; Smallest gets past
        // it, so the rule is kept here as well.
        if (compression == BmCompression::Rle0 && !writing.transparent)
            continue;
        QByteArray candidate = OneFrame(frames.front(), writing.transparent, compression);
        // On equal sizes the earlier form stays: plain before RLE, RLE before RLE0.
        if (candidate.size() < smallest.size())
            smallest = std::move(candidate);
    }
    return smallest;
}

} // namespace tintory
