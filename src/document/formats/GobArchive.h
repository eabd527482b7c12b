#pragma once
// The game's GOB archives: "GOB" + 0x0A, the offset of the directory (32 bits,
// little-endian), the entries' bytes, and the directory: a 32-bit count, then
// per entry a 32-bit offset, a 32-bit length and a 13-byte NUL-terminated
// name. An archive is outside input: every offset and length is checked
// against the file before anything is taken from it.
//
// Writing rebuilds the whole archive through the safe write of every file: the
// old archive stays whole until the new one is complete.

#include "document/formats/FileBytes.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace tintory {

// The longest entry name: 12 characters and the NUL in the 13-byte field.
constexpr int kLongestGobName = 12;
// The largest archive read: 1 GB (the game's own are a few MB).
constexpr qint64 kLargestGobFile = qint64(1) << 30;

struct GobEntry {
    QString name;
    QByteArray bytes;
};

struct GobArchive {
    QList<GobEntry> entries; // in archive order

    // The entry named `name`, compared without regard to case; -1 when none.
    int find(const QString& name) const;
    // Replaces the entry named like `entry` (without regard to case), keeping
    // its place, or appends it.
    void put(const GobEntry& entry);
};

struct GobRead {
    std::optional<GobArchive> archive;
    QString error; // names the archive and what is wrong
};

GobRead ReadGobArchive(const QString& path);
// The archive in `bytes`; on refusal nothing, and `reason` says what is wrong.
std::optional<GobArchive> ParseGobArchive(const QByteArray& bytes, QString& reason);
QByteArray GobArchiveBytes(const GobArchive& archive);
// What keeps `archive` from being written (a name the 13-byte field cannot
// hold, a size beyond what its offsets can say); empty when nothing does.
QString GobArchiveProblem(const GobArchive& archive);
// Refuses what GobArchiveProblem names, naming the archive.
FileError WriteGobArchive(const QString& path, const GobArchive& archive);

// Whether `path` is an existing ordinary file that starts with the GOB magic.
bool IsGobArchive(const QString& path);
// Whether `bytes` start with the GOB magic.
bool HasGobMagic(const QByteArray& bytes);

// "ARCHIVE:NAME": an entry of an archive, where ARCHIVE is an existing GOB
// archive (IsGobArchive); nothing for any other text, so that loose file
// names with a colon keep meaning what they meant.
struct ArchiveEntryPath {
    QString archive;
    QString entry;
};
std::optional<ArchiveEntryPath> SplitArchiveEntryPath(const QString& text);

} // namespace tintory
