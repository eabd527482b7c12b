// Feeds arbitrary bytes to the two readers of palette entries on the
// clipboard: as text of "#rrggbb" lines (decoded as UTF-8, as the clipboard
// gives text) and as the private form of exact values. The exact values have
// one entry a line that is not blank, each within what its form can hold; of
// the text each line that is not blank is either a colour, read as the colour
// text helper reads it (the short form each digit doubled), or one counted as
// skipped; and written back
// in its own form it reads as the same entries and writes the same bytes. The
// exact values written as colour lines read as their file bytes (63 at most).
// Pasting the entries at any first entry writes no entry past 255 and only the
// entries it reports, each the one pasted there.

#include "document/formats/ClipboardEntries.h"
#include "document/formats/DocumentFiles.h"
#include "document/formats/InterchangeColors.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using tintory::PaletteEntries;

// Ends the run when a property fails, naming its line in this file.
void Require(bool condition, int line = __builtin_LINE()) {
    if (condition)
        return;
    std::fprintf(stderr, "fuzz_clipboard_entries.cpp:%d: a property failed\n", line);
    std::abort();
}

// A palette whose every channel differs from the others, and from any value
// a paste can write, so that any entry a paste changes shows.
tintory::Palette MarkedPalette() {
    tintory::Palette palette;
    for (int e = 0; e < tintory::kPaletteSize; ++e)
        for (int k = 0; k < tintory::kChannelCount; ++k)
            palette(e, k) = int16_t(2000 + 3 * e + k);
    return palette;
}

void CheckPaste(const PaletteEntries& entries, int first) {
    const tintory::Palette before = MarkedPalette();
    tintory::Palette palette = before;
    const int written = tintory::PasteEntries(palette, first, entries);
    const bool inside = first >= 0 && first < tintory::kPaletteSize;
    const int expected = inside ? std::min(int(entries.size()), tintory::kPaletteSize - first) : 0;
    Require(written == expected);
    for (int e = 0; e < tintory::kPaletteSize; ++e) {
        const bool pasted = inside && e >= first && e < first + written;
        Require(palette.entries[e] == (pasted ? entries[size_t(e - first)] : before.entries[e]));
    }
}

// Pastes before the first entry, at the edges, where the last entry lands on
// entry 255, past the end, and at one first entry each input chooses.
void CheckPastes(const PaletteEntries& entries, size_t inputSize) {
    const int last = tintory::kPaletteSize - 1;
    const int firsts[] = {-1, 0, 1, last, last + 1, last + 1 - int(entries.size())};
    for (const int first : firsts)
        CheckPaste(entries, first);
    CheckPaste(entries, int(inputSize % (last + 3)) - 1);
}

// The lines of `text` that hold more than blanks, without the blanks around them.
QStringList ColorLinesOf(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split('\n'))
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    return lines;
}

// The file values of one line as the colour text helper reads "#rrggbb", the
// short "#rgb" read with each digit doubled.
std::optional<std::array<int, tintory::kChannelCount>> ValuesOfLine(const QString& line) {
    const QString digits = line.startsWith('#') ? line.mid(1) : line;
    if (digits.size() == 3 && !digits.startsWith('#')) {
        QString doubled;
        for (const QChar digit : digits)
            doubled += QString(2, digit);
        return tintory::FileValuesOfHexColor(doubled.toStdString());
    }
    return tintory::FileValuesOfHexColor(line.toStdString());
}

void CheckColorLines(const QByteArray& bytes) {
    const QString text = QString::fromUtf8(bytes);
    const tintory::ColorLinesRead read = tintory::EntriesOfColorLines(text);
    // Every line that is not blank is a colour, read in order, or one skipped.
    PaletteEntries expected;
    int skipped = 0;
    for (const QString& line : ColorLinesOf(text)) {
        const auto values = ValuesOfLine(line);
        if (!values) {
            ++skipped;
            continue;
        }
        tintory::PaletteEntry entry{};
        for (int k = 0; k < tintory::kChannelCount; ++k)
            entry[size_t(k)] = int16_t(4 * (*values)[size_t(k)]);
        expected.push_back(entry);
    }
    Require(read.entries == expected);
    Require(read.skippedLines == skipped);
    if (read.entries.empty())
        return;
    const QString written = tintory::EntriesAsColorLines(read.entries);
    Require(written.size() == 8 * qsizetype(read.entries.size()));
    const tintory::ColorLinesRead again = tintory::EntriesOfColorLines(written);
    Require(again.entries == read.entries && again.skippedLines == 0);
    CheckPastes(read.entries, size_t(bytes.size()));
}

qsizetype NonEmptyLines(const QByteArray& bytes) {
    const QList<QByteArray> lines = bytes.split('\n');
    return std::count_if(lines.begin(), lines.end(),
                         [](const QByteArray& l) { return !l.isEmpty(); });
}

void CheckExactValues(const QByteArray& bytes) {
    const std::optional<PaletteEntries> entries = tintory::EntriesOfExactValues(bytes);
    if (!entries)
        return;
    Require(entries->size() == size_t(NonEmptyLines(bytes)));
    for (const tintory::PaletteEntry& entry : *entries)
        for (const int16_t channel : entry)
            Require(channel >= 0 && channel <= 4 * 255);
    const QByteArray written = tintory::EntriesAsExactValues(*entries);
    Require(tintory::EntriesOfExactValues(written) == entries);
    Require(tintory::EntriesAsExactValues(*tintory::EntriesOfExactValues(written)) == written);

    // As text for paint programs: each channel its file byte, 63 at most.
    const tintory::ColorLinesRead read =
        tintory::EntriesOfColorLines(tintory::EntriesAsColorLines(*entries));
    const PaletteEntries* colors = &read.entries;
    Require(read.skippedLines == 0 && colors->size() == entries->size());
    for (size_t i = 0; i < entries->size(); ++i)
        for (int k = 0; k < tintory::kChannelCount; ++k) {
            const int fileByte = tintory::PaletteFileByte((*entries)[i][size_t(k)]);
            Require((*colors)[i][size_t(k)] == 4 * std::min(fileByte, 63));
        }
    CheckPastes(*entries, size_t(bytes.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    CheckColorLines(bytes);
    CheckExactValues(bytes);
    return 0;
}
