/*
 * Plans a new archive as a list of entries and then writes it in one pass. An entry's contents
 * come either from the source archive at a kept offset or from bytes the caller holds, of which
 * only the address is kept. Changes touch the list alone, so both must stay alive until writeTo is
 * done.
 */
#include "document/archive/GobRewrite.h"

#include "document/storage/DescriptorIo.h"
#include "document/storage/SystemFiles.h"

namespace tintory {

GobRewrite::GobRewrite(const OpenGobArchive* source,
                       const QList<std::pair<QString, QByteArray>>& put)
    : source_(source) {
    if (source_)
        for (const GobPlace& place : source_->directory().entries)
            entries_.append({place.name, place.length, place.offset, nullptr, place.nameField});
    // Going through put() makes a name given twice end as one entry with the later bytes. The
    // addresses kept point into the caller's list, so that list must outlive the rewrite.
    for (const auto& [name, bytes] : put)
        this->put(name, bytes);
}

bool GobRewrite::put(const QString& name, const QByteArray& bytes) {
    const int at = find(name);
    if (at < 0) {
        entries_.append({name, bytes.size(), -1, &bytes, {}});
        return false;
    }
    // The entry keeps its place and its name.
    entries_[at].length = bytes.size();
    entries_[at].sourceOffset = -1;
    // writeTo goes by this pointer, so an empty array put in still replaces the old contents. The
    // name field is left as it was, for GobDirectoryBytes to reuse.
    entries_[at].bytes = &bytes;
    return true;
}

QList<std::pair<QString, qint64>> GobRewrite::layout() const {
    QList<std::pair<QString, qint64>> layout;
    layout.reserve(entries_.size());
    for (const Entry& entry : entries_)
        layout.append({entry.name, entry.length});
    return layout;
}

QString GobRewrite::problem() const {
    return GobLayoutProblem(layout());
}

FileReason GobRewrite::writeTo(int descriptor) const {
    const auto names = layout();
    QList<QByteArray> fields;
    for (const Entry& entry : entries_)
        fields.append(entry.nameField);
    // Built first though written last, because the header needs its size to say where it starts.
    const QByteArray directory = GobDirectoryBytes(names, fields);
    if (const int error =
            WriteAllBytes(descriptor, GobHeaderBytes(GobArchiveSize(names) - directory.size())))
        return SystemReason(error);
    for (const Entry& entry : entries_) {
        if (entry.bytes) {
            if (const int error = WriteAllBytes(descriptor, *entry.bytes))
                return SystemReason(error);
            continue;
        }
        const RangeCopy copy =
            CopyRange(source_->descriptor(), entry.sourceOffset, entry.length, descriptor);
        // The offsets are already fixed by now, so a short copy would shift every later entry away
        // from its place.
        if (copy.error || copy.copied < entry.length)
            return CutShortEntry(entry.name, copy.error);
    }
    if (const int error = WriteAllBytes(descriptor, directory))
        return SystemReason(error);
    return std::nullopt;
}

} // namespace tintory
