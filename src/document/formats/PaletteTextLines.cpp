/*
 * Cuts the text of a palette file into lines, lines into words and words into colours, and writes
 * a colour back as words. The functions keep no state; each takes the output of the one before.
 */
#include "document/formats/PaletteTextLines.h"

namespace tintory {

namespace {

std::optional<int> ChannelOfWord(const QByteArray& word) {
    bool ok = false;
    const int value = word.toInt(&ok);
    if (!ok || value < 0 || value > 255)
        return std::nullopt;
    return value;
}

} // namespace

QList<QByteArray> PaletteTextLines(const QByteArray& text) {
    QList<QByteArray> lines = text.split('\n');
    // "a\nb\n" splits into "a", "b" and an empty piece, which is dropped; empty text gives no
    // lines. Blank lines further up stay, and the trim below also removes carriage returns.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the line end of the last line starts no new line
    for (QByteArray& line : lines)
        line = line.trimmed();
    return lines;
}

QByteArray FirstTextLine(const QByteArray& text) {
    const qsizetype end = text.indexOf('\n');
    return (end < 0 ? text : text.first(end)).trimmed();
}

QList<QByteArray> LineWords(const QByteArray& line) {
    const QByteArray simple = line.simplified();
    // Splitting an empty array would give one empty word instead of none.
    return simple.isEmpty() ? QList<QByteArray>() : simple.split(' ');
}

std::optional<RgbColor> ColorOfWords(const QList<QByteArray>& words) {
    if (words.size() < 3)
        return std::nullopt;
    const auto red = ChannelOfWord(words[0]);
    const auto green = ChannelOfWord(words[1]);
    const auto blue = ChannelOfWord(words[2]);
    if (!red || !green || !blue)
        return std::nullopt;
    return RgbColor{*red, *green, *blue};
}

// Padding never shortens a number: width 3 gives "  7 255   0".
QByteArray ColorWords(const RgbColor& color, int fieldWidth) {
    return QByteArray::number(color.red).rightJustified(fieldWidth) + ' ' +
           QByteArray::number(color.green).rightJustified(fieldWidth) + ' ' +
           QByteArray::number(color.blue).rightJustified(fieldWidth);
}

} // namespace tintory
