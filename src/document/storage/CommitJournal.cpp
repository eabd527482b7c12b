#include "document/storage/CommitJournal.h"

#include "document/storage/CommitRecord.h"
#include "document/storage/DescriptorIo.h"
#include "document/storage/FileSystemCalls.h"
#include "document/storage/LockWait.h"
#include "document/storage/SystemFiles.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <map>
#include <thread>

namespace tintory {

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds kPoll{20};

CommitStepHook stepHook = nullptr;
thread_local int commitsMet = 0;

QMutex noticesLock;
QStringList& Notices() {
    static QStringList notices;
    return notices;
}
QSet<QString>& Said() {
    static QSet<QString> said;
    return said;
}

void Say(const QString& line) {
    const QMutexLocker locker(&noticesLock);
    Notices() << line;
}

// A record left alone stays, and is met again at every read of its file:
// it is told once a run.
void SayOnce(const QString& line) {
    const QMutexLocker locker(&noticesLock);
    if (Said().contains(line))
        return;
    Said().insert(line);
    Notices() << line;
}

void Stepped(int step) {
    if (stepHook)
        stepHook(step);
}

// An open descriptor, closed (and its lock so released) when it goes.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() { reset(); }
    Descriptor(Descriptor&& other) noexcept : descriptor_(other.descriptor_) {
        other.descriptor_ = -1;
    }
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    int get() const { return descriptor_; }
    void reset() {
        if (descriptor_ >= 0)
            CloseDescriptor(descriptor_);
        descriptor_ = -1;
    }

private:
    int descriptor_ = -1;
};

// A record found on disk, opened without following a link and read whole.
struct FoundRecord {
    enum class State { Absent, Refused, Open } state = State::Absent;
    QString problem; // why it is refused
    Descriptor descriptor;
    QByteArray identity;
    QByteArray bytes;
};

FoundRecord Refused(const QString& problem) {
    FoundRecord found;
    found.state = FoundRecord::State::Refused;
    found.problem = problem;
    return found;
}

// Why a file found where the journal expects one of its own is not taken for
// one: empty when it is an ordinary file of one name that the user owns.
QString NotOurs(const FileFacts& facts) {
    if (facts.isLink)
        return "it is a link";
    if (!facts.isOrdinary)
        return kNotOrdinaryFile;
    if (facts.links != 1)
        return "it has more than one name (a hard link)";
    if (!facts.ownedByUser)
        return "it belongs to another user";
    return {};
}

FoundRecord FindRecord(const QString& path) {
    // A name of no links is one being removed as it is looked at.
    const FileFacts named = FactsOfName(path);
    if (!named.exists || named.links == 0)
        return {};
    // Checked before the open too: a FIFO is never opened at all.
    if (const QString problem = NotOurs(named); !problem.isEmpty())
        return Refused(problem);
    FoundRecord found;
    found.descriptor = Descriptor(OpenWithoutFollowing(path));
    if (found.descriptor.get() < 0)
        return errno == ENOENT ? FoundRecord() : Refused(SystemReason(errno));
    const FileFacts open = FactsOfDescriptor(found.descriptor.get());
    if (open.links == 0) // its writer removed it meanwhile
        return {};
    if (const QString problem = NotOurs(open); !problem.isEmpty())
        return Refused(problem);
    if (open.size > kLargestCommitRecord)
        return Refused("it is larger than any record of a save");
    int error = 0;
    found.bytes = ReadAt(found.descriptor.get(), 0, kLargestCommitRecord + 1, error);
    if (error)
        return Refused(SystemReason(error));
    found.identity = open.identity;
    found.state = FoundRecord::State::Open;
    return found;
}

enum class Locking { Taken, Held, Gone, Failed };

// Takes the lock of an open record without waiting: Held while its writer
// runs, Gone when the name no longer leads to this record (it was removed or
// replaced meanwhile).
Locking LockRecord(const QString& path, const FoundRecord& found) {
    const int error = TryLockFile(found.descriptor.get());
    if (error == EWOULDBLOCK)
        return Locking::Held;
    if (error)
        return Locking::Failed;
    return FactsOfName(path).identity == found.identity ? Locking::Taken : Locking::Gone;
}

