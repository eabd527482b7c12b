/*
 * Holds an archive in memory and turns it into bytes and back. Both readers lean on the checks of
 * ParseGobDirectory, one over bytes in memory and one over an open file, and then copy out each
 * entry by its offset. Writing goes the other way: names and lengths give the layout, and from it
 * the directory and the header are worked out before the contents are appended.
 */
#include "document/archive/GobArchive.h"

namespace tintory {

namespace {

QList<std::pair<QString, qint64>> NamesAndLengths(const GobArchive& archive) {
    QList<std::pair<QString, qint64>> layout;
    layout.reserve(archive.entries.size());
    for (const GobEntry& entry : archive.entries)
        layout.append({entry.name, entry.bytes.size()});
    return layout;
}

} // namespace

void GobArchive::put(const GobEntry& entry) {
    const int at = find(entry.name);
    if (at >= 0)
        entries[at].bytes = entry.bytes; // the entry keeps its place and its name
    else
        entries.append(entry);
}

std::optional<GobArchive> ParseGobArchive(const QByteArray& bytes, QString& reason) {
    const auto directory = ParseGobDirectory(
        bytes.size(),
        [&bytes](qint64 at, qint64 length, QString&) -> std::optional<QByteArray> {
            return bytes.mid(at, length); // within the bytes: checked before it is asked for
        },
        reason);
    if (!directory)
        return std::nullopt;
    GobArchive archive;
    // Each offset and length was held against bytes.size() by ParseGobDirectory, so mid() gives
    // the entry whole.
    for (const GobPlace& place : directory->entries)
        archive.entries.append({place.name, bytes.mid(place.offset, place.length)});
    return archive;
}

GobRead ReadGobArchive(const QString& path) {
    GobRead result;
    const auto file = OpenGobArchive::Open(path, result.error);
    if (!file)
        return result;
    GobArchive archive;
    const QList<GobPlace>& places = file->directory().entries;
    for (int i = 0; i < places.size(); ++i) {
        QString reason;
        // The limit is the entry's full length, so success means the whole entry.
        auto bytes = file->entryBytes(i, places[i].length, reason);
        if (!bytes) {
            result.error = QString("Cannot read the archive \"%1\": %2.").arg(path, reason);
            return result;
        }
        archive.entries.append({places[i].name, std::move(*bytes)});
    }
    // Set only once every entry has been read: the caller gets a complete archive or an error, not
    // a part of one.
    result.archive = std::move(archive);
    return result;
}

QByteArray GobArchiveBytes(const GobArchive& archive) {
    const auto layout = NamesAndLengths(archive);
    const QByteArray directory = GobDirectoryBytes(layout);
    const qint64 size = GobArchiveSize(layout);
    // The directory comes last, so it starts at the total size less its own. One entry of 5 bytes
    // makes 8 + 4 + 5 + 21 = 38 bytes in all, with a directory of 25, hence the offset 13.
    QByteArray bytes = GobHeaderBytes(size - directory.size());
    bytes.reserve(size);
    for (const GobEntry& entry : archive.entries)
        bytes.append(entry.bytes);
    bytes.append(directory);
    return bytes;
}

QString GobArchiveProblem(const GobArchive& archive) {
    return GobLayoutProblem(NamesAndLengths(archive));
}

FileError WriteGobArchive(const QString& path, const GobArchive& archive) {
    // GobArchiveBytes checks nothing itself, so names and size must pass before it is called.
    if (const QString problem = GobArchiveProblem(archive); !problem.isEmpty())
        return QString("Cannot write the archive \"%1\": %2.").arg(path, problem);
    return WriteOrdinaryFile(path, GobArchiveBytes(archive));
}

} // namespace tintory
