// Feeds arbitrary bytes to the four palette interchange readers (JASC-PAL,
// GIMP, Adobe colour table, PNG). Each either refuses with a reason or gives at
// most 256 colours of 8-bit channels; an indexed PNG gives the colours of its
// PLTE chunk, as many as that chunk and the bit depth hold.
//
// The bytes are then imported as a file by their content, as the editor and
// the command line do: the format the content shows must be the one its
// signature, its length and its bytes say (768 bytes none above 63 are the
// game's palette file), and the import must come out as that format's own
// reader says, every channel of the palette a 6-bit value read as 4 x it. An
// import told its format (one of them, by the input's length) must also come
// out as that format's reader says.
// ImportPalette reads a file, so each input is written to one scratch file.

#include "document/formats/ActPalette.h"
#include "document/formats/DocumentFiles.h"
#include "document/formats/GimpPalette.h"
#include "document/formats/JascPalette.h"
#include "document/formats/PaletteInterchange.h"
#include "document/formats/PngPalette.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using Parser = std::optional<tintory::ColorList> (*)(const QByteArray&, QString&);

// Ends the run when a property fails, naming its line in this file.
void Require(bool condition, int line = __builtin_LINE()) {
    if (condition)
        return;
    std::fprintf(stderr, "fuzz_palette_interchange.cpp:%d: a property failed\n", line);
    std::abort();
}

bool IsChannel(int value) {
    return value >= 0 && value <= 255;
}

std::optional<tintory::ColorList> Check(Parser parse, const QByteArray& bytes) {
    QString reason;
    const std::optional<tintory::ColorList> colors = parse(bytes, reason);
    Require(colors.has_value() == reason.isEmpty()); // a refusal always says why, and only it
    if (!colors)
        return colors;
    Require(colors->size() <= size_t(tintory::kPaletteSize));
    for (const tintory::RgbColor& color : *colors)
        Require(IsChannel(color.red) && IsChannel(color.green) && IsChannel(color.blue));
    return colors;
}

// The data of the PLTE chunk, walking the chunks after the signature; nothing
// when the pixels or the end come first, or the chunk is cut short.
std::optional<QByteArray> PaletteChunk(const QByteArray& bytes) {
    qsizetype at = 8;
    while (at + 8 <= bytes.size()) {
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + at);
        const QByteArray type = bytes.mid(at + 4, 4);
        if (type == "PLTE") {
            if (at + 8 + qsizetype(length) > bytes.size())
                return std::nullopt;
            return bytes.mid(at + 8, qsizetype(length));
        }
        if (type == "IDAT" || type == "IEND")
            return std::nullopt;
        at += 12 + qsizetype(length);
    }
    return std::nullopt;
}

// An indexed PNG that is read gives its PLTE chunk's colours in order, as many
// as the chunk holds and the bit depth can index.
void CheckPngColorTable(const QByteArray& bytes, const tintory::ColorList& colors) {
    if (!tintory::IsIndexedPng(bytes))
        return;
    const std::optional<QByteArray> table = PaletteChunk(bytes);
    if (!table)
        return;
    const int bitDepth = uint8_t(bytes[24]);
    const int entries = std::min({int(table->size() / 3), tintory::kPaletteSize,
                                  bitDepth <= 8 ? 1 << bitDepth : tintory::kPaletteSize});
    Require(int(colors.size()) == entries);
    for (int i = 0; i < entries; ++i) {
        const tintory::RgbColor& color = colors[size_t(i)];
        Require(color.red == uint8_t(table->at(3 * i)) &&
                color.green == uint8_t(table->at(3 * i + 1)) &&
                color.blue == uint8_t(table->at(3 * i + 2)));
    }
}

const QString& ScratchFile() {
    static const QTemporaryDir scratch;
    static const QString path = scratch.filePath("import");
    if (!scratch.isValid())
        std::abort();
    return path;
}

void WriteScratchFile(const QByteArray& bytes) {
    QFile file(ScratchFile());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
}

bool IsGamePalette(const QByteArray& bytes) {
    return bytes.size() == tintory::kPaletteFileSize &&
           std::all_of(bytes.begin(), bytes.end(), [](char byte) { return uint8_t(byte) <= 63; });
}

