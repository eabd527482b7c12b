#pragma once
// Bounded reads and copies on open file descriptors, each going on after a
// partial transfer or an interrupted call (whole writes: WriteAllBytes). A copy between two files
// takes the system's in-kernel copy where there is one (copy_file_range on
// Linux, which on some file systems shares the blocks instead of copying
// them) and plain reads and writes of 1 MiB pieces everywhere else, or where
// the system says it cannot copy between these two files.

#include <QByteArray>
#include <QtGlobal>

namespace tintory {

// `length` bytes from `offset` of the file, without moving its position; fewer
// when the file ends first. `error` is the system's error number, else 0.
QByteArray ReadAt(int descriptor, qint64 offset, qint64 length, int& error);

struct RangeCopy {
    qint64 copied = 0; // fewer than asked when the source ended first
    int error = 0;     // the system's error number, else 0
};

// Copies `length` bytes from `offset` of `from` to the current position of
// `to`, never holding more than one 1 MiB piece in memory.
RangeCopy CopyRange(int from, qint64 offset, qint64 length, int to);

} // namespace tintory
