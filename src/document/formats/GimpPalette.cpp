/*
 * Turns GIMP palette text into a colour list and back. Parsing checks the signature line, skips
 * header and comment lines wherever they stand, and takes each other line as one colour; the first
 * bad line refuses the whole text. Formatting writes the same layout, so its output can be parsed
 * again.
 */
#include "document/formats/GimpPalette.h"

#include "document/formats/PaletteTextLines.h"

namespace tintory {

namespace {

const QByteArray kSignature = "GIMP Palette";

bool IsHeaderOrComment(const QByteArray& line) {
    return line.isEmpty() || line.startsWith('#') || line.startsWith("Name:") ||
           line.startsWith("Columns:");
}

} // namespace

bool HasGimpSignature(const QByteArray& text) {
    return FirstTextLine(text) == kSignature;
}

std::optional<ColorList> ParseGimpPalette(const QByteArray& text, QString& reason) {
    const QList<QByteArray> lines = PaletteTextLines(text);
    if (!HasGimpSignature(text)) {
        reason = QString("its first line is not \"%1\"").arg(QString(kSignature));
        return std::nullopt;
    }
    ColorList colors;
    for (int line = 1; line < lines.size(); ++line) {
        if (IsHeaderOrComment(lines[line]))
            continue;
        const std::optional<RgbColor> color = ColorOfWords(LineWords(lines[line]));
        if (!color) {
            reason = QString("line %1 is not a colour: three whole numbers from 0 to 255, then "
                             "an optional name")
                         .arg(line + 1);
            return std::nullopt;
        }
        // Tested before adding, so exactly kPaletteSize colours pass and the next one refuses the
        // file.
        if (int(colors.size()) == kPaletteSize) {
            reason = QString("it lists more than %1 colours; a palette holds at most %1")
                         .arg(kPaletteSize);
            return std::nullopt;
        }
        colors.push_back(*color);
    }
    // Text with no colour lines gives an empty list, not a refusal.
    return colors;
}

QByteArray FormatGimpPalette(const ColorList& colors, const QString& name) {
    // A name on one line: line ends or tabs in it would break the header.
    QByteArray text = kSignature + "\nName: " + name.simplified().toUtf8() + "\nColumns: 16\n#\n";
    for (size_t i = 0; i < colors.size(); ++i)
        text += ColorWords(colors[i], 3) + "\tIndex " + QByteArray::number(qsizetype(i)) + "\n";
    return text;
}

} // namespace tintory
