#pragma once
// The other file of a pair: the palette and the colour map of one level share
// their stem and differ in the extension, "PAL" and "CMP".

#include <QString>

namespace tintory {

// `path` without its last three characters, followed by `extension` ("CMP" or
// "PAL"); the linked file need not exist. When it does not, but its folder
// holds an ordinary file whose name differs only in the case of those three
// letters (a pair renamed to lower case, as files copied from the game often
// are), the path names that file instead, so the pair links as it lies on disk.
QString LinkedFilePath(const QString& path, const QString& extension);

} // namespace tintory
