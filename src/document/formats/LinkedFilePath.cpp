/*
 * Finds the partner of a palette or colour map by swapping the last three characters of its path,
 * falling back on a folder search that ignores the case of the extension. PairOfFiles uses this to
 * fill in whichever half a set of paths lacks.
 */
#include "document/formats/LinkedFilePath.h"

#include <QDir>
#include <QFileInfo>

namespace tintory {

namespace {

constexpr int kExtensionLength = 3;

} // namespace

QString LinkedFilePath(const QString& path, const QString& extension) {
    // The stem keeps the dot: "E1.PAL" gives "E1.". A path shorter than three characters gives an
    // empty stem.
    const QString stem = path.left(std::max<qsizetype>(0, path.size() - kExtensionLength));
    const QString linked = stem + extension;
    const QFileInfo linkedInfo(linked);
    if (linkedInfo.exists())
        return linked;
    const QString linkedName = linkedInfo.fileName();
    if (linkedName.size() < kExtensionLength)
        return linked;
    const QString nameStem = linkedName.left(linkedName.size() - kExtensionLength);
    QDir folder = linkedInfo.dir();
    folder.setFilter(QDir::Files);
    folder.setSorting(QDir::Name);
    for (const QString& name : folder.entryList()) {
        // Equal length makes the stem and the extension cover the whole name. The stem must match
        // in case; only the extension may differ.
        if (name.size() == linkedName.size() && name.startsWith(nameStem) &&
            name.endsWith(extension, Qt::CaseInsensitive))
            return stem + name.right(kExtensionLength);
    }
    return linked;
}

std::optional<FilePair> PairOfFiles(const QStringList& paths) {
    const auto firstOfKind = [&](const char* extension) -> QString {
        for (const QString& path : paths)
            if (path.endsWith(extension, Qt::CaseInsensitive))
                return path;
        return {};
    };
    FilePair pair{firstOfKind(".PAL"), firstOfKind(".CMP")};
    if (pair.palette.isEmpty() && pair.colorMap.isEmpty())
        return std::nullopt;
    // At most one half is empty here, so the other is there to derive it from.
    if (pair.palette.isEmpty())
        pair.palette = LinkedFilePath(pair.colorMap, "PAL");
    if (pair.colorMap.isEmpty())
        pair.colorMap = LinkedFilePath(pair.palette, "CMP");
    return pair;
}

} // namespace tintory
