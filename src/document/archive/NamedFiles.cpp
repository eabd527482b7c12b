/*
 * Reads and writes by a name that may mean a plain file or an archive entry. Writing takes two
 * steps: a prepare method produces the complete new file, and a commit puts it in place. For an
 * archive, a lock is taken before the old contents are read and is kept past the preparing, so
 * that the commit does not undo what another holder of the lock has written. CommitPreparedWrites
 * commits several prepared writes together, and WriteWholeFile does both steps for one.
 */
#include "document/archive/NamedFiles.h"

#include "document/archive/ArchiveLock.h"
#include "document/archive/ArchivePaths.h"
#include "document/archive/EntryNames.h"
#include "document/archive/GobArchive.h"
#include "document/archive/GobRewrite.h"
#include "document/storage/CommitJournal.h"
#include "document/storage/DescriptorIo.h"
#include "document/storage/SystemFiles.h"

#include <QFileInfo>

namespace tintory {

std::optional<QByteArray> ReadFilePrefix(const QString& path, qint64 minimumSize, qint64 readLimit,
                                         QString& error) {
    const PathMeaning meaning = MeaningOfPath(path);
    if (meaning.kind == PathMeaning::Kind::File)
        return ReadOrdinaryFilePrefix(path, minimumSize, readLimit, error);
    if (meaning.kind != PathMeaning::Kind::ArchiveEntry) {
        error = ReadFailure(path, meaning.problem());
        return std::nullopt;
    }
    const auto archive = OpenGobArchive::Open(meaning.archive, error);
    if (!archive)
        return std::nullopt;
    const int at = archive->directory().find(meaning.entry);
    if (at < 0) {
        error = ReadFailure(path, QString("the archive has no entry \"%1\"").arg(meaning.entry));
        return std::nullopt;
    }
    const qint64 size = archive->directory().entries[at].length;
    // The minimum is held against the entry's whole length in the directory, before any contents
    // are read, and not against what readLimit lets through.
    if (size < minimumSize) {
        error = ShortFile(path, size, minimumSize);
        return std::nullopt;
    }
    QString reason;
    auto bytes = archive->entryBytes(at, readLimit, reason);
    if (!bytes)
        error = ReadFailure(path, reason);
    return bytes;
}

PreparedWrite::PreparedWrite(const QString& path, MissingArchive missingArchive)
    : path_(path), missingArchive_(missingArchive) {}

PreparedWrite::~PreparedWrite() = default;

// Drops the prepared file while the lock is still held, and the lock after it. The write is then
// unprepared, and a later commit() refuses.
FileError PreparedWrite::failure(const QString& reason) {
    file_.reset(); // removes the temporary file
    lock_.reset();
    return WriteFailure(path_, reason);
}

FileError PreparedWrite::prepare(const QByteArray& bytes) {
    const PathMeaning meaning = MeaningOfPath(path_);
    switch (meaning.kind) {
    case PathMeaning::Kind::File:
        return prepareFile(path_, [&bytes](int descriptor) -> FileReason {
            if (const int error = WriteAllBytes(descriptor, bytes))
                return SystemReason(error);
            return std::nullopt;
        });
    case PathMeaning::Kind::MissingArchive:
        // Unless it is to be refused, a missing archive is handled like an existing one:
        // prepareArchive makes it, with this entry as its first.
        if (missingArchive_ == MissingArchive::Refuse)
            return failure(meaning.problem());
        [[fallthrough]];
    case PathMeaning::Kind::ArchiveEntry:
        // The list is a temporary that lives until the call returns. That is long enough, since
        // the rewrite pointing into it is a local of prepareArchive.
        return prepareEntriesOf(meaning.archive, {{meaning.entry, bytes}});
    default:
        return failure(meaning.problem());
    }
}

FileError PreparedWrite::prepareEntries(const ArchiveEntries& entries) {
    return prepareEntriesOf(path_, entries);
}

FileError PreparedWrite::prepareEntriesOf(const QString& archivePath,
                                          const ArchiveEntries& entries) {
    // What can be refused without the lock is refused before it is taken:
    // such a refusal leaves nothing behind, not even the lock file.
    for (const auto& [name, content] : entries)
        if (const QString problem = UnstorableEntry(name); !problem.isEmpty())
            return failure(problem);
    return prepareArchive(archivePath, [&entries](GobRewrite& rewrite, bool) {
        // Both names are references into `entries`, so the addresses that put() keeps stay good
        // while the rewrite is used. A name that occurs twice ends as one entry with the later
        // content.
        for (const auto& [name, content] : entries)
            rewrite.put(name, content);
        return QString();
    });
}

FileError PreparedWrite::prepareChange(const ArchiveChange& change) {
    return prepareArchive(path_, change);
}

FileError PreparedWrite::prepareArchive(const QString& archivePath, const ArchiveChange& change) {
    const bool missing = !QFileInfo::exists(archivePath);
    // Asked before the lock is taken, like the signature below, so these refusals come without
    // one.
    if (missing && missingArchive_ == MissingArchive::Refuse)
        return failure(PathMeaning{PathMeaning::Kind::MissingArchive, archivePath, {}}.problem());
    if (!missing && !IsGobArchive(archivePath))
        return QString("Cannot write \"%1\": %2").arg(path_, ReadGobArchive(archivePath).error);
    // From the read to the commit: another writer's entry put in meanwhile
    // would be lost.
    QString reason;
    lock_ = ArchiveLock::Take(archivePath, reason);
    if (!lock_)
        return failure(reason);
    // Made meanwhile by another writer, the archive is read and added to.
    const bool create = missing && !QFileInfo::exists(archivePath);
    std::unique_ptr<OpenGobArchive> source;
    // `create` needs the archive to be absent both before and after the lock was taken. One that
    // was there at first and has gone since is not made anew: it goes to Open, which reports the
    // failure.
    if (!create) {
        QString error;
        source = OpenGobArchive::Open(archivePath, error);
        if (!source) {
            lock_.reset();
            return QString("Cannot write \"%1\": %2").arg(path_, error);
        }
    }
    // The rewrite reads through `source`, and both end with this method, so the new file must be
    // fully written by the time prepareFile returns.
    GobRewrite rewrite(source.get(), {});
    // The change learns whether the archive is new and edits only the list of entries; a text it
    // returns is a refusal, given before anything of the new archive is written.
    if (const QString refusal = change(rewrite, create); !refusal.isEmpty()) {
        lock_.reset();
        return QString("Cannot write \"%1\": %2.").arg(path_, refusal);
    }
    // Needed even after the name check in prepareEntriesOf: a change may put or rename entries
    // that never passed it, and the total size is known only now.
    if (const QString problem = rewrite.problem(); !problem.isEmpty())
        return failure(problem);
    return prepareFile(archivePath,
                       [&rewrite](int descriptor) { return rewrite.writeTo(descriptor); });
}

FileError PreparedWrite::prepareFile(const QString& path, const ContentWriter& write) {
    QString reason;
    // `write` is the step that produces the contents, so its failure arrives here as `reason` too,
    // and failure() then lets go of the lock.
    file_ = PrepareOrdinaryFile(path, write, reason);
    if (!file_)
        return failure(reason);
    return std::nullopt;
}

FileError PreparedWrite::commit() {
    if (!file_)
        return failure("nothing was prepared");
    if (const FileReason reason = file_->commit())
        return failure(*reason);
    // The lock goes last, after the new file is in place, so the next writer to take it reads the
    // new archive.
    file_.reset();
    lock_.reset();
    return std::nullopt;
}

WritesCommitted CommitPreparedWrites(const std::vector<PreparedWrite*>& writes) {
    if (writes.size() == 1) {
        FileError error = writes[0]->commit();
        return {error ? 0 : 1, error};
    }
    std::vector<PreparedFile*> files;
    for (PreparedWrite* write : writes) {
        // Every write is looked at before the first file is replaced, so a single unprepared one
        // leaves all of them untouched.
        if (!write->prepared())
            return {0, WriteFailure(write->path(), "nothing was prepared")};
        files.push_back(write->prepared());
    }
    // Unlike PreparedWrite::commit(), this works on the files alone: the writes keep their locks
    // until they are destroyed or reset.
    const CommitOutcome outcome = CommitPreparedFiles(files);
    if (!outcome.reason)
        return {outcome.replaced, std::nullopt};
    // The number replaced serves as the index of the write that failed: with 2 replaced, the error
    // names the path of writes[2].
    return {outcome.replaced,
            WriteFailure(writes[size_t(outcome.replaced)]->path(), *outcome.reason)};
}

FileError WriteWholeFile(const QString& path, const QByteArray& bytes) {
    PreparedWrite write(path);
    // After a failed prepare the write holds neither a file nor a lock, so there is nothing to
    // undo here.
    if (FileError error = write.prepare(bytes))
        return error;
    return write.commit();
}

} // namespace tintory
