#pragma once
// A run of bytes of a file: where a reader found what it reports.

#include <QtGlobal>

namespace tintory {

// Bytes [start, start + length) of a file.
struct ByteSpan {
    qint64 start = 0;
    qint64 length = 0;
};

} // namespace tintory
