/*
 * Reads, checks and builds the directory of an archive, and opens archives on disk.
 * ParseGobDirectory gets its bytes through a callback, so one set of checks serves both bytes in
 * memory and an open file. OpenGobArchive::Open runs it over a descriptor that the object then
 * keeps, and entryBytes reads through that descriptor by the checked offsets. The building
 * functions share one layout, header, contents, directory without gaps, and check nothing
 * themselves: GobLayoutProblem has to pass before their bytes are used.
 */
#include "document/archive/GobDirectory.h"

#include "document/archive/EntryNames.h"
#include "document/storage/DescriptorIo.h"
#include "document/storage/FileBytes.h"
#include "document/storage/PreparedFile.h"
#include "document/storage/SystemFiles.h"

#include <QFileInfo>
#include <QtEndian>
#include <algorithm>

namespace tintory {

namespace {

const QByteArray kMagic("GOB\n", 4);
constexpr int kHeaderSize = 8;     // magic, directory offset
constexpr int kNameFieldSize = 13; // 12 characters and the NUL
constexpr int kDirectoryEntrySize = 4 + 4 + kNameFieldSize;

// Four bytes must lie at `at`; nothing is checked here. Callers widen the result to 64 bits, so
// later sums and products of it do not wrap.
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
    // Subtracting from `size` avoids the overflow that start + length could have. In a file of 100
    // bytes, start 90 with length 10 fits and length 11 does not; an empty range at 100 fits.
    return start >= 0 && length >= 0 && start <= size && length <= size - start;
}

} // namespace

bool IsGobArchive(const QString& path) {
    QString error;
    // The reason for a failed read is dropped: whatever cannot be read counts as no archive.
    const auto start = ReadOrdinaryFilePrefix(path, kMagic.size(), kMagic.size(), error);
    return start && *start == kMagic;
}

bool HasGobMagic(const QByteArray& bytes) {
    return bytes.startsWith(kMagic);
}

std::optional<GobDirectory> ParseGobDirectory(qint64 size, const GobBytesAt& bytesAt,
                                              QString& reason) {
    // A file under 8 bytes yields an empty array, not a missing one, so it goes on to the
    // signature check and is refused there with a reason. A missing header means that bytesAt
    // failed and has set its own.
    const auto header = size >= kHeaderSize ? bytesAt(0, kHeaderSize, reason) : QByteArray();
    if (!header)
        return std::nullopt;
    if (!header->startsWith(kMagic)) {
        reason = "it is not a GOB archive (no \"GOB\" signature)";
        return std::nullopt;
    }
    const qint64 directory = Word(*header, 4);
    // Only the count word is covered here; how far the entries reach is not known until it is
    // read.
    if (!Within(directory, 4, size)) {
        reason = "its directory lies outside the file";
        return std::nullopt;
    }
    const auto countWord = bytesAt(directory, 4, reason);
    if (!countWord)
        return std::nullopt;
    const qint64 count = Word(*countWord, 0);
    // The count is below 2^32, so the product stays well within 64 bits. Checking it before the
    // read keeps a false count from asking for memory the file could not fill: 2 entries need 42
    // bytes after the count.
    if (!Within(directory + 4, count * kDirectoryEntrySize, size)) {
        reason =
            QString("its directory of %1 entries reaches beyond the end of the file").arg(count);
        return std::nullopt;
    }
    const auto fields = bytesAt(directory + 4, count * kDirectoryEntrySize, reason);
    if (!fields)
        return std::nullopt;
    GobDirectory result;
    qint64 claimed = 0;
    for (qint64 i = 0; i < count; ++i) {
        const qint64 at = i * kDirectoryEntrySize;
        const qint64 offset = Word(*fields, at);
        const qint64 length = Word(*fields, at + 4);
        const QByteArray field = fields->mid(at + 8, kNameFieldSize);
        // The first NUL ends the name. What follows it stays in `field`, so that a rewrite can put
        // the same 13 bytes back.
        const int end = field.indexOf('\0');
        const QString name = QString::fromLatin1(field.left(end < 0 ? kNameFieldSize : end));
        if (end < 0) {
            reason = QString("the name of entry %1 is not ended within its 13 bytes").arg(i + 1);
            return std::nullopt;
        }
        if (!Within(offset, length, size)) {
            reason = QString("entry \"%1\" lies outside the file").arg(ShownEntryName(name));
            return std::nullopt;
        }
        // Entries that overlap could claim the same bytes again and again and
        // make a small file ask for any amount of memory.
        claimed += length;
        // In a file of 100 bytes, two entries of 60 can each lie within it, yet the second brings
        // the sum to 120 and is refused.
        if (claimed > size) {
            reason = "its entries claim more bytes than the file holds";
            return std::nullopt;
        }
        result.entries.append({name, offset, length, field});
    }
    return result;
}

QByteArray GobHeaderBytes(qint64 directoryOffset) {
    QByteArray bytes = kMagic;
    AppendWord(bytes, quint32(directoryOffset));
    return bytes;
}

