#pragma once
// BM textures written byte by byte for the tests: plain, RLE and RLE0
// compressed, and of several frames, from pixels given row by row from the top
// left, so that a test states the picture it expects and the writer turns it
// into the texture's columns from the bottom up.

#include <QByteArray>
#include <QtEndian>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace tintory::testing {

struct BmPixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rows; // width * height indices, row by row from the top left

    // Column x from the bottom up, as the texture stores it.
    QByteArray column(int x) const {
        QByteArray bytes;
        for (int y = height - 1; y >= 0; --y)
            bytes += char(rows[std::size_t(y) * std::size_t(width) + x]);
        return bytes;
    }
};

enum class BmCompression { None = 0, Rle = 1, Rle0 = 2 };
constexpr char kBmOpaque = 0x36;
constexpr char kBmSeeThrough = 0x3E;

inline QByteArray Le16(int value) {
    QByteArray bytes(2, '\0');
    qToLittleEndian(uint16_t(value), bytes.data());
    return bytes;
}
inline QByteArray Le32(qint64 value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(uint32_t(value), bytes.data());
    return bytes;
}

inline int Log2(int value) {
    int log = 0;
    while ((1 << (log + 1)) <= value)
        ++log;
    return log;
}

// The 32-byte header of a texture.
inline QByteArray BmHeader(int width, int height, int idemX, int idemY, char transparency,
                           BmCompression compression, qint64 dataSize) {
    QByteArray header("BM\x20\x1E", 4);
    header += Le16(width) + Le16(height) + Le16(idemX) + Le16(idemY);
    header += transparency;
    header += char(Log2(height));
    header += Le16(int(compression)) + Le32(dataSize) + QByteArray(12, '\0');
    return header;
}

// One column in runs: under RLE, three or more equal indices as one repeat;
// under RLE0, every run of zeros as one run of zeros; the rest copied.
inline QByteArray EncodeColumn(const QByteArray& column, BmCompression compression) {
    QByteArray out;
    QByteArray copied;
    const auto flush = [&] {
        for (int at = 0; at < copied.size(); at += 127)
            out += char(std::min<qsizetype>(127, copied.size() - at)) + copied.mid(at, 127);
        copied.clear();
    };
    for (int at = 0; at < column.size();) {
        int same = 1;
        while (at + same < column.size() && column[at + same] == column[at] && same < 127)
            ++same;
        const bool zeros = compression == BmCompression::Rle0 && column[at] == '\0';
        if (zeros || (compression == BmCompression::Rle && same >= 3)) {
            flush();
            out += char(128 + same);
            if (!zeros)
                out += column[at];
            at += same;
        } else {
            copied += column[at++];
        }
    }
    flush();
    return out;
}

// A texture of one frame, compressed or not.
inline QByteArray MakeBm(const BmPixels& pixels, char transparency = kBmOpaque,
                         BmCompression compression = BmCompression::None) {
    QByteArray data;
    QByteArray offsets;
    for (int x = 0; x < pixels.width; ++x) {
        if (compression == BmCompression::None) {
            data += pixels.column(x);
        } else {
            offsets += Le32(data.size());
            data += EncodeColumn(pixels.column(x), compression);
        }
    }
    const qint64 dataSize = compression == BmCompression::None ? 0 : data.size();
    return BmHeader(pixels.width, pixels.height, pixels.width, pixels.height, transparency,
                    compression, dataSize) +
           data + offsets;
}

// A texture of several frames, each not compressed.
inline QByteArray MakeMultiFrameBm(const std::vector<BmPixels>& frames, int framesPerSecond,
                                   char transparency = kBmOpaque) {
    QByteArray table;
    QByteArray bodies;
    const qint64 tableSize = qint64(frames.size()) * 4;
    for (const BmPixels& frame : frames) {
        table += Le32(tableSize + bodies.size());
        QByteArray header = Le16(frame.width) + Le16(frame.height) + Le16(frame.width) +
                            Le16(frame.height) + Le32(qint64(frame.width) * frame.height);
        header += char(Log2(frame.height));
        header += QByteArray(11, '\0');
        header += transparency;
        header += QByteArray(3, '\0');
        bodies += header;
        for (int x = 0; x < frame.width; ++x)
            bodies += frame.column(x);
    }
    QByteArray bytes = BmHeader(1, int(2 + table.size() + bodies.size()), -2, int(frames.size()),
                                kBmOpaque, BmCompression::None, 0);
    bytes += char(framesPerSecond);
    bytes += char(2);
    return bytes + table + bodies;
}

} // namespace tintory::testing
