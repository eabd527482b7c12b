#include "windows/parts/FreshFileName.h"

#include "document/formats/DocumentFiles.h"

#include <QFileInfo>

namespace tintory {

namespace {

// A link to nothing counts as taken: writing there would follow it.
bool Taken(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

QString FreshFileName(const QString& folder, const QString& stem, const QString& extension) {
    QString path = JoinPath(folder, stem + "." + extension);
    // A folder holds far fewer names than an int counts, so this ends.
    for (int number = 2; Taken(path); ++number)
        path = JoinPath(folder, QString("%1-%2.%3").arg(stem).arg(number).arg(extension));
    return path;
}

} // namespace tintory
