#include "document/formats/SettingsFile.h"
#include "document/archive/NamedFiles.h"

#include "document/formats/Windows1252.h"
#include "document/model/DocumentState.h"

#include <QDir>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <climits>

namespace tintory {

namespace {

// The real file holds a few hundred bytes; whatever lies beyond this is not
// read, so a huge or endless file costs nothing.
constexpr qint64 kLargestSettingsFile = 64 * 1024;

// A longer path cannot name a file; cut, it keeps a menu entry of sane size.
QString CutToPathLimit(const QString& path) {
    return path.left(PATH_MAX);
}

// Whether the bytes are UTF-8 throughout. A file cut at the read limit may
// end inside a character; that part does not count against it.
bool IsUtf8(const QByteArray& bytes, bool cut) {
    QStringDecoder decoder(QStringDecoder::Utf8,
                           cut ? QStringDecoder::Flag::Default : QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(bytes); // decodes only once made a QString
    return !decoder.hasError();
}

// Whether the reader takes a file of these bytes for UTF-8: it looks at no
// more than the bytes it reads.
bool ReadsAsUtf8(const QByteArray& fileBytes) {
    const QByteArray read = fileBytes.left(kLargestSettingsFile);
    return IsUtf8(read, read.size() == kLargestSettingsFile);
}

QString Decode(const QByteArray& bytes, TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? QString::fromUtf8(bytes) : DecodeWindows1252(bytes);
}

std::optional<QByteArray> Encode(const QString& text, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8)
        return text.toUtf8();
    return EncodeWindows1252(text);
}

// The first line end of the file, else CR LF.
QByteArray FirstLineEnd(const QByteArray& bytes) {
    const auto at =
        std::find_if(bytes.begin(), bytes.end(), [](char c) { return c == '\r' || c == '\n'; });
    if (at == bytes.end())
        return "\r\n";
    if (*at == '\n')
        return "\n";
    return at + 1 != bytes.end() && at[1] == '\n' ? "\r\n" : "\r";
}

// A signed 16-bit number: leading and trailing blanks (and a byte order mark
// at the very start) skipped. Nothing when there is no number or it does not fit.
std::optional<int16_t> NumberOf(const SettingsPiece& piece) {
    QString field = piece.text;
    if (field.startsWith(QChar(0xFEFF)))
        field.remove(0, 1);
    bool ok = false;
    const int value = field.trimmed().toInt(&ok);
    if (!ok || value < INT16_MIN || value > INT16_MAX)
        return std::nullopt;
    return int16_t(value);
}

// Reads the file one field or one whole line at a time, keeping the bytes of
// each. Commas and line ends are single bytes in both encodings, so the file
// is cut into pieces before any piece is decoded.
class SettingsReader {
public:
    SettingsReader(QByteArray bytes, TextEncoding encoding)
        : bytes_(std::move(bytes)), encoding_(encoding) {}

    // A numeric field ends at a comma or at the line end, consumed with it.
    std::optional<SettingsPiece> field() { return next(true); }
    // A whole line ends at the line end only: commas belong to it.
    std::optional<SettingsPiece> wholeLine() { return next(false); }

private:
    std::optional<SettingsPiece> next(bool commaEnds) {
        if (position_ >= bytes_.size())
            return std::nullopt;
        qsizetype end = position_;
        while (end < bytes_.size() && !isLineEnd(end) && !(commaEnds && bytes_[end] == ','))
            ++end;
        SettingsPiece piece;
        piece.bytes = bytes_.mid(position_, end - position_);
        piece.text = Decode(piece.bytes, encoding_);
        position_ = end;
        if (commaEnds && position_ < bytes_.size() && bytes_[position_] == ',') {
            piece.end = ",";
            ++position_;
            return piece;
        }
        const qsizetype lineEndStart = position_;
        if (position_ < bytes_.size() && bytes_[position_] == '\r')
            ++position_;
        if (position_ < bytes_.size() && bytes_[position_] == '\n')
            ++position_;
        piece.end = bytes_.mid(lineEndStart, position_ - lineEndStart);
        return piece;
    }

    bool isLineEnd(qsizetype at) const { return bytes_[at] == '\r' || bytes_[at] == '\n'; }

