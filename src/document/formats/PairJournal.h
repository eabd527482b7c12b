#pragma once
// A pair's two files put in place as one. Both new files are prepared and
// synced first; then a record of the commit, ".NAME.tintory-pair", is put
// beside each of the two files (written whole, synced); then the two renames
// follow one another with nothing between; then the records go. A program
// killed on the way leaves the records, and the next read or write of either
// file settles the pair from them:
//   - both new files still waiting and both records there: the commit had
//     begun, and is finished (both renamed);
//   - one new file renamed, the other still waiting: the rest is finished;
//   - both new files waiting but a record missing: the commit had not begun,
//     and is undone (the new files removed, the old pair kept).
// Each settling is told in one line (TakePairCommitNotices).

#include "document/formats/PreparedFile.h"

#include <QString>
#include <QStringList>

namespace tintory {

// The record of a commit in progress kept beside `target`.
QString PairJournalPath(const QString& target);

struct PairCommitResult {
    FileReason first;  // the first file was not replaced, nor the second
    FileReason second; // the first file was replaced, the second not
};
// Puts two prepared files in place as one pair, journalled as above.
PairCommitResult CommitPreparedPair(PreparedFile& first, PreparedFile& second);

// Finishes or undoes a commit cut short that involves `target` (a name
// already followed through links). Returns the line that says what was done,
// empty when there was nothing to do; the line is kept for the notices too.
QString SettleInterruptedPairCommit(const QString& target);

// The lines said by settlings since the last call, oldest first.
QStringList TakePairCommitNotices();

// For tests: a function called after each step of a commit with the step's
// number, 1 to kPairCommitSteps, so that a test can stop a commit there as a
// kill would. Null (the program's own setting) calls nothing.
constexpr int kPairCommitSteps = 5;
using PairCommitStepHook = void (*)(int step);
void SetPairCommitStepHook(PairCommitStepHook hook);

} // namespace tintory
