/*
 * Reads and writes JASC-PAL text. Parsing checks the three header lines in order, then the
 * announced colours, then that only empty lines follow; the first failure sets `reason` and gives
 * no colours, not even those already read.
 */
#include "document/formats/JascPalette.h"

#include "document/formats/PaletteTextLines.h"

namespace tintory {

namespace {

const QByteArray kSignature = "JASC-PAL";
const QByteArray kVersion = "0100";
constexpr int kHeaderLines = 3; // signature, version, colour count

} // namespace

bool HasJascSignature(const QByteArray& text) {
    return FirstTextLine(text) == kSignature;
}

std::optional<ColorList> ParseJascPalette(const QByteArray& text, QString& reason) {
    const QList<QByteArray> lines = PaletteTextLines(text);
    if (!HasJascSignature(text)) {
        reason = QString("its first line is not \"%1\"").arg(QString(kSignature));
        return std::nullopt;
    }
    // value() gives an empty array past the end, so a file too short for its header is refused
    // here or at the count instead of being read out of range.
    if (lines.value(1) != kVersion) {
        reason = QString("its second line is not the version \"%1\"").arg(QString(kVersion));
        return std::nullopt;
    }
    bool ok = false;
    const int count = lines.value(2).toInt(&ok);
    if (!ok || count < 0) {
        reason = "its third line is not a number of colours";
        return std::nullopt;
    }
    // This bound comes before any sum with `count`, so a huge number cannot overflow kHeaderLines
    // + count.
    if (count > kPaletteSize) {
        reason = QString("it announces %1 colours; a palette holds at most %2")
                     .arg(count)
                     .arg(kPaletteSize);
        return std::nullopt;
    }
    // 13 lines announcing 256 colours are reported as ending after 10. The count was read from the
    // third line, so the difference cannot be negative.
    if (lines.size() < kHeaderLines + count) {
        reason = QString("it ends after %1 of the %2 colours it announces")
                     .arg(lines.size() - kHeaderLines)
                     .arg(count);
        return std::nullopt;
    }
    ColorList colors;
    for (int i = 0; i < count; ++i) {
        const QList<QByteArray> words = LineWords(lines[kHeaderLines + i]);
        const std::optional<RgbColor> color = ColorOfWords(words);
        // The word count is checked as well, so a line with a fourth value is refused.
        if (!color || words.size() != 3) {
            reason = QString("line %1 is not three whole numbers from 0 to 255")
                         .arg(kHeaderLines + i + 1);
            return std::nullopt;
        }
        colors.push_back(*color);
    }
    for (int line = kHeaderLines + count; line < lines.size(); ++line) {
        if (!lines[line].isEmpty()) {
            reason =
                QString("line %1 follows the %2 colours it announces").arg(line + 1).arg(count);
            return std::nullopt;
        }
    }
    return colors;
}

QByteArray FormatJascPalette(const ColorList& colors) {
    QByteArray text = kSignature + "\r\n" + kVersion + "\r\n" +
                      QByteArray::number(qsizetype(colors.size())) + "\r\n";
    for (const RgbColor& color : colors)
        text += ColorWords(color, 0) + "\r\n";
    return text;
}

} // namespace tintory