QString LeftAlone(const QString& path, const QString& problem) {
    return QString("\"%1\" was left alone and not taken for a record of a save cut short: %2.")
        .arg(path, problem);
}

QString Writer(const QByteArray& bytes) {
    QString problem;
    const auto record = ParseCommitRecord(bytes, problem);
    return record ? QString("process %1").arg(record->writer) : QString("another program");
}

QString StillSaving(const QByteArray& bytes) {
    return QString("%1 is saving it and has not finished within %2 seconds")
        .arg(Writer(bytes), QString::number(ArchiveLockWait().count() / 1000.0));
}

QString Names(const CommitRecord& record) {
    QStringList names;
    for (const CommitMember& member : record.members)
        names << "\"" + member.target + "\"";
    if (names.size() == 2)
        return names.join(" and ");
    return names.join(", ");
}

bool SameName(const QString& a, const QString& b) {
    return a == b ||
           (a.compare(b, Qt::CaseInsensitive) == 0 && FileNameCase(a) == Qt::CaseInsensitive);
}

// A proven record's commit, with the records of its members that lie on disk
// holding the same bytes, each locked by this program.
struct ProvenCommit {
    CommitRecord record;
    std::map<int, FoundRecord> records; // by member
};

// The outcome of looking at the record beside a file: nothing to do, a
// writer that still runs, a refusal said, or a commit to settle.
struct Examined {
    enum class State { Nothing, LeftAlone, Held, Settle } state = State::Nothing;
    QByteArray heldBytes;
    ProvenCommit commit;
};

Examined LeftAloneSaying(const QString& line) {
    SayOnce(line);
    Examined examined;
    examined.state = Examined::State::LeftAlone;
    return examined;
}

Examined HeldBy(const QByteArray& bytes) {
    Examined examined;
    examined.state = Examined::State::Held;
    examined.heldBytes = bytes;
    return examined;
}

Examined ExamineRecord(const QString& target) {
    const QString path = CommitRecordPath(target);
    FoundRecord own = FindRecord(path);
    if (own.state == FoundRecord::State::Absent)
        return {};
    if (own.state == FoundRecord::State::Refused)
        return LeftAloneSaying(LeftAlone(path, own.problem));
    switch (LockRecord(path, own)) {
    case Locking::Held:
        return HeldBy(own.bytes);
    case Locking::Gone:
        return HeldBy({}); // removed or replaced meanwhile: looked at again
    case Locking::Failed:
        return LeftAloneSaying(LeftAlone(path, "it cannot be locked"));
    case Locking::Taken:
        break;
    }
    QString problem;
    const std::optional<CommitRecord> record = ParseCommitRecord(own.bytes, problem);
    if (record && problem.isEmpty())
        problem = CommitRecordNamesProblem(*record);
    if (!problem.isEmpty())
        return LeftAloneSaying(LeftAlone(path, problem));
    int self = -1;
    for (int i = 0; i < record->members.size(); ++i)
        if (SameName(record->members[i].target, target))
            self = i;
    if (self < 0)
        return LeftAloneSaying(LeftAlone(
            path, QString("it does not name \"%1\", the file it lies beside").arg(target)));
    Examined examined;
    examined.state = Examined::State::Settle;
    examined.commit.record = *record;
    for (int i = 0; i < record->members.size(); ++i) {
        if (i == self)
            continue;
        const QString partnerPath = CommitRecordPath(record->members[i].target);
        FoundRecord partner = FindRecord(partnerPath);
        // None: this commit's record is gone from there (it had not been
        // made yet, or had been removed).
        if (partner.state == FoundRecord::State::Absent)
            continue;
        if (partner.state == FoundRecord::State::Refused)
            return LeftAloneSaying(
                LeftAlone(path, QString("the record beside \"%1\" %2")
                                    .arg(record->members[i].target, partner.problem)));
        if (partner.bytes != own.bytes)
            return LeftAloneSaying(
                LeftAlone(path, QString("the record beside \"%1\" does not name it back")
                                    .arg(record->members[i].target)));
        const Locking locking = LockRecord(partnerPath, partner);
        if (locking == Locking::Held)
            return HeldBy(own.bytes);
        if (locking == Locking::Taken)
            examined.commit.records.emplace(i, std::move(partner));
    }
    examined.commit.records.emplace(self, std::move(own));
    for (const auto& [member, found] : examined.commit.records) {
        const QString prepared = record->members[member].prepared;
        const FileFacts facts = FactsOfName(prepared);
        const QString problem = NotOurs(facts);
        if (facts.exists && facts.links != 0 && !problem.isEmpty())
            return LeftAloneSaying(LeftAlone(
                path, QString("the new content it names, \"%1\": %2").arg(prepared, problem)));
    }
    return examined;
}

