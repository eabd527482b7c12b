#pragma once
// A new content for one file, written whole beside it under a name of its own
// (".NAME.tintory-PID-XXXXXX"), synced to the disk, and put in place with one
// rename. Unlike a QSaveFile's, the prepared file's name is known, so a pair's
// commit can record it, and a prepared file a killed program left behind is
// recognised and removed by the next write to the same name.

#include "document/storage/SystemFiles.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace tintory {

// A reason in the system's words, empty on success.
using FileReason = std::optional<QString>;
// Writes a file's whole content to the open descriptor; the reason it could not.
using ContentWriter = std::function<FileReason(int descriptor)>;

class PreparedFile {
public:
    // `target` is the file to be replaced, already followed through links;
    // the prepared file is named after `namedAfter` (the target itself when
    // empty), so that a pair's record is cleared with the file it is for.
    explicit PreparedFile(const QString& target, const QString& namedAfter = {});
    // Removes the prepared file unless it was put in place or handed on.
    ~PreparedFile();
    PreparedFile(const PreparedFile&) = delete;
    PreparedFile& operator=(const PreparedFile&) = delete;

    const QString& target() const { return target_; }
    const QString& preparedPath() const { return prepared_; }

    // Writes the bytes to a new prepared file, synced, with the old file's
    // permissions. A target that exists must be writable.
    FileReason prepare(const QByteArray& bytes);
    // The same for a content that `write` puts into the prepared file.
    FileReason prepare(const ContentWriter& write);
    // Renames the prepared file over the target and syncs the folder.
    FileReason commit();
    // The prepared file now belongs to whoever took its name (a pair's
    // commit, which removes or renames it itself).
    void release() { prepared_.clear(); }

private:
    QString target_;
    QString namedAfter_;
    QString prepared_;
};

// A new file of a name not taken yet, ".NAME.tintory-PID-XXXX" beside
// `namedAfter`, made with the permissions a new file gets (0666 less the
// umask): its descriptor and `name`, or -1 with errno set.
int CreatePreparedFile(const QString& namedAfter, QString& name);

// Renames `from` over `to`; empty on success.
FileReason RenameFile(const QString& from, const QString& to);
// Removes the prepared files left beside `target` by writes that never ended:
// those of processes no longer running, and this process's own.
void RemoveLeftPreparedFiles(const QString& target);
// The same for those of processes no longer running alone: what a read may
// remove while this program writes on another thread.
void RemovePreparedFilesOfEndedWriters(const QString& target);

} // namespace tintory
