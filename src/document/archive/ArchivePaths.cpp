/*
 * Decides whether a text with a colon means an archive entry or a plain file, and compares two
 * such texts. MeaningOfPath does the deciding, and the functions after it work from its result
 * instead of looking for the colon themselves. Nothing is kept between calls: the disk is asked
 * again each time, so the same text can change its meaning when an archive is made, replaced or
 * removed.
 */
#include "document/archive/ArchivePaths.h"

#include "document/archive/EntryNames.h"
#include "document/archive/GobArchive.h"
#include "document/storage/FileIdentity.h"

#include <QDir>
#include <QFileInfo>

namespace tintory {

QString PathMeaning::problem() const {
    switch (kind) {
    case Kind::MissingArchive:
        return QString("the archive \"%1\" does not exist").arg(archive);
    case Kind::NotAnArchive:
        return QString("\"%1\" is not a GOB archive").arg(archive);
    case Kind::BadEntryName:
        return QString("\"%1\" is no name an entry of the archive \"%2\" can have: %3")
            .arg(ShownEntryName(entry), archive, EntryNameProblem(entry));
    default:
        return {};
    }
}

PathMeaning MeaningOfPath(const QString& text) {
    const int colon = int(text.lastIndexOf(':'));
    // A colon at index 0 would leave the archive without a name, so ":TEXT.MSG" is a plain file,
    // just as a text without a colon (-1) is.
    if (colon <= 0)
        return {};
    const QString entry = text.mid(colon + 1);
    if (entry.contains('/') || entry.contains(QDir::separator()))
        return {};
    const QString archive = text.left(colon);
    // The signature is asked before the extension, so an archive called "DATA.BIN" has entries
    // too. The extension only matters below, for an X that is no archive.
    if (IsGobArchive(archive)) {
        const bool plain = EntryNameProblem(entry).isEmpty();
        return {plain ? PathMeaning::Kind::ArchiveEntry : PathMeaning::Kind::BadEntryName, archive,
                entry};
    }
    if (!archive.endsWith(".GOB", Qt::CaseInsensitive))
        return {};
    // A link that leads nowhere is no archive either.
    return {QFileInfo::exists(archive) ? PathMeaning::Kind::NotAnArchive
                                       : PathMeaning::Kind::MissingArchive,
            archive, entry};
}

std::optional<ArchiveEntryPath> SplitArchiveEntryPath(const QString& text) {
    const PathMeaning meaning = MeaningOfPath(text);
    if (meaning.kind != PathMeaning::Kind::ArchiveEntry)
        return std::nullopt;
    return ArchiveEntryPath{meaning.archive, meaning.entry};
}

QString NameWithoutFolder(const QString& text) {
    if (const auto entry = SplitArchiveEntryPath(text))
        return entry->entry;
    return QFileInfo(text).fileName();
}

bool NamesMeet(const QString& first, const QString& second) {
    const PathMeaning a = MeaningOfPath(first);
    const PathMeaning b = MeaningOfPath(second);
    if (a.namesEntry() && b.namesEntry())
        return FilesMeet(a.archive, b.archive) &&
               a.entry.compare(b.entry, Qt::CaseInsensitive) == 0;
    // At most one side names an entry here, and it stands for its whole archive. A BadEntryName is
    // not split: its full text is compared as a file name.
    return FilesMeet(a.namesEntry() ? a.archive : first, b.namesEntry() ? b.archive : second);
}

bool InOneArchive(const QString& first, const QString& second) {
    const PathMeaning a = MeaningOfPath(first);
    const PathMeaning b = MeaningOfPath(second);
    return a.namesEntry() && b.namesEntry() && FilesMeet(a.archive, b.archive);
}

} // namespace tintory
