#pragma once
// Several files put in place as one: a pair, a pair with the textures that
// follow it, several archives. Every new file is prepared and synced first;
// then a record (CommitRecord.h) is put beside each file, in the order of the
// records' names, each written whole and synced before it takes its name,
// which it takes only when the name is free; then the renames follow one
// another; then the records go. The writer holds a lock on each record from
// the moment it is made until it is removed, so a record whose lock is free
// is one whose writer has ended, killed or not.
//
// Every read and write of a file first looks for the record beside it. A
// record whose writer still holds it is waited for (ArchiveLockWait() at
// most, then the read fails naming the writer); two writers of one file
// queue the same way, so each commit on disk is one writer's. A record whose
// writer has ended is acted on only when it proves itself:
//   - it is an ordinary file, not a link, of one name, owned by the user
//     running the program, small, and opened without following a link or
//     waiting;
//   - it holds a record in the exact form the writer writes, naming the file
//     being read, and only names a commit of this program could hold
//     (CommitRecordNamesProblem);
//   - a file of the commit is touched only where its own record lies beside
//     it holding the same bytes, and a prepared file only when it is an
//     ordinary file of one name owned by the user, not a link.
// Anything else is left alone and said in one line. A proven record is then
// settled: when every record of the commit is there, the commit had begun and
// is finished (each prepared file still waiting renamed over its file); when
// one is missing, the commit had not begun or had ended, and the records
// there go with the prepared files beside them (the old files stay). Each
// settling is told in one line, and each record left alone once a run
// (TakeCommitNotices).

#include "document/storage/PreparedFile.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace tintory {

struct CommitOutcome {
    int replaced = 0;  // how many files, in the order given, were put in place
    FileReason reason; // why the rest were not; empty when all were
};
// Puts the prepared files in place as one commit, journalled as above. On a
// failure the files not replaced keep their old content and their prepared
// files are removed.
CommitOutcome CommitPreparedFiles(const std::vector<PreparedFile*>& files);

// Waits for a commit in progress that involves `target` (a name already
// followed through links) and settles one that its writer left. A reason
// when the file must not be read or written now (its writer still runs);
// empty otherwise, records left alone included.
FileReason SettleInterruptedCommit(const QString& target);

// How many reads and writes on this thread have waited for a commit or
// settled one: a pair read meanwhile is read again, so that it is one
// commit's.
int CommitsMetOnThisThread();

// The lines said by settlings and records left alone since the last call,
// oldest first.
QStringList TakeCommitNotices();

// For tests: a function called after each step of a commit of `files` files
// with the step's number, 1 to CommitSteps(files): each record made, each
// file renamed, each record removed, so that a test can stop a commit there
// as a kill would. Null (the program's own setting) calls nothing.
constexpr int CommitSteps(int files) {
    return 3 * files;
}
using CommitStepHook = void (*)(int step);
void SetCommitStepHook(CommitStepHook hook);

} // namespace tintory