void SyncFolders(const QStringList& targets) {
    QSet<QString> folders;
    for (const QString& target : targets)
        if (!folders.contains(QFileInfo(target).path())) {
            folders.insert(QFileInfo(target).path());
            SyncFolderOf(target);
        }
}

// Removes the records of a settled commit, those of the other files first:
// the record beside the file being read goes last, so a kill meanwhile leaves
// it to settle the rest again.
void RemoveRecords(ProvenCommit& commit, int last) {
    for (auto& [member, found] : commit.records)
        if (member != last)
            RemoveFile(CommitRecordPath(commit.record.members[member].target));
    if (commit.records.count(last))
        RemoveFile(CommitRecordPath(commit.record.members[last].target));
}

void Settle(ProvenCommit& commit, const QString& target) {
    const CommitRecord& record = commit.record;
    int self = 0;
    QStringList targets;
    for (int i = 0; i < record.members.size(); ++i) {
        targets << record.members[i].target;
        if (SameName(record.members[i].target, target))
            self = i;
    }
    if (int(commit.records.size()) == record.members.size()) {
        // Every record there: the commit had begun, and is finished.
        bool renamed = false;
        for (const CommitMember& member : record.members) {
            if (!NameIsTaken(member.prepared))
                continue;
            if (const QString reason = RenameOver(member.prepared, member.target);
                !reason.isEmpty()) {
                Say(Names(record) + ": a save cut short could not be finished: " + reason + ".");
                return;
            }
            renamed = true;
        }
        SyncFolders(targets);
        RemoveRecords(commit, self);
        if (renamed)
            Say(Names(record) + ": a save cut short was finished; all hold the new content.");
        return;
    }
    // A record missing: the renames had not begun, or had all been done.
    // The records go first, so that a kill meanwhile cannot leave a record
    // that would finish a commit with some of its new files gone.
    RemoveRecords(commit, self);
    bool removed = false;
    for (const auto& [member, found] : commit.records)
        removed = RemoveFile(record.members[member].prepared) == 0 || removed;
    if (removed)
        Say(Names(record) +
            ": a save cut short before any file was replaced was undone; all hold what they held "
            "before.");
}

// Waits for the writer of the record beside `target` and settles what it
// left; `leftAlone` tells that the record there is not one to act on.
FileReason WaitAndSettle(const QString& target, bool& leftAlone) {
    leftAlone = false;
    if (!NameIsTaken(CommitRecordPath(target)))
        return std::nullopt;
    const auto deadline = Clock::now() + ArchiveLockWait();
    for (;;) {
        Examined examined = ExamineRecord(target);
        switch (examined.state) {
        case Examined::State::Nothing:
            return std::nullopt;
        case Examined::State::LeftAlone:
            leftAlone = true;
            return std::nullopt;
        case Examined::State::Settle:
            ++commitsMet;
            Settle(examined.commit, target);
            return std::nullopt;
        case Examined::State::Held:
            ++commitsMet;
            break;
        }
        if (Clock::now() >= deadline)
            return StillSaving(examined.heldBytes);
        std::this_thread::sleep_for(kPoll);
    }
}

