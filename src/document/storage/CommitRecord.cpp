/*
 * Turns a commit's writer and file names into lines of text and reads them back, accepting only
 * the spelling it would write itself. Parsing checks form alone; CommitRecordNamesProblem then
 * checks that the names fit together, so a reader needs both before acting on a record. The path
 * helpers give the names that both the journal and these checks rely on.
 */
#include "document/storage/CommitRecord.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace tintory {

namespace {

const QByteArray kHeading = "Tintory commit record 2";
const QByteArray kWriter = "writer ";
const QByteArray kCount = "files ";
const QByteArray kTarget = "target ";
const QByteArray kPrepared = "prepared ";

// Slashes and colons stay readable, while a line break becomes %0A, so a name always fills exactly
// one line.
QByteArray Encoded(const QString& name) {
    return name.toUtf8().toPercentEncoding("/:");
}

// The name a line holds after its key, only when written as Encoded writes
// it: one spelling for every name.
std::optional<QString> NameOfLine(const QByteArray& line, const QByteArray& key) {
    if (!line.startsWith(key))
        return std::nullopt;
    const QByteArray encoded = line.mid(key.size());
    const QString name = QString::fromUtf8(QByteArray::fromPercentEncoding(encoded));
    // Encoding the decoded name again must give the same bytes. "%2F" decodes to "/", which is
    // written bare, so it is refused, as are lower-case hex digits and broken UTF-8.
    if (name.isEmpty() || Encoded(name) != encoded)
        return std::nullopt;
    return name;
}

// A whole positive number written plainly, without sign or leading zero.
std::optional<qint64> NumberOfLine(const QByteArray& line, const QByteArray& key) {
    if (!line.startsWith(key))
        return std::nullopt;
    const QByteArray digits = line.mid(key.size());
    bool ok = false;
    const qint64 number = digits.toLongLong(&ok);
    // Printing the number back catches what toLongLong lets through, such as "+5" or "007".
    if (!ok || number <= 0 || QByteArray::number(number) != digits)
        return std::nullopt;
    return number;
}

bool IsBase36(const QString& text) {
    if (text.isEmpty() || text.size() > 13)
        return false;
    for (const QChar c : text)
        if (!(c >= '0' && c <= '9') && !(c >= 'a' && c <= 'z'))
            return false;
    return true;
}

bool IsCleanAbsolute(const QString& path) {
    // The file name test refuses "/", which is absolute and clean but names no file.
    return QDir::isAbsolutePath(path) && QDir::cleanPath(path) == path &&
           !QFileInfo(path).fileName().isEmpty();
}

} // namespace

QString CommitRecordPath(const QString& target) {
    const QFileInfo info(target);
    return QDir(info.path()).filePath("." + info.fileName() + ".tintory-pair");
}

QString PreparedNamePrefix(const QString& target) {
    const QFileInfo info(target);
    return QDir(info.path()).filePath("." + info.fileName() + ".tintory-");
}

// For "/d/a.txt" and writer 42, "/d/.a.txt.tintory-42-k3" passes. A further slash fails the
// base-36 test, so the name cannot lead into another folder.
bool IsPreparedNameOf(const QString& prepared, const QString& target, qint64 writer) {
    const QString start = PreparedNamePrefix(target) + QString::number(writer) + "-";
    return prepared.startsWith(start) && IsBase36(prepared.mid(start.size()));
}

// Members keep their order, since the journal compares records byte for byte.
QByteArray CommitRecordBytes(const CommitRecord& record) {
    QByteArray bytes = kHeading + "\n";
    bytes += kWriter + QByteArray::number(record.writer) + "\n";
    bytes += kCount + QByteArray::number(record.members.size()) + "\n";
    for (const CommitMember& member : record.members) {
        bytes += kTarget + Encoded(member.target) + "\n";
        bytes += kPrepared + Encoded(member.prepared) + "\n";
    }
    return bytes;
}

std::optional<CommitRecord> ParseCommitRecord(const QByteArray& bytes, QString& problem) {
    // Set before any check so that early returns carry a reason; it is cleared only on success,
    // and the journal takes a non-empty problem as a refusal.
    problem = "it is not a record of this program's saves";
    if (bytes.size() > kLargestCommitRecord || !bytes.endsWith('\n'))
        return std::nullopt;
    // The final line break is cut first, or split would add an empty last line and upset the
    // count.
    const QList<QByteArray> lines = bytes.left(bytes.size() - 1).split('\n');
    if (lines.size() < 3 || lines[0] != kHeading)
        return std::nullopt;
    const auto writer = NumberOfLine(lines[1], kWriter);
    const auto count = NumberOfLine(lines[2], kCount);
    if (!writer || !count) {
        problem = "its writer or its count of files is not written as a record writes them";
        return std::nullopt;
    }
    // Two files need 3 + 2 * 2 = 7 lines. The upper bound is tested before the multiplication, so
    // a huge count cannot overflow it.
    if (*count < 2 || *count > kMostCommitMembers || lines.size() != 3 + 2 * *count) {
        problem = "its count of files does not match its lines";
        return std::nullopt;
    }
    CommitRecord record;
    record.writer = *writer;
    for (qint64 i = 0; i < *count; ++i) {
        const auto target = NameOfLine(lines[int(3 + 2 * i)], kTarget);
        const auto prepared = NameOfLine(lines[int(4 + 2 * i)], kPrepared);
        if (!target || !prepared) {
            problem = QString("line %1 or %2 is not a name as a record writes it")
                          .arg(4 + 2 * i)
                          .arg(5 + 2 * i);
            return std::nullopt;
        }
        record.members.append({*target, *prepared});
    }
    problem.clear();
    return record;
}

QString CommitRecordNamesProblem(const CommitRecord& record) {
    QSet<QString> targets;
    for (const CommitMember& member : record.members) {
        if (!IsCleanAbsolute(member.target))
            return "it names a file by other than a whole, plain path";
        // Compared in lower case, so "/d/A" and "/d/a" count as one file on every file system.
        if (targets.contains(member.target.toLower()))
            return "it names a file twice";
        targets.insert(member.target.toLower());
        if (!IsPreparedNameOf(member.prepared, member.target, record.writer))
            return QString("the new content it names for \"%1\" is not one this program "
                           "prepares beside that file")
                .arg(member.target);
    }
    return {};
}

} // namespace tintory