QByteArray GobDirectoryBytes(const QList<std::pair<QString, qint64>>& namesAndLengths,
                             const QList<QByteArray>& keptFields) {
    QByteArray bytes;
    bytes.reserve(4 + namesAndLengths.size() * kDirectoryEntrySize);
    AppendWord(bytes, quint32(namesAndLengths.size()));
    // Offsets follow from the lengths alone: entries of 5 and 7 bytes get 8 and 13, and the
    // directory starts at 20. The contents must therefore be written in this same order, with
    // nothing between them.
    qint64 offset = kHeaderSize;
    for (qsizetype i = 0; i < namesAndLengths.size(); ++i) {
        const auto& [name, length] = namesAndLengths[i];
        AppendWord(bytes, quint32(offset));
        AppendWord(bytes, quint32(length));
        const QByteArray kept = i < keptFields.size() ? keptFields[i] : QByteArray();
        // The kept field is used only while its text up to the NUL is the entry's name. A renamed
        // entry fails this and gets a fresh field.
        const bool stillHolds = kept.size() == kNameFieldSize &&
                                QString::fromLatin1(kept.left(kept.indexOf('\0'))) == name;
        QByteArray field = stillHolds ? kept : name.toLatin1();
        // Fills a shorter name up with NULs. A name of 13 characters or more would end up without
        // its NUL, which GobLayoutProblem rules out.
        field.resize(kNameFieldSize, '\0');
        bytes.append(field);
        offset += length;
    }
    return bytes;
}

qint64 GobArchiveSize(const QList<std::pair<QString, qint64>>& namesAndLengths) {
    // The header and the count are there even without entries, so an empty archive has 12 bytes.
    qint64 size = kHeaderSize + 4;
    for (const auto& entry : namesAndLengths)
        size += entry.second + kDirectoryEntrySize;
    return size;
}

QString GobLayoutProblem(const QList<std::pair<QString, qint64>>& namesAndLengths) {
    for (const auto& entry : namesAndLengths)
        if (const QString problem = UnstorableEntry(entry.first); !problem.isEmpty())
            return problem;
    // This limit lies far below 2^32, so once it holds, the casts to quint32 above lose nothing.
    if (GobArchiveSize(namesAndLengths) > kLargestGobFile)
        return "it would be larger than an archive can be";
    return {};
}

std::unique_ptr<OpenGobArchive> OpenGobArchive::Open(const QString& path, QString& error) {
    const int descriptor = OpenOrdinaryFileForReading(path, error);
    if (descriptor < 0)
        return nullptr;
    // A rewrite of the archive killed midway left a copy as large as the
    // archive beside it: the next read takes it away, not only the next save.
    RemovePreparedFilesOfEndedWriters(QFileInfo(path).canonicalFilePath());
    // From here the object owns the descriptor, and every early return below closes it through the
    // destructor.
    std::unique_ptr<OpenGobArchive> archive(new OpenGobArchive(path, descriptor));
    const qint64 fileSize = DescriptorFileSize(descriptor);
    if (fileSize < 0) {
        error = QString("Cannot read \"%1\": %2.").arg(path, SystemReason(errno));
        return nullptr;
    }
    // The directory is checked against this capped size, so in a larger file an entry reaching
    // past the first 1 GB is refused as lying outside.
    const qint64 size = std::min<qint64>(fileSize, kLargestGobFile);
    const GobBytesAt bytesAt = [descriptor](qint64 at, qint64 length,
                                            QString& reason) -> std::optional<QByteArray> {
        int readError = 0;
        // The range was checked, but the file may have shrunk since its size was taken. A short
        // read with no error number is that case.
        QByteArray bytes = ReadAt(descriptor, at, length, readError);
        if (bytes.size() == length)
            return bytes;
        reason =
            readError ? SystemReason(readError) : QString("it was cut short while it was read");
        return std::nullopt;
    };
    QString reason;
    std::optional<GobDirectory> directory = ParseGobDirectory(size, bytesAt, reason);
    if (!directory) {
        error = QString("Cannot read the archive \"%1\": %2.").arg(path, reason);
        return nullptr;
    }
    archive->directory_ = std::move(*directory);
    return archive;
}

OpenGobArchive::~OpenGobArchive() {
    CloseDescriptor(descriptor_);
}

std::optional<QByteArray> OpenGobArchive::entryBytes(int index, qint64 limit,
                                                     QString& reason) const {
    // `index` is not checked: it must come from this directory, and the -1 of a failed find() must
    // not get here.
    const GobPlace& place = directory_.entries[index];
    const qint64 length = std::min(place.length, limit);
    int readError = 0;
    QByteArray bytes = ReadAt(descriptor_, place.offset, length, readError);
    // Compared with the limited length, not the entry's own: 100 bytes of an entry of 500 are a
    // success when the limit is 100.
    if (bytes.size() < length) {
        reason = CutShortEntry(place.name, readError);
        return std::nullopt;
    }
    return bytes;
}

QString CutShortEntry(const QString& name, int error) {
    if (error)
        return SystemReason(error);
    return QString("the archive was cut short while it was read: it ends within its entry \"%1\"")
        .arg(ShownEntryName(name));
}

} // namespace tintory
