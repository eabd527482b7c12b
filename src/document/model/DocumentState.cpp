#include "document/model/DocumentState.h"

#include <QDir>
#include <QFileInfo>

namespace tintory {

void ResetDocument(GlobalModule& state) {
    const QString current = QDir::toNativeSeparators(QDir::currentPath());
    state.PaletteFolder = current;
    state.ColorMapFolder = current;
    state.PaletteFileName = "Untitled.PAL";
    state.ColorMapFileName = "Untitled.CMP";
    state.Palette = Palette{};
    state.ColorMap = ColorMap{};
    state.ColorMapTail.reset();
    state.ArtOrder = {};
}

const std::array<QString, 10>& StandardDigitGlyphs() {
    static const std::array<QString, 10> glyphs = {
        ".XX.X..XX..XX..X.XX.", "..X..XX.X.X...X...X.", ".XX.X..X..X..X..XXXX",
        ".XX.X..X..X.X..X.XX.", "..X..XX.X.X.XXXX..X.", "XXXXX...XXX....XXXX.",
        ".XXXX...XXX.X..X.XX.", "XXXX..X...X..X...X..", ".XX.X..X.XX.X..X.XX.",
        ".XX.X..X.XXX...XXXX.",
    };
    return glyphs;
}

QString StandardVersionText() {
    return "Tintory Version 0.77 beta";
}

bool FileIsPresent(const QString& pattern, const QString& extension) {
    if (pattern.isEmpty() || pattern.contains(QChar(0)))
        return false;
    const QFileInfo patternInfo(pattern);
    if (patternInfo.fileName().isEmpty())
        return false;
    // Only * and ? are wildcards: brackets, which Qt's filters read as sets, are
    // matched as the characters they are ("LEVEL[2].PAL").
    QString nameFilter;
    for (const QChar c : patternInfo.fileName()) {
        if (c == '[')
            nameFilter += "[[]";
        else if (c == ']')
            nameFilter += "[]]";
        else
            nameFilter += c;
    }
    const QDir folder =
        patternInfo.dir(); // relative patterns resolve against the current directory
    if (!folder.exists())
        return false;
    // Ordinary, visible files only, matched case-sensitively as this file system
    // resolves names, in name order; the first match alone decides.
    QDir lookup(folder);
    lookup.setNameFilters(QStringList{nameFilter});
    lookup.setFilter(QDir::Files | QDir::CaseSensitive);
    lookup.setSorting(QDir::Name);
    const QStringList matches = lookup.entryList();
    if (matches.isEmpty())
        return false;
    const QString& first = matches.front();
    return first.size() >= 4 && first.right(4).toUpper() == extension;
}

DigitGlyphTable ToDigitGlyphTable(const std::array<QString, 10>& glyphs) {
    DigitGlyphTable table;
    for (size_t d = 0; d < glyphs.size(); ++d)
        table[d] = glyphs[d].toStdString();
    return table;
}

} // namespace tintory