    QByteArray bytes_;
    TextEncoding encoding_;
    qsizetype position_ = 0;
};

// The file of the state's flag and of `paths` in `encoding`, keeping what
// the layout it was read with allows.
ComposedSettings ComposeInEncoding(const GlobalModule& state, const QStringList& paths,
                                   TextEncoding encoding) {
    const SettingsFileLayout& before = state.SettingsLayout;
    const bool sameEncoding = encoding == before.encoding;

    ComposedSettings composed;
    composed.layout.encoding = encoding;
    composed.layout.lineEnd = before.lineEnd;
    // Writes `text`; the bytes of `kept` when it holds the same text in the
    // same encoding, and its end (a comma stays a comma) whenever it is there.
    const auto put = [&](const SettingsPiece* kept, const QString& text) {
        SettingsPiece piece;
        piece.text = text;
        piece.bytes =
            kept && sameEncoding && kept->text == text ? kept->bytes : *Encode(text, encoding);
        piece.end = kept && !kept->end.isEmpty() ? kept->end : before.lineEnd;
        // After a line ended by a lone CR, an empty line ended by LF would read
        // as that CR's LF, and every line after it would move up one.
        if (piece.bytes.isEmpty() && piece.end == "\n" && composed.bytes.endsWith('\r'))
            piece.end = "\r";
        composed.bytes += piece.bytes + piece.end;
        return piece;
    };

    const SettingsPiece* flag = before.flag ? &*before.flag : nullptr;
    composed.layout.flag = put(flag, flag ? flag->text : QString::number(state.ShowIndexNumbers));
    const SettingsPiece* count = before.count ? &*before.count : nullptr;
    const bool sameCount = count && NumberOf(*count) == state.RecentCount;
    composed.layout.count =
        put(count, sameCount ? count->text : QString::number(state.RecentCount));
    for (qsizetype i = 0; i < paths.size(); ++i) {
        // The line in the same place when it still holds the path, so that it
        // keeps its own line end; else the first line that held the path.
        const auto holdsPath = [&](const SettingsPiece& line) { return line.text == paths[i]; };
        auto kept = before.paths.begin() + std::min(i, before.paths.size());
        if (kept == before.paths.end() || !holdsPath(*kept))
            kept = std::find_if(before.paths.begin(), before.paths.end(), holdsPath);
        composed.layout.paths.append(put(kept != before.paths.end() ? &*kept : nullptr, paths[i]));
    }
    return composed;
}

} // namespace

QString SettingsFileName() {
    return "Tintory.DAT";
}

void ReadSettingsFile(GlobalModule& state) {
    const QString name = SettingsFileName();
    if (!FileIsPresent(name, ".DAT"))
        return;
    QString error; // the settings file is optional: a failed read keeps the settings
    const auto bytes = ReadOrdinaryFilePrefix(name, 0, kLargestSettingsFile, error);
    SettingsFileLayout layout; // what an earlier read found is forgotten
    if (!bytes) {
        layout.unreadable = true;
        state.SettingsLayout = layout;
        return;
    }
    layout.encoding = ReadsAsUtf8(*bytes) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
    layout.lineEnd = FirstLineEnd(*bytes);
    SettingsReader reader(*bytes, layout.encoding);

    layout.flag = reader.field();
    if (layout.flag) {
        if (auto flag = NumberOf(*layout.flag))
            state.ShowIndexNumbers = *flag;
    }
    layout.count = reader.field();
    if (layout.count) {
        if (auto count = NumberOf(*layout.count))
            state.RecentCount = *count;
    }
    for (int i = 1; i <= state.RecentCount && i <= kRecentPairCount; ++i) {
        if (auto palette = reader.wholeLine()) {
            state.RecentPalettes[i] = CutToPathLimit(palette->text);
            layout.paths.append(*palette);
        }
        if (auto colorMap = reader.wholeLine()) {
            state.RecentColorMaps[i] = CutToPathLimit(colorMap->text);
            layout.paths.append(*colorMap);
        }
    }
    state.SettingsLayout = std::move(layout);
}

ComposedSettings ComposeSettingsFile(const GlobalModule& state) {
    QStringList paths;
    for (int i = 1; i <= std::min<int>(state.RecentCount, kRecentPairCount); ++i)
        paths << state.RecentPalettes[i] << state.RecentColorMaps[i];

    // A Windows-1252 file stays one unless a path needs a character it lacks;
    // then the whole file is written as UTF-8, the one encoding that holds
    // every path, and read as such from then on.
    TextEncoding encoding = state.SettingsLayout.encoding;
    if (encoding == TextEncoding::Windows1252 &&
        std::any_of(paths.begin(), paths.end(),
                    [](const QString& path) { return !EncodeWindows1252(path); }))
        encoding = TextEncoding::Utf8;
    ComposedSettings composed = ComposeInEncoding(state, paths, encoding);
    // Without the lines that made it no UTF-8, a Windows-1252 file may be
    // UTF-8 throughout and would be read as such, its paths other paths then:
    // it is written as UTF-8 as a whole instead.
    if (encoding == TextEncoding::Windows1252 && ReadsAsUtf8(composed.bytes))
        composed = ComposeInEncoding(state, paths, TextEncoding::Utf8);
    return composed;
}

FileError WriteSettingsFile(GlobalModule& state) {
    const QString path = QDir::current().absoluteFilePath(SettingsFileName());
    if (state.SettingsLayout.unreadable)
        return QString("Cannot write \"%1\": it could not be read, and writing it would lose "
                       "what it holds.")
            .arg(path);
    ComposedSettings composed = ComposeSettingsFile(state);
    if (FileError error = WriteWholeFile(path, composed.bytes))
        return error;
    state.SettingsLayout = std::move(composed.layout);
    return std::nullopt;
}

} // namespace tintory
