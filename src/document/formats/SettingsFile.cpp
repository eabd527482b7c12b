#include "document/formats/SettingsFile.h"

#include "document/DocumentState.h"
#include "document/formats/Windows1252.h"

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
    layout.encoding = IsUtf8(*bytes, bytes->size() == kLargestSettingsFile)
                          ? TextEncoding::Utf8
                          : TextEncoding::Windows1252;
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
    const SettingsFileLayout& before = state.SettingsLayout;
    QStringList paths;
    for (int i = 1; i <= std::min<int>(state.RecentCount, kRecentPairCount); ++i)
        paths << state.RecentPalettes[i] << state.RecentColorMaps[i];

    // A Windows-1252 file stays one unless a path needs a character it lacks;
    // then the whole file is written as UTF-8, the one encoding that holds
    // every path, and read as such from then on.
    TextEncoding encoding = before.encoding;
    if (encoding == TextEncoding::Windows1252 &&
        std::any_of(paths.begin(), paths.end(),
                    [](const QString& path) { return !EncodeWindows1252(path); }))
        encoding = TextEncoding::Utf8;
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
        composed.bytes += piece.bytes + piece.end;
        return piece;
    };

    const SettingsPiece* flag = before.flag ? &*before.flag : nullptr;
    composed.layout.flag = put(flag, flag ? flag->text : QString::number(state.ShowIndexNumbers));
    const SettingsPiece* count = before.count ? &*before.count : nullptr;
    const bool sameCount = count && NumberOf(*count) == state.RecentCount;
    composed.layout.count =
        put(count, sameCount ? count->text : QString::number(state.RecentCount));
    for (const QString& path : paths) {
        const auto kept =
            std::find_if(before.paths.begin(), before.paths.end(),
                         [&](const SettingsPiece& line) { return line.text == path; });
        composed.layout.paths.append(put(kept != before.paths.end() ? &*kept : nullptr, path));
    }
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
