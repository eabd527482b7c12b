#pragma once
// The other file of a pair: the palette and the colour map of one level share
// their stem and differ in the extension, "PAL" and "CMP".

#include <QString>
#include <QStringList>
#include <optional>

namespace tintory {

// `path` without its last three characters, followed by `extension` ("CMP" or
// "PAL"); the linked file need not exist. When it does not, but its folder
// holds an ordinary file whose name differs only in the case of those three
// letters (a pair renamed to lower case, as files copied from the game often
// are), the path names that file instead, so the pair links as it lies on disk.
QString LinkedFilePath(const QString& path, const QString& extension);

struct FilePair {
    QString palette;
    QString colorMap;
};

// The pair that a set of files stands for, as files dropped onto the editor:
// the first palette (".PAL" in any case) and the first colour map (".CMP"),
// where one of them is missing the other's linked file (LinkedFilePath).
// Nothing when the set holds neither kind.
std::optional<FilePair> PairOfFiles(const QStringList& paths);

} // namespace tintory
