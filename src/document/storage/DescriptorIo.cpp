#include "document/storage/DescriptorIo.h"

#include "document/storage/FileSystemCalls.h"
#include "document/storage/SystemFiles.h"

#include <algorithm>
#include <cerrno>
#include <memory>

namespace tintory {

namespace {

constexpr qint64 kPiece = qint64(1) << 20;

// Whether the in-kernel copy's failure only says it cannot copy between
// these two files (other file systems, an old kernel, a file system without
// it), so that plain reads and writes are to do the copy instead.
bool AsksForPlainCopy(int error) {
    return error == EXDEV || error == ENOSYS || error == EINVAL || error == EOPNOTSUPP ||
           error == ENOTSUP;
}

RangeCopy CopyByPieces(int from, qint64 offset, qint64 length, int to, RangeCopy done) {
    const std::unique_ptr<char[]> piece(new char[std::min(kPiece, std::max<qint64>(length, 1))]);
    while (done.copied < length) {
        const qint64 want = std::min(kPiece, length - done.copied);
        const qint64 got =
            ActiveFileSystemCalls().readAt(from, piece.get(), want, offset + done.copied);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            done.error = errno;
            return done;
        }
        if (got == 0)
            return done; // the source ended
        if ((done.error = WriteAllBytes(to, piece.get(), got)) != 0)
            return done;
        done.copied += got;
    }
    return done;
}

} // namespace

QByteArray ReadAt(int descriptor, qint64 offset, qint64 length, int& error) {
    error = 0;
    QByteArray bytes(length, Qt::Uninitialized);
    qint64 done = 0;
    while (done < length) {
        const qint64 got = ActiveFileSystemCalls().readAt(descriptor, bytes.data() + done,
                                                          length - done, offset + done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            error = errno;
        if (got <= 0)
            break;
        done += got;
    }
    bytes.truncate(done);
    return bytes;
}

RangeCopy CopyRange(int from, qint64 offset, qint64 length, int to) {
    RangeCopy done;
    while (done.copied < length) {
        const qint64 want = std::min(kPiece * 64, length - done.copied);
        const qint64 got = ActiveFileSystemCalls().copyRange(from, offset + done.copied, to, want);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && AsksForPlainCopy(errno))
            return CopyByPieces(from, offset, length, to, done);
        if (got < 0) {
            done.error = errno;
            return done;
        }
        // Nothing copied says the source ended, or, on some file systems,
        // only that they cannot copy: the plain reads tell which.
        if (got == 0)
            return CopyByPieces(from, offset, length, to, done);
        done.copied += got;
    }
    return done;
}

} // namespace tintory
