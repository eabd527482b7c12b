#include "document/formats/FileIdentity.h"

#include "document/formats/ArchivePaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace tintory {

namespace {

// As many links in a row as the system itself follows.
constexpr int kLongestLinkChain = 40;

// The folder of `path` resolved through links, joined with the name.
QString InResolvedFolder(const QString& path) {
    const QFileInfo info(path);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (folder.isEmpty()) // no such folder: the name leads nowhere real yet
        return QDir::cleanPath(info.absoluteFilePath());
    return QDir(folder).filePath(info.fileName());
}

bool SameFileOnDisk(const QString& first, const QString& second) {
    struct stat a {};
    struct stat b {};
    return ::stat(QFile::encodeName(first).constData(), &a) == 0 &&
           ::stat(QFile::encodeName(second).constData(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

} // namespace

QString WhereNameLeads(const QString& path) {
    QString place = InResolvedFolder(path);
    for (int hop = 0; hop < kLongestLinkChain; ++hop) {
        const QFileInfo info(place);
        if (!info.isSymLink())
            break;
        place = InResolvedFolder(info.symLinkTarget());
    }
    return place;
}

// Whether two plain names lead to one file.
bool FilesMeet(const QString& first, const QString& second) {
    const QString a = WhereNameLeads(first);
    const QString b = WhereNameLeads(second);
    return a == b || SameFileOnDisk(a, b);
}

bool NamesMeet(const QString& first, const QString& second) {
    const PathMeaning a = MeaningOfPath(first);
    const PathMeaning b = MeaningOfPath(second);
    if (a.namesEntry() && b.namesEntry())
        return FilesMeet(a.archive, b.archive) &&
               a.entry.compare(b.entry, Qt::CaseInsensitive) == 0;
    return FilesMeet(a.namesEntry() ? a.archive : first, b.namesEntry() ? b.archive : second);
}

bool InOneArchive(const QString& first, const QString& second) {
    const PathMeaning a = MeaningOfPath(first);
    const PathMeaning b = MeaningOfPath(second);
    return a.namesEntry() && b.namesEntry() && FilesMeet(a.archive, b.archive);
}

} // namespace tintory
