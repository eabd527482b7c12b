#pragma once
// FME and WAX sprites written byte by byte for the tests, from cells given row
// by row from the top left (BmPixels), so that a test states the picture it
// expects and the writer turns it into columns from the bottom up.

#include "support/BmFixtures.h"

#include <QByteArray>
#include <array>
#include <vector>

namespace tintory::testing {

enum class CellKind {
    Plain,        // the pixels as they are
    Compressed,   // runs of zeros left out, the rest literal
    LiteralZeros, // compressed, every pixel literal, zeros included
};

constexpr qint64 kWaxHeaderBytes = 32 + 4 * 32;

// A cell: its 24-byte header and its pixels, the column offsets (when
// compressed) counted from the cell's start.
inline QByteArray SpriteCell(const BmPixels& pixels, CellKind kind) {
    QByteArray data;
    if (kind == CellKind::Plain) {
        for (int x = 0; x < pixels.width; ++x)
            data += pixels.column(x);
    } else {
        const qint64 tableEnd = 24 + qint64(pixels.width) * 4;
        QByteArray table;
        QByteArray runs;
        const BmCompression codes =
            kind == CellKind::Compressed ? BmCompression::Rle0 : BmCompression::None;
        for (int x = 0; x < pixels.width; ++x) {
            table += Le32(tableEnd + runs.size());
            runs += EncodeColumn(pixels.column(x), codes);
        }
        data = table + runs;
    }
    return Le32(pixels.width) + Le32(pixels.height) + Le32(kind == CellKind::Plain ? 0 : 1) +
           Le32(kind == CellKind::Plain ? 0 : data.size()) + Le32(0) + Le32(0) + data;
}

// A frame's 32 bytes.
inline QByteArray SpriteFrameBytes(int insertX, int insertY, quint32 flip, qint64 cell) {
    return Le32(insertX) + Le32(insertY) + Le32(flip) + Le32(cell) + QByteArray(16, '\0');
}

// An FME file: its frame, then its cell.
inline QByteArray MakeFme(const BmPixels& pixels, CellKind kind, quint32 flip = 0, int insertX = -3,
                          int insertY = -7) {
    return SpriteFrameBytes(insertX, insertY, flip, 32) + SpriteCell(pixels, kind);
}

// Lays out a WAX file piece by piece; each add gives the piece's offset for
// the pointers of the pieces added after it.
class WaxBuilder {
public:
    explicit WaxBuilder(quint32 version = 0x00011000) {
        // The counts are left wrong on purpose: the reader follows the pointers.
        bytes_ = Le32(version) + Le32(99) + Le32(99) + Le32(99) + QByteArray(16, '\0') +
                 QByteArray(4 * 32, '\0');
    }

    qint64 addCell(const BmPixels& pixels, CellKind kind) { return add(SpriteCell(pixels, kind)); }
    qint64 addFrame(qint64 cell, quint32 flip = 0, int insertX = 0, int insertY = 0) {
        return add(SpriteFrameBytes(insertX, insertY, flip, cell));
    }
    // Up to 32 frame pointers, 0 for a null one; the rest null.
    qint64 addView(const std::vector<qint64>& frames) {
        QByteArray view(16, '\0');
        for (int slot = 0; slot < 32; ++slot)
            view += Le32(slot < int(frames.size()) ? frames[std::size_t(slot)] : 0);
        return add(view);
    }
    // Up to 32 view pointers, 0 for an empty slot; the rest empty.
    qint64 addAction(const std::vector<qint64>& views, int framesPerSecond) {
        QByteArray action = Le32(100) + Le32(100) + Le32(framesPerSecond) + QByteArray(16, '\0');
        for (int slot = 0; slot < 32; ++slot)
            action += Le32(slot < int(views.size()) ? views[std::size_t(slot)] : 0);
        return add(action);
    }
    void setAction(int slot, qint64 action) {
        const QByteArray pointer = Le32(action);
        bytes_.replace(32 + 4 * slot, 4, pointer);
    }
    void append(const QByteArray& bytes) { bytes_ += bytes; }
    const QByteArray& bytes() const { return bytes_; }

private:
    qint64 add(const QByteArray& piece) {
        const qint64 at = bytes_.size();
        bytes_ += piece;
        return at;
    }

    QByteArray bytes_;
};

} // namespace tintory::testing