// The format the content shows, by the rules of each format's signature,
// length and bytes.
void CheckFormatOfContent(const QByteArray& bytes, std::optional<tintory::PaletteFormat> format) {
    using tintory::PaletteFormat;
    Require((format == PaletteFormat::Game) == IsGamePalette(bytes));
    Require((format == PaletteFormat::Jasc) == tintory::HasJascSignature(bytes));
    Require((format == PaletteFormat::Gimp) == tintory::HasGimpSignature(bytes));
    if (format == PaletteFormat::Png)
        Require(tintory::HasPngSignature(bytes));
    const bool actLength =
        bytes.size() == tintory::kActTableSize || bytes.size() == tintory::kActCountedSize;
    if (format == PaletteFormat::Act)
        Require(actLength && !IsGamePalette(bytes));
    if (!format)
        Require(!tintory::HasGimpSignature(bytes) && !tintory::HasPngSignature(bytes) &&
                !actLength);
}

// The palette the format's own reader makes of the bytes; nothing when it
// refuses them.
std::optional<tintory::Palette> ExpectedImport(tintory::PaletteFormat format,
                                               const QByteArray& bytes) {
    using tintory::PaletteFormat;
    if (format == PaletteFormat::Game) {
        if (bytes.size() != tintory::kPaletteFileSize)
            return std::nullopt;
        return tintory::PaletteFromBytes(bytes);
    }
    Parser parse = tintory::ParsePngPalette;
    if (format == PaletteFormat::Jasc)
        parse = tintory::ParseJascPalette;
    else if (format == PaletteFormat::Gimp)
        parse = tintory::ParseGimpPalette;
    else if (format == PaletteFormat::Act)
        parse = tintory::ParseActPalette;
    QString reason;
    const std::optional<tintory::ColorList> colors = parse(bytes, reason);
    if (!colors)
        return std::nullopt;
    return tintory::PaletteOfInterchangeColors(*colors);
}

// An import comes out as expected; a palette of interchange colours holds
// only 6-bit values read as 4 x them, and a refusal names the file.
void CheckImport(const tintory::PaletteRead& read, const std::optional<tintory::Palette>& expected,
                 bool gameBytes) {
    Require(read.palette.has_value() == expected.has_value());
    if (!read.palette) {
        Require(read.error.contains(ScratchFile()));
        return;
    }
    Require(*read.palette == *expected);
    if (gameBytes)
        return; // a byte above 63 is kept as it was read
    for (const auto& entry : read.palette->entries)
        for (const int16_t channel : entry)
            Require(channel >= 0 && channel <= 252 && channel % 4 == 0);
}

void CheckImports(const QByteArray& bytes) {
    const std::optional<tintory::PaletteFormat> format = tintory::PaletteFormatOfContent(bytes);
    CheckFormatOfContent(bytes, format);
    WriteScratchFile(bytes);

    const tintory::PaletteRead byContent = tintory::ImportPalette(ScratchFile());
    if (bytes.isEmpty() || !format)
        Require(!byContent.palette && byContent.error.contains(ScratchFile()));
    else
        CheckImport(byContent, ExpectedImport(*format, bytes),
                    *format == tintory::PaletteFormat::Game);

    // Each import sets aside room for the largest file it takes, which the
    // sanitizers make slow: one told format an input, varying with it.
    const auto& formats = tintory::ImportFormats();
    const tintory::PaletteFormat told = formats[size_t(bytes.size()) % formats.size()].format;
    CheckImport(tintory::ImportPalette(ScratchFile(), told),
                bytes.isEmpty() ? std::nullopt : ExpectedImport(told, bytes),
                told == tintory::PaletteFormat::Game);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    Check(tintory::ParseJascPalette, bytes);
    Check(tintory::ParseGimpPalette, bytes);
    Check(tintory::ParseActPalette, bytes);
    if (const auto colors = Check(tintory::ParsePngPalette, bytes))
        CheckPngColorTable(bytes, *colors);
    CheckImports(bytes);
    return 0;
}
