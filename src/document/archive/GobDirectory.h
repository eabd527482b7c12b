#pragma once
// The layout of a GOB archive: "GOB" + 0x0A, the offset of the directory (32
// bits, little-endian), the entries' bytes, and the directory: a 32-bit count,
// then per entry a 32-bit offset, a 32-bit length and a 13-byte NUL-terminated
// name. An archive is outside input: every offset and length is checked
// against the file before anything is taken from it.
//
// The directory alone says where each entry lies, so an archive on disk is
// opened by reading its directory, and an entry is then read by its offset:
// nothing else of the archive is held.

#include "document/archive/EntryNames.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace tintory {

// The largest archive read: 1 GB (the game's own are a few MB). Of a larger
// file only the first 1 GB is read.
constexpr qint64 kLargestGobFile = qint64(1) << 30;

// Whether `path` is an existing ordinary file that starts with the GOB magic.
bool IsGobArchive(const QString& path);
// Whether `bytes` start with the GOB magic.
bool HasGobMagic(const QByteArray& bytes);

// The entry in `entries` (anything with a `name`) named `name`, compared
// without regard to case; -1 when none.
template <typename Entries> int FindGobEntry(const Entries& entries, const QString& name) {
    for (int i = 0; i < int(entries.size()); ++i)
        if (entries[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

struct GobPlace {
    QString name;
    qint64 offset = 0;
    qint64 length = 0;
    QByteArray nameField = {}; // the 13 bytes of the directory as read
};

struct GobDirectory {
    QList<GobPlace> entries; // in archive order
    int find(const QString& name) const { return FindGobEntry(entries, name); }
};

// `length` bytes at `at` of the archive; nothing, with `reason` set, when
// they cannot all be had.
using GobBytesAt =
    std::function<std::optional<QByteArray>(qint64 at, qint64 length, QString& reason)>;

// The directory of an archive of `size` bytes read through `bytesAt`; on
// refusal nothing, and `reason` says what is wrong.
std::optional<GobDirectory> ParseGobDirectory(qint64 size, const GobBytesAt& bytesAt,
                                              QString& reason);

// A new archive's header for a directory at `directoryOffset`, and its
// directory for entries of these names and lengths laid one after the other
// from just after the header.
QByteArray GobHeaderBytes(qint64 directoryOffset);
// `keptFields`, when given, holds for each entry the name field it was read
// with (empty for a new entry): a field that still holds the entry's name is
// written back as it was, the bytes after its NUL included.
QByteArray GobDirectoryBytes(const QList<std::pair<QString, qint64>>& namesAndLengths,
                             const QList<QByteArray>& keptFields = {});
// The size of an archive of entries of these lengths.
qint64 GobArchiveSize(const QList<std::pair<QString, qint64>>& namesAndLengths);
// What keeps entries of these names and lengths from being written as an
// archive (a name that is not a plain entry name, see EntryNameProblem; a
// size beyond what its offsets can say); empty when nothing does.
QString GobLayoutProblem(const QList<std::pair<QString, qint64>>& namesAndLengths);

// An archive on disk opened for reading, its directory read and checked; its
// entries are read by offset. The file stays open while this lives, so a
// rewrite reads the very file whose directory it read.
class OpenGobArchive {
public:
    // Nothing, with `error` naming the archive and what is wrong, when the
    // file cannot be read or is no sound archive.
    static std::unique_ptr<OpenGobArchive> Open(const QString& path, QString& error);
    ~OpenGobArchive();
    OpenGobArchive(const OpenGobArchive&) = delete;
    OpenGobArchive& operator=(const OpenGobArchive&) = delete;

    const QString& path() const { return path_; }
    const GobDirectory& directory() const { return directory_; }
    int descriptor() const { return descriptor_; }
    // At most `limit` bytes from the start of entry `index`; nothing, with
    // `reason` saying why, when the file no longer holds them.
    std::optional<QByteArray> entryBytes(int index, qint64 limit, QString& reason) const;

private:
    OpenGobArchive(const QString& path, int descriptor) : path_(path), descriptor_(descriptor) {}
    QString path_;
    int descriptor_;
    GobDirectory directory_;
};

// Why an archive no longer gives its entry `name` whole: it was cut short
// since its directory was read, or, `error` being the system's error number,
// it could not be read.
QString CutShortEntry(const QString& name, int error);

} // namespace tintory
