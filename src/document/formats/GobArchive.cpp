/*
 * Turns the bytes of a GOB archive into a list of entries and back. On reading, the signature, the
 * directory and then each entry are checked against the file's size before the entry's bytes are
 * taken. On writing, GobArchiveProblem has to pass first, because GobArchiveBytes lays out the
 * header, the entries and the directory without checking names or sizes itself. WriteGobArchive
 * keeps that order.
 */
#include "document/formats/GobArchive.h"

#include <QtEndian>

namespace tintory {

namespace {

const QByteArray kMagic("GOB\n", 4);
constexpr int kHeaderSize = 8;     // magic, directory offset
constexpr int kNameFieldSize = 13; // 12 characters and the NUL
constexpr int kDirectoryEntrySize = 4 + 4 + kNameFieldSize;

// Does no bounds check: the caller must know that four bytes lie at `at`.
quint32 Word(const QByteArray& bytes, qint64 at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

void AppendWord(QByteArray& bytes, quint32 value) {
    char word[4];
    qToLittleEndian(value, word);
    bytes.append(word, 4);
}

// Whether [start, start + length) lies within a file of `size` bytes.
bool Within(qint64 start, qint64 length, qint64 size) {
    // Nothing is added up, so no sum can overflow, and `start <= size` keeps the subtraction from
    // going negative. With size 100 and start 96, length 4 fits and 5 does not.
    return start >= 0 && length >= 0 && start <= size && length <= size - start;
}

QString NameProblem(const QString& name) {
    if (name.isEmpty())
        return "an entry has no name";
    // A character outside Latin-1 does not survive the way there and back, so the two texts
    // differ.
    if (QString::fromLatin1(name.toLatin1()) != name)
        return QString("the name \"%1\" holds characters an entry name cannot").arg(name);
    // Latin-1 takes one byte per character, so the length of the text is also its length in the
    // field.
    if (name.size() > kLongestGobName)
        return QString("the name \"%1\" is longer than the %2 characters an entry name can hold")
            .arg(name)
            .arg(kLongestGobName);
    return {};
}

} // namespace

// When several entries share a name, the first one is found, and put() replaces only that one.
int GobArchive::find(const QString& name) const {
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void GobArchive::put(const GobEntry& entry) {
    const int at = find(entry.name);
    if (at >= 0)
        entries[at].bytes = entry.bytes; // the entry keeps its place and its name
    else
        entries.append(entry);
}

std::optional<GobArchive> ParseGobArchive(const QByteArray& bytes, QString& reason) {
    const qint64 size = bytes.size();
    // The size test comes first so that the directory offset at byte 4 can be read.
    if (size < kHeaderSize || !bytes.startsWith(kMagic)) {
        reason = "it is not a GOB archive (no \"GOB\" signature)";
        return std::nullopt;
    }
    // Kept in 64 bits, so that adding to a 32-bit offset from the file cannot wrap around.
    const qint64 directory = Word(bytes, 4);
    if (!Within(directory, 4, size)) {
        reason = "its directory lies outside the file";
        return std::nullopt;
    }
    const qint64 count = Word(bytes, directory);
    // This bounds the count by the file's real size before the loop, so every directory read in
    // the loop stays inside the bytes.
    if (!Within(directory + 4, count * kDirectoryEntrySize, size)) {
        reason =
            QString("its directory of %1 entries reaches beyond the end of the file").arg(count);
        return std::nullopt;
    }
    GobArchive archive;
    qint64 claimed = 0;
    for (qint64 i = 0; i < count; ++i) {
        const qint64 at = directory + 4 + i * kDirectoryEntrySize;
        const qint64 offset = Word(bytes, at);
        const qint64 length = Word(bytes, at + 4);
        const QByteArray field = bytes.mid(at + 8, kNameFieldSize);
        // Whatever follows the first NUL in the field is ignored.
        const int end = field.indexOf('\0');
        const QString name = QString::fromLatin1(field.left(end < 0 ? kNameFieldSize : end));
        if (end < 0) {
            reason = QString("the name of entry %1 is not ended within its 13 bytes").arg(i + 1);
            return std::nullopt;
        }
        // An empty entry may start exactly at the end of the file.
        if (!Within(offset, length, size)) {
            reason = QString("entry \"%1\" lies outside the file").arg(name);
            return std::nullopt;
        }
        // Entries that overlap could claim the same bytes again and again and
        // make a small file ask for any amount of memory.
        claimed += length;
        // In a file of 100 bytes, two entries of 60 each lie inside it but claim 120, so the
        // second is refused.
        if (claimed > size) {
            reason = "its entries claim more bytes than the file holds";
            return std::nullopt;
        }
        archive.entries.append({name, bytes.mid(offset, length)});
    }
    return archive;
}

GobRead ReadGobArchive(const QString& path) {
    GobRead result;
    const auto bytes = ReadOrdinaryFilePrefix(path, 0, kLargestGobFile, result.error);
    if (!bytes)
        return result;
    QString reason;
    result.archive = ParseGobArchive(*bytes, reason);
    if (!result.archive)
        result.error = QString("Cannot read the archive \"%1\": %2.").arg(path, reason);
    return result;
}

// Entries of 10 and 20 bytes start at 8 and 18, the directory starts at 38, and the file takes 38
// + 4 + 2 * 21 = 84 bytes.
QByteArray GobArchiveBytes(const GobArchive& archive) {
    QByteArray bytes = kMagic;
    AppendWord(bytes, 0); // the directory's offset, known once the entries are in
    for (const GobEntry& entry : archive.entries)
        bytes.append(entry.bytes);
    const quint32 directory = quint32(bytes.size());
    qToLittleEndian(directory, bytes.data() + 4);
    AppendWord(bytes, quint32(archive.entries.size()));
    // The offsets are counted up again, so this loop must visit the entries in the order in which
    // their bytes were appended.
    quint32 offset = kHeaderSize;
    for (const GobEntry& entry : archive.entries) {
        AppendWord(bytes, offset);
        AppendWord(bytes, quint32(entry.bytes.size()));
        QByteArray field = entry.name.toLatin1();
        // Pads a short name with NULs. A name of 13 characters or more would lose its ending NUL
        // here, which NameProblem prevents.
        field.resize(kNameFieldSize, '\0');
        bytes.append(field);
        offset += quint32(entry.bytes.size());
    }
    return bytes;
}

QString GobArchiveProblem(const GobArchive& archive) {
    // Adds up the same parts that GobArchiveBytes writes, the 4 being the directory's count. The
    // limit below also keeps the offsets within 32 bits.
    qint64 size = kHeaderSize + 4;
    for (const GobEntry& entry : archive.entries) {
        if (const QString problem = NameProblem(entry.name); !problem.isEmpty())
            return problem;
        size += entry.bytes.size() + kDirectoryEntrySize;
    }
    if (size > kLargestGobFile)
        return "it would be larger than an archive can be";
    return {};
}

FileError WriteGobArchive(const QString& path, const GobArchive& archive) {
    if (const QString problem = GobArchiveProblem(archive); !problem.isEmpty())
        return QString("Cannot write the archive \"%1\": %2.").arg(path, problem);
    return WriteWholeFile(path, GobArchiveBytes(archive));
}

bool IsGobArchive(const QString& path) {
    QString error;
    const auto start = ReadOrdinaryFilePrefix(path, kMagic.size(), kMagic.size(), error);
    // A file that cannot be read counts as no archive, and the read's message is dropped.
    return start && *start == kMagic;
}

bool HasGobMagic(const QByteArray& bytes) {
    return bytes.startsWith(kMagic);
}

std::optional<ArchiveEntryPath> SplitArchiveEntryPath(const QString& text) {
    // The last colon splits, so a path may hold colons itself: "C:/x.gob:WALL.BM" gives "C:/x.gob"
    // and "WALL.BM".
    const int colon = int(text.lastIndexOf(':'));
    if (colon <= 0 || colon == text.size() - 1)
        return std::nullopt;
    // This looks at the disk, so the same text can split or not depending on which files exist.
    const QString archive = text.left(colon);
    if (!IsGobArchive(archive))
        return std::nullopt;
    return ArchiveEntryPath{archive, text.mid(colon + 1)};
}

} // namespace tintory