// The record of this commit beside `target`, made whole under a name of its
// own, locked, and then given its name only when no other record has it.
FileReason PutRecord(const QString& target, const QByteArray& bytes, Descriptor& held) {
    QString temporary;
    Descriptor descriptor(CreatePreparedFile(target, temporary));
    if (descriptor.get() < 0)
        return SystemReason(errno);
    FileReason reason;
    if (const int error = TryLockFile(descriptor.get()))
        reason = SystemReason(error);
    else if (const int error = WriteAllBytes(descriptor.get(), bytes))
        reason = SystemReason(error);
    else if (ActiveFileSystemCalls().syncFile(descriptor.get()) != 0 && errno != EINVAL)
        reason = SystemReason(errno);
    const auto deadline = Clock::now() + ArchiveLockWait();
    const QString path = CommitRecordPath(target);
    while (!reason) {
        const int error = RenameWithoutReplacing(temporary, path);
        if (error == 0) {
            held = std::move(descriptor);
            return std::nullopt;
        }
        if (error != EEXIST) {
            reason = SystemReason(error);
            break;
        }
        // Another save's record: waited for while its writer runs, settled
        // when it has ended, else in the way.
        bool leftAlone = false;
        if (FileReason waited = WaitAndSettle(target, leftAlone))
            reason = *waited;
        else if (leftAlone || Clock::now() >= deadline)
            reason = QString("the record \"%1\" of another save is in the way").arg(path);
        else
            std::this_thread::sleep_for(kPoll);
    }
    descriptor.reset();
    RemoveFile(temporary);
    return reason;
}

} // namespace

CommitOutcome CommitPreparedFiles(const std::vector<PreparedFile*>& files) {
    CommitRecord record;
    record.writer = CurrentProcessId();
    for (const PreparedFile* file : files)
        record.members.append({file->target(), file->preparedPath()});
    const QByteArray bytes = CommitRecordBytes(record);
    const int count = int(files.size());
    // Records are made in the order of their names, so that two commits
    // sharing files wait for each other and never each for the other.
    std::vector<int> order(files.size());
    for (int i = 0; i < count; ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return CommitRecordPath(files[a]->target()) < CommitRecordPath(files[b]->target());
    });
    std::vector<Descriptor> held(files.size());
    QStringList targets;
    for (const PreparedFile* file : files)
        targets << file->target();
    const auto removeRecords = [&] {
        for (auto at = order.rbegin(); at != order.rend(); ++at)
            if (held[*at].get() >= 0) {
                RemoveFile(CommitRecordPath(files[*at]->target()));
                held[*at].reset();
            }
    };
    int step = 0;
    for (const int i : order) {
        if (FileReason reason = PutRecord(files[i]->target(), bytes, held[i])) {
            removeRecords();
            return {0, "the save could not be recorded: " + *reason};
        }
        Stepped(++step);
    }
    for (int i = 0; i < count; ++i) {
        if (FileReason reason = RenameFile(files[i]->preparedPath(), files[i]->target())) {
            // Told as not written: what is not in place now never will be.
            for (int rest = i; rest < count; ++rest) {
                RemoveFile(files[rest]->preparedPath());
                files[rest]->release();
            }
            SyncFolders(targets);
            removeRecords();
            return {i, reason};
        }
        files[i]->release();
        Stepped(++step);
    }
    SyncFolders(targets);
    for (auto at = order.rbegin(); at != order.rend(); ++at) {
        RemoveFile(CommitRecordPath(files[*at]->target()));
        held[*at].reset();
        Stepped(++step);
    }
    return {count, std::nullopt};
}

FileReason SettleInterruptedCommit(const QString& target) {
    bool leftAlone = false;
    return WaitAndSettle(target, leftAlone);
}

int CommitsMetOnThisThread() {
    return commitsMet;
}

QStringList TakeCommitNotices() {
    const QMutexLocker locker(&noticesLock);
    QStringList taken;
    taken.swap(Notices());
    return taken;
}

void SetCommitStepHook(CommitStepHook hook) {
    stepHook = hook;
}

} // namespace tintory
