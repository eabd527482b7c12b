#include "document/DocumentState.h"

#include "document/formats/FileBytes.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <climits>

namespace tintory {

void ResetDocument(GlobalModule& state) {
    const QString current = QDir::currentPath();
    state.PaletteFolder = current;
    state.ColorMapFolder = current;
    state.PaletteFileName = "Untitled.PAL";
    state.ColorMapFileName = "Untitled.CMP";
    state.Palette = Palette{};
    state.ColorMap = ColorMap{};
    state.ColorMapTail.reset();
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

namespace {

// Reads the settings file as the 8-bit text it is, one numeric field or one
// whole line at a time. A line ends at CR LF, at CR alone or at LF.
class SettingsReader {
public:
    explicit SettingsReader(QString text) : text_(std::move(text)) {}

    // A signed 16-bit number: leading blanks skipped, ended by a comma or the
    // line end (consumed with it). Nothing when there is no such field or the
    // value does not fit; the field is consumed either way.
    std::optional<int16_t> numericField() {
        if (atEnd())
            return std::nullopt;
        int end = position_;
        while (end < text_.size() && text_[end] != ',' && !isLineEnd(end))
            ++end;
        const QString field = text_.mid(position_, end - position_).trimmed();
        position_ = end;
        if (position_ < text_.size() && text_[position_] == ',')
            ++position_;
        else
            skipLineEnd();
        bool ok = false;
        const int value = field.toInt(&ok);
        if (!ok || value < INT16_MIN || value > INT16_MAX)
            return std::nullopt;
        return int16_t(value);
    }

    // Everything up to the end of the line, without the line end; nothing at
    // the end of the file.
    std::optional<QString> wholeLine() {
        if (atEnd())
            return std::nullopt;
        int end = position_;
        while (end < text_.size() && !isLineEnd(end))
            ++end;
        const QString line = text_.mid(position_, end - position_);
        position_ = end;
        skipLineEnd();
        return line;
    }

private:
    bool atEnd() const { return position_ >= text_.size(); }
    bool isLineEnd(int at) const { return text_[at] == '\r' || text_[at] == '\n'; }
    void skipLineEnd() {
        if (position_ < text_.size() && text_[position_] == '\r')
            ++position_;
        if (position_ < text_.size() && text_[position_] == '\n')
            ++position_;
    }

    QString text_;
    int position_ = 0;
};

// The real file holds a few hundred bytes; whatever lies beyond this is not
// read, so a huge or endless file costs nothing.
constexpr qint64 kLargestSettingsFile = 64 * 1024;

// A longer path cannot name a file; cut, it keeps a menu entry of sane size.
QString CutToPathLimit(const QString& path) {
    return path.left(PATH_MAX);
}

} // namespace

void ReadSettingsFile(GlobalModule& state) {
    const QString name = "Tintory.DAT";
    if (!FileIsPresent(name, ".DAT"))
        return;
    QString error; // the settings file is optional: a failed read keeps the settings
    const auto bytes = ReadFilePrefix(name, 0, kLargestSettingsFile, error);
    if (!bytes)
        return;
    QStringDecoder decoder(QStringDecoder::System);
    SettingsReader reader(decoder.decode(*bytes));

    if (auto flag = reader.numericField())
        state.ShowIndexNumbers = *flag;
    if (auto count = reader.numericField())
        state.RecentCount = *count;
    for (int i = 1; i <= state.RecentCount && i <= kRecentPairCount; ++i) {
        if (auto palette = reader.wholeLine())
            state.RecentPalettes[i] = CutToPathLimit(*palette);
        if (auto colorMap = reader.wholeLine())
            state.RecentColorMaps[i] = CutToPathLimit(*colorMap);
    }
}

DigitGlyphTable ToDigitGlyphTable(const std::array<QString, 10>& glyphs) {
    DigitGlyphTable table;
    for (size_t d = 0; d < glyphs.size(); ++d)
        table[d] = glyphs[d].toStdString();
    return table;
}

} // namespace tintory
