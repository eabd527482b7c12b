/*
 * Converts palette entries to and from the two clipboard forms and puts pasted entries into a
 * palette. The colour lines pass through 8-bit colours and so may lose precision, while the exact
 * values keep the stored numbers. The two readers differ in strictness: foreign text gives
 * whatever lines can be understood, but one bad line makes the exact form be refused whole. Both
 * readers yield plain entries, which PasteEntries can write at any position.
 */
#include "document/formats/ClipboardEntries.h"

#include "document/formats/DocumentFiles.h"
#include "document/formats/InterchangeColors.h"

#include <QStringList>
#include <algorithm>

namespace tintory {

namespace {

// What a file byte reads as at most.
constexpr int kLargestStoredValue = 4 * 255;

bool IsHexDigit(QChar c) {
    return (c >= '0' && c <= '9') || (c.toLower() >= 'a' && c.toLower() <= 'f');
}

// "#rgb" (the "#" optional) as "#rrggbb", each digit doubled as paint programs
// read the short form; any other text as it is.
QString LongHexColor(const QString& text) {
    // With or without its "#", "f80" comes back as "#ff8800". A six-digit colour or a word such as
    // "red" passes through unchanged, for FileValuesOfHexColor to judge.
    const QString digits = text.startsWith('#') ? text.mid(1) : text;
    if (digits.size() != 3 || !std::all_of(digits.begin(), digits.end(), IsHexDigit))
        return text;
    QString doubled = "#";
    for (const QChar digit : digits)
        doubled += QString(2, digit);
    return doubled;
}

} // namespace

PaletteEntries EntriesOf(const Palette& palette, const ColorRange& range) {
    PaletteEntries entries;
    // The end is included: range.end() is itself the last entry copied.
    for (int e = range.begin(); e <= range.end(); ++e)
        entries.push_back(palette.entries[e]);
    return entries;
}

QString EntriesAsColorLines(const PaletteEntries& entries) {
    QString text;
    for (const PaletteEntry& entry : entries) {
        text += '#';
        // Each channel is padded to two digits, so 4 gives "04"; without the zero the line would
        // not have six digits.
        for (const int16_t channel : entry)
            text += QString("%1").arg(EightBitChannel(PaletteFileByte(channel)), 2, 16, QChar('0'));
        text += '\n';
    }
    return text;
}

ColorLinesRead EntriesOfColorLines(const QString& text) {
    ColorLinesRead read;
    for (const QString& line : text.split('\n')) {
        // Trimming also removes the carriage return that a CRLF text leaves at the end of each
        // line.
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        const auto values = FileValuesOfHexColor(LongHexColor(trimmed).toStdString());
        if (!values) {
            ++read.skippedLines;
            continue;
        }
        PaletteEntry entry{};
        // Scales file values to stored ones: "#ff8800" is read as 63, 34, 0 and stored as 252,
        // 136, 0.
        for (int k = 0; k < kChannelCount; ++k)
            entry[k] = int16_t(4 * (*values)[k]);
        read.entries.push_back(entry);
    }
    return read;
}

QByteArray EntriesAsExactValues(const PaletteEntries& entries) {
    QByteArray data;
    for (const PaletteEntry& entry : entries)
        data += QByteArray::number(entry[Red]) + ' ' + QByteArray::number(entry[Green]) + ' ' +
                QByteArray::number(entry[Blue]) + '\n';
    return data;
}

std::optional<PaletteEntries> EntriesOfExactValues(const QByteArray& data) {
    PaletteEntries entries;
    for (const QByteArray& line : data.split('\n')) {
        // The line feed after the last entry leaves an empty piece at the end of the split.
        if (line.isEmpty())
            continue;
        // Splitting is strict: a doubled space yields an empty fourth word, and the data is
        // refused.
        const QList<QByteArray> words = line.split(' ');
        if (words.size() != kChannelCount)
            return std::nullopt;
        PaletteEntry entry{};
        for (int k = 0; k < kChannelCount; ++k) {
            bool valid = false;
            const int value = words[k].toInt(&valid);
            // The range is checked while the value is still an int; narrowed first, 70000 would
            // turn into 4464 and pass.
            if (!valid || value < 0 || value > kLargestStoredValue)
                return std::nullopt;
            entry[k] = int16_t(value);
        }
        entries.push_back(entry);
    }
    if (entries.empty())
        return std::nullopt;
    return entries;
}

int PasteEntries(Palette& palette, int first, const PaletteEntries& entries) {
    if (first < 0 || first >= kPaletteSize)
        return 0;
    // Entries that would run past the palette's end are dropped: ten entries pasted at 250 write
    // six.
    const int count = std::min(int(entries.size()), kPaletteSize - first);
    for (int k = 0; k < count; ++k)
        palette.entries[first + k] = entries[k];
    return count;
}

} // namespace tintory
