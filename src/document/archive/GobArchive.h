#pragma once
// A GOB archive held whole: its entries' names and bytes (the layout and the
// checks of what is read are those of GobDirectory.h).
//
// Writing rebuilds the whole archive through the safe write of every file: the
// old archive stays whole until the new one is complete.

#include "document/archive/GobDirectory.h"
#include "document/storage/FileBytes.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace tintory {

struct GobEntry {
    QString name;
    QByteArray bytes;
};

struct GobArchive {
    QList<GobEntry> entries; // in archive order

    // The entry named `name`, compared without regard to case; -1 when none.
    int find(const QString& name) const { return FindGobEntry(entries, name); }
    // Replaces the entry named like `entry` (without regard to case), keeping
    // its place, or appends it.
    void put(const GobEntry& entry);
};

struct GobRead {
    std::optional<GobArchive> archive;
    QString error; // names the archive and what is wrong
};

// Reads the directory, then each entry by its offset: the archive is held
// once, as its entries.
GobRead ReadGobArchive(const QString& path);
// The archive in `bytes`; on refusal nothing, and `reason` says what is wrong.
std::optional<GobArchive> ParseGobArchive(const QByteArray& bytes, QString& reason);
QByteArray GobArchiveBytes(const GobArchive& archive);
// What keeps `archive` from being written (a name that is not a plain entry
// name, see EntryNameProblem; a size beyond what its offsets can say); empty
// when nothing does.
QString GobArchiveProblem(const GobArchive& archive);
// Refuses what GobArchiveProblem names, naming the archive.
FileError WriteGobArchive(const QString& path, const GobArchive& archive);

} // namespace tintory
