#include "document/storage/FileIdentity.h"

#include "document/storage/SystemFiles.h"

#include <QDir>
#include <QFileInfo>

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

bool FilesMeet(const QString& first, const QString& second) {
    const QString a = WhereNameLeads(first);
    const QString b = WhereNameLeads(second);
    if (a.compare(b, Qt::CaseInsensitive) == 0 &&
        (a == b || FileNameCase(a) == Qt::CaseInsensitive))
        return true;
    return SameFileOnDisk(a, b);
}

} // namespace tintory
