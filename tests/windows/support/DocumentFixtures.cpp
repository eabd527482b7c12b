/*
 * Produces palette and colour map files with predictable contents, and the tables a load of them
 * should give, so that tests can compare a document with its files. LoadLevelDocument runs the
 * whole chain: make the bytes, write them, load them, refresh the window. Failed setup ends the
 * program through qFatal, while FileBytes reports an unreadable file to its caller.
 */
#include "windows/support/DocumentFixtures.h"

#include "document/formats/DocumentFiles.h"
#include "windows/Main.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tintory::testing {

QByteArray PaletteFileBytes(int seed) {
    QByteArray bytes(768, '\0');
    // The i / 64 term shifts each run of 64 bytes, which would otherwise repeat because 7 * 64 is
    // a multiple of 64. With seed 1, byte 100 is (700 + 13 + 1) % 64 = 10.
    for (int i = 0; i < 768; ++i)
        bytes[i] = char((i * 7 + seed * 13 + i / 64) % 64);
    return bytes;
}

QByteArray ColorMapFileBytes(int seed) {
    QByteArray bytes(8320, '\0');
    for (int i = 0; i < 8192; ++i)
        bytes[i] = char((i * 31 + seed * 17 + i / 256) % 256);
    // The 128 bytes after the 32 rows of 256 count down, with seed 1 from 199 to 72.
    for (int i = 8192; i < 8320; ++i)
        bytes[i] = char(200 - (i - 8192) - seed);
    return bytes;
}

Palette PaletteOfFile(const QByteArray& bytes) {
    Palette palette;
    for (int c = 0; c < kPaletteSize; ++c)
        for (int k = 0; k < kChannelCount; ++k)
            palette(c, k) = int16_t(4 * uint8_t(bytes[3 * c + k]));
    return palette;
}

ColorMap ColorMapOfFile(const QByteArray& bytes) {
    ColorMap colorMap;
    // The uint8_t cast keeps bytes above 127 positive where char is signed.
    for (int l = 0; l < kLightCount; ++l)
        for (int c = 0; c < kPaletteSize; ++c)
            colorMap(l, c) = int16_t(uint8_t(bytes[256 * l + c]));
    return colorMap;
}

void LoadLevelDocument(Main& main, GlobalModule& state) {
    WriteFile(Here("LEVEL.PAL"), PaletteFileBytes(1));
    WriteFile(Here("LEVEL.CMP"), ColorMapFileBytes(1));
    // A true result means failure here. Both files must be on disk by now.
    if (LoadDocument(state, QDir::currentPath(), "LEVEL.PAL", QDir::currentPath(), "LEVEL.CMP"))
        qFatal("the test document could not be loaded");
    main.Regen();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the test file %s", qPrintable(path));
}

std::optional<QByteArray> FileBytes(const QString& path) {
    QFile file(path);
    // A readable but empty file gives an empty array, not nullopt.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

QString Here(const QString& name) {
    return QDir::currentPath() + "/" + name;
}

QAction* MenuEntry(Main& main, const char* name) {
    QAction* action = main.findChild<QAction*>(name);
    if (!action)
        qFatal("no menu entry %s", name);
    return action;
}

} // namespace tintory::testing
