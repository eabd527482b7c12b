/*
 * Replaces two files as a pair so that an interrupted save can be settled afterwards.
 * CommitPreparedPair writes the same record beside each target, renames the prepared files into
 * place, then removes the records. SettleInterruptedPairCommit starts from a record left beside a
 * target and judges by the prepared files and records that remain whether to undo the save, finish
 * it or just clear up. Its notices collect behind a mutex until TakePairCommitNotices fetches
 * them.
 */
#include "document/formats/PairJournal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

namespace tintory {

namespace {

const QByteArray kJournalHeading = "Tintory pair commit";
constexpr qint64 kLargestJournal = 64 * 1024;

PairCommitStepHook stepHook = nullptr;

QMutex noticesLock;
// Callers hold noticesLock for as long as they use the list.
QStringList& Notices() {
    static QStringList notices;
    return notices;
}

void Stepped(int step) {
    if (stepHook)
        stepHook(step);
}

struct Journal {
    QString firstTarget, firstPrepared, secondTarget, secondPrepared;
};

QByteArray JournalBytes(const Journal& journal) {
    QByteArray bytes = kJournalHeading + "\n";
    for (const QString* line : {&journal.firstTarget, &journal.firstPrepared, &journal.secondTarget,
                                &journal.secondPrepared})
        bytes += line->toUtf8() + "\n";
    return bytes;
}

std::optional<Journal> ReadJournal(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> lines = file.read(kLargestJournal).split('\n');
    // A whole record splits into six parts: the heading, four paths, and the empty rest after the
    // last newline. A record cut short fails this test or the one on its last part.
    if (lines.size() != 6 || lines[0] != kJournalHeading || !lines[5].isEmpty())
        return std::nullopt;
    return Journal{QString::fromUtf8(lines[1]), QString::fromUtf8(lines[2]),
                   QString::fromUtf8(lines[3]), QString::fromUtf8(lines[4])};
}

// Puts the record beside `target`, whole or not at all.
FileReason WriteJournal(const QString& target, const QByteArray& bytes) {
    PreparedFile journal(PairJournalPath(target), target);
    if (FileReason reason = journal.prepare(bytes))
        return reason;
    return journal.commit();
}

QString Names(const Journal& journal) {
    return QString("\"%1\" and \"%2\"").arg(journal.firstTarget, journal.secondTarget);
}

void Say(const QString& line) {
    const QMutexLocker locker(&noticesLock);
    Notices() << line;
}

} // namespace

QString PairJournalPath(const QString& target) {
    const QFileInfo info(target);
    // "maps/E1.PAL" gives "maps/.E1.PAL.tintory-pair", in the target's own folder.
    return QDir(info.path()).filePath("." + info.fileName() + ".tintory-pair");
}

// Both records must be in place before the first rename: settling takes two waiting files with
// both records as a save to finish, and with one record as a save to undo.
PairCommitResult CommitPreparedPair(PreparedFile& first, PreparedFile& second) {
    PairCommitResult result;
    const Journal journal{first.target(), first.preparedPath(), second.target(),
                          second.preparedPath()};
    const QByteArray bytes = JournalBytes(journal);
    const QString firstJournal = PairJournalPath(first.target());
    const QString secondJournal = PairJournalPath(second.target());
    const auto unrecorded = [&] {
        RemoveFile(secondJournal);
        RemoveFile(firstJournal);
    };
    // A set reason means failure. Nothing needs removing here, as no record was put in place.
    if ((result.first = WriteJournal(first.target(), bytes))) {
        result.first = "the save could not be recorded: " + *result.first;
        return result;
    }
    Stepped(1);
    if ((result.first = WriteJournal(second.target(), bytes))) {
        result.first = "the save could not be recorded: " + *result.first;
        unrecorded();
        return result;
    }
    Stepped(2);
    // When this rename fails neither target has changed, so dropping the records leaves the old
    // pair as it was.
    if ((result.first = RenameFile(first.preparedPath(), first.target()))) {
        unrecorded();
        return result;
    }
    first.release();
    Stepped(3);
    // From here the first target is already new. A failure is reported in `second` alone, and the
    // first file is not put back.
    result.second = RenameFile(second.preparedPath(), second.target());
    if (result.second)
        RemoveFile(second.preparedPath()); // told as not written: it cannot finish later
    second.release();
    Stepped(4);
    // The folders are synced before the records go, so that a record does not vanish while the
    // renames it describes could still be lost.
    SyncFolderOf(first.target());
    SyncFolderOf(second.target());
    RemoveFile(secondJournal);
    Stepped(5);
    RemoveFile(firstJournal);
    return result;
}

// Either target of the pair will do, since both records hold all four paths. Returns an empty line
// when there was no record or nothing but records to clear away.
QString SettleInterruptedPairCommit(const QString& target) {
    const QString path = PairJournalPath(target);
    if (!NameIsTaken(path))
        return {};
    const std::optional<Journal> journal = ReadJournal(path);
    // Without its paths the record cannot lead to the other files, so only the record itself is
    // removed.
    if (!journal) {
        RemoveFile(path);
        const QString line =
            QString("\"%1\" held no readable record of a save and was removed.").arg(path);
        Say(line);
        return line;
    }
    const QString firstJournal = PairJournalPath(journal->firstTarget);
    const QString secondJournal = PairJournalPath(journal->secondTarget);
    // A prepared file still under its own name has not been renamed yet. One waiting file means
    // the save stopped between the renames; none means both were done.
    const bool firstWaits = NameIsTaken(journal->firstPrepared);
    const bool secondWaits = NameIsTaken(journal->secondPrepared);
    QString line;
    if (firstWaits && secondWaits && !(NameIsTaken(firstJournal) && NameIsTaken(secondJournal))) {
        // Not begun: the records go first, so that a kill meanwhile cannot
        // leave one new file beside a record that would finish it alone.
        RemoveFile(secondJournal);
        RemoveFile(firstJournal);
        RemoveFile(journal->firstPrepared);
        RemoveFile(journal->secondPrepared);
        line = Names(*journal) +
               ": a save cut short before either file was replaced was undone; both hold the "
               "pair as it was.";
    } else if (firstWaits || secondWaits) {
        FileReason failed;
        if (firstWaits)
            failed = RenameFile(journal->firstPrepared, journal->firstTarget);
        // The second file is moved only if the first did not fail, so that a failure here does not
        // leave the second one new alone.
        if (!failed && secondWaits)
            failed = RenameFile(journal->secondPrepared, journal->secondTarget);
        // The records stay, so a later call can try again; if the first rename worked, that call
        // finds only the second file waiting.
        if (failed) {
            line = Names(*journal) + ": a save cut short could not be finished: " + *failed + ".";
            Say(line);
            return line;
        }
        SyncFolderOf(journal->firstTarget);
        SyncFolderOf(journal->secondTarget);
        RemoveFile(secondJournal);
        RemoveFile(firstJournal);
        line = Names(*journal) + ": a save cut short was finished; both hold the new pair.";
    } else {
        // Both were in place; only the records were left.
        RemoveFile(secondJournal);
        RemoveFile(firstJournal);
        return {};
    }
    Say(line);
    return line;
}

QStringList TakePairCommitNotices() {
    const QMutexLocker locker(&noticesLock);
    QStringList taken;
    // Swapping under the lock empties the shared list as it is taken, so each notice is handed out
    // once.
    taken.swap(Notices());
    return taken;
}

void SetPairCommitStepHook(PairCommitStepHook hook) {
    // Null turns the step calls off again, as Stepped tests the pointer.
    stepHook = hook;
}

} // namespace tintory
