#pragma once
// The record of a commit of several files as one, kept beside each of them
// while the commit runs (".NAME.tintory-pair"): the writer's process id and,
// for every file of the commit, its name and the name of the prepared file
// that is to replace it. Every record of one commit holds the same bytes, so
// each names all the others back.
//
// Read back from the disk, a record is outside input like any other. The
// reader takes only the exact form the writer writes (a heading, the writer,
// the count, then one line per name, each name percent-encoded so that no
// name can break a line), and CommitRecordNamesProblem refuses a record that
// names anything its writer could not have chosen: every file is named by a
// clean absolute path, none twice, and every prepared file sits beside its
// own file under the name that this program gives prepared files,
// ".NAME.tintory-PID-XXXX", with the writer's own process id. That is what
// makes the names of a record evidence rather than orders; the journal
// (CommitJournal.h) checks the files themselves.

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace tintory {

struct CommitMember {
    QString target;   // the file replaced
    QString prepared; // the new content waiting beside it
    bool operator==(const CommitMember& other) const {
        return target == other.target && prepared == other.prepared;
    }
};

struct CommitRecord {
    qint64 writer = 0; // the process id of the program that commits
    QList<CommitMember> members;
    bool operator==(const CommitRecord& other) const {
        return writer == other.writer && members == other.members;
    }
};

// The most files one commit holds, and the largest record read: far beyond
// any real commit, small enough to read whole.
constexpr int kMostCommitMembers = 2048;
constexpr qint64 kLargestCommitRecord = 512 * 1024;

// The record kept beside `target`: ".NAME.tintory-pair" in its folder.
QString CommitRecordPath(const QString& target);
// The start of the names of the prepared files of `target`:
// ".NAME.tintory-" in its folder.
QString PreparedNamePrefix(const QString& target);
// Whether `prepared` is a name this program gives a prepared file of
// `target` in process `writer`: the prefix, the id, a dash, base-36 digits.
bool IsPreparedNameOf(const QString& prepared, const QString& target, qint64 writer);

QByteArray CommitRecordBytes(const CommitRecord& record);
// The record the bytes hold, or nothing with `problem` saying what is wrong.
std::optional<CommitRecord> ParseCommitRecord(const QByteArray& bytes, QString& problem);
// Why the record's names could not have been written by a commit of this
// program (see above); empty when they could.
QString CommitRecordNamesProblem(const CommitRecord& record);

} // namespace tintory
