#pragma once
// Reads and writes by the names the user gives: a name "ARCHIVE:NAME" (as
// MeaningOfPath reads it) is the entry NAME of the GOB archive ARCHIVE, any
// other name an ordinary file (FileBytes.h).

#include "document/storage/FileBytes.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tintory {

class ArchiveLock;
class GobRewrite;

// Reads at most `readLimit` bytes from the start of a file; refuses a missing
// file, a folder, anything that is not an ordinary file, an unreadable file and
// one shorter than `minimumSize`. A path "ARCHIVE:NAME" whose ARCHIVE is a GOB
// archive reads the archive's entry NAME (without regard to case) the same way.
std::optional<QByteArray> ReadFilePrefix(const QString& path, qint64 minimumSize, qint64 readLimit,
                                         QString& error);
// A new file content waiting to replace the file at a path. prepare() writes
// the bytes to a temporary file beside the target, flushed to the disk and
// checked; commit() then puts it in place with one rename. A write that is
// never committed leaves the old file byte for byte and no temporary file.
// Before it prepares, a write settles a pair's commit that a kill cut short
// (CommitJournal.h) and removes the temporary files killed writes to the same
// name left. A name that leads round a loop of links is refused.
// A path "ARCHIVE:NAME" (as MeaningOfPath reads it) puts the bytes into the
// entry NAME (replaced in place, without regard to case, or appended): the
// whole archive is prepared anew, every other entry byte for byte, copied
// from the old archive in bounded pieces (GobRewrite.h). The
// archive's lock (ArchiveLock) is held from its read until the commit, or
// until the write is given up.
class PreparedWrite {
public:
    // What a write into an archive that does not exist does: refuse, naming
    // it, or make a new archive that holds the entries written.
    enum class MissingArchive { Refuse, Create };

    // `path` is followed through links: the file the name leads to is replaced,
    // not the link.
    explicit PreparedWrite(const QString& path,
                           MissingArchive missingArchive = MissingArchive::Refuse);
    ~PreparedWrite();
    PreparedWrite(const PreparedWrite&) = delete;
    PreparedWrite& operator=(const PreparedWrite&) = delete;

    using ArchiveEntries = QList<std::pair<QString, QByteArray>>; // names and bytes

    const QString& path() const { return path_; }
    FileError prepare(const QByteArray& bytes);
    // For a write to a GOB archive, `path` naming the archive itself: puts
    // several entries into it in one rewrite.
    FileError prepareEntries(const ArchiveEntries& entries);
    // For a write to a GOB archive, `path` naming the archive itself: opens it
    // under its lock and lets `change` work on its rewrite (of no entries,
    // `created` true, for a missing archive under MissingArchive::Create);
    // what `change` returns refuses the write, else the rewrite is prepared.
    using ArchiveChange = std::function<QString(GobRewrite& rewrite, bool created)>;
    FileError prepareChange(const ArchiveChange& change);
    // Only after a successful prepare().
    FileError commit();
    // The file prepared, for a pair's commit; null before a successful prepare().
    PreparedFile* prepared() { return file_.get(); }

private:
    FileError failure(const QString& reason);

    FileError prepareEntriesOf(const QString& archivePath, const ArchiveEntries& entries);
    FileError prepareArchive(const QString& archivePath, const ArchiveChange& change);
    FileError prepareFile(const QString& path, const ContentWriter& write);

    QString path_;
    MissingArchive missingArchive_;
    std::unique_ptr<ArchiveLock> lock_; // released after the temporary file is gone
    std::unique_ptr<PreparedFile> file_;
};

// Puts prepared writes in place as one commit (CommitJournal.h; one write
// alone is one rename): how many were put in place, in the order given, and
// the error of the first that was not. Those not put in place keep their old
// content; the writes' archive locks are held until their objects go.
struct WritesCommitted {
    int replaced = 0;
    FileError error;
};
WritesCommitted CommitPreparedWrites(const std::vector<PreparedWrite*>& writes);

// Writes `bytes` as the whole new content of a file: either the complete new
// file replaces the old one or the old one stays.
FileError WriteWholeFile(const QString& path, const QByteArray& bytes);

} // namespace tintory
