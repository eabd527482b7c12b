// Makes the working folder that `make run` starts the editor in:
//   DEFAULT.PAL  a palette laid out as a game palette is: black at 0, bright
//                glowing colours at 0..23, the engine's fixed colours at 24..31,
//                then 14 ramps of 16 shades from light to dark at 32..255;
//   DEFAULT.CMP  its colour map, computed by CalculateColorMap with the
//                calculation dialog's initial values;
//   Tintory.DAT  settings whose first recent pair is that document.
// Usage: make-examples FOLDER   (the committed files come from `make-examples examples`)

#include "document/formats/DocumentFiles.h"
#include "tools/color/ColorMapCalculation.h"

#include <QDir>
#include <QFile>
#include <cstdio>

using namespace tintory;

namespace {

struct Rgb {
    int red, green, blue; // the file's 0..63 scale
};

// Entries 0..23: black, then colours that glow in the dark.
const Rgb kLuminescent[24] = {
    {0, 0, 0},    {63, 63, 63}, {63, 0, 0},   {63, 24, 0},  {63, 48, 0},  {63, 63, 0},
    {32, 63, 0},  {0, 63, 0},   {0, 63, 40},  {0, 63, 63},  {0, 40, 63},  {0, 16, 63},
    {24, 0, 63},  {48, 0, 63},  {63, 0, 63},  {63, 0, 32},  {63, 40, 40}, {63, 56, 40},
    {40, 63, 40}, {40, 56, 63}, {56, 40, 63}, {63, 32, 16}, {32, 48, 63}, {48, 63, 63},
};
// Entries 24..31: the colours the engine keeps for itself (view and map marks).
const Rgb kEngineFixed[8] = {
    {0, 0, 0},  {8, 8, 8},  {63, 63, 63}, {0, 44, 0},
    {44, 0, 0}, {0, 0, 44}, {52, 52, 0},  {20, 20, 20},
};
// The lightest shade of each ramp of 16; every ramp runs down to near black.
const Rgb kRampTops[14] = {
    {63, 63, 63}, // grey
    {60, 52, 44}, // sand
    {56, 40, 24}, // brown
    {63, 44, 32}, // skin
    {63, 16, 12}, // red
    {63, 40, 8},  // orange
    {63, 60, 20}, // yellow
    {36, 56, 20}, // moss
    {16, 60, 24}, // green
    {16, 56, 52}, // teal
    {28, 44, 63}, // blue
    {44, 44, 56}, // steel
    {48, 28, 60}, // violet
    {60, 32, 48}, // rose
};
constexpr int kShades = 16;

Palette ExamplePalette() {
    Palette palette;
    auto set = [&palette](int entry, Rgb color) {
        palette(entry, Red) = int16_t(4 * color.red);
        palette(entry, Green) = int16_t(4 * color.green);
        palette(entry, Blue) = int16_t(4 * color.blue);
    };
    for (int i = 0; i < 24; ++i)
        set(i, kLuminescent[i]);
    for (int i = 0; i < 8; ++i)
        set(24 + i, kEngineFixed[i]);
    for (int ramp = 0; ramp < 14; ++ramp) {
        for (int shade = 0; shade < kShades; ++shade) {
            // Shade 0 is the ramp's top, shade 15 a sixteenth of it (integer steps).
            const int keep = kShades - shade;
            const Rgb top = kRampTops[ramp];
            set(32 + kShades * ramp + shade,
                {top.red * keep / kShades, top.green * keep / kShades, top.blue * keep / kShades});
        }
    }
    return palette;
}

bool Fail(const QString& message) {
    std::fprintf(stderr, "make-examples: %s\n", qPrintable(message));
    return false;
}

bool WriteSettings(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Fail("cannot write " + path);
    const QByteArray text = "1\r\n1\r\nDEFAULT.PAL\r\nDEFAULT.CMP\r\n";
    return file.write(text) == text.size() || Fail("cannot write " + path);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-examples FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const Palette palette = ExamplePalette();
    ColorMap colorMap;
    CalculateColorMap(palette, colorMap, CalculationParameters{});
    if (FileError error = WritePaletteFile(folder.filePath("DEFAULT.PAL"), palette))
        return Fail(*error), 1;
    if (FileError error = WriteColorMapFile(folder.filePath("DEFAULT.CMP"), colorMap, std::nullopt))
        return Fail(*error), 1;
    return WriteSettings(folder.filePath("Tintory.DAT")) ? 0 : 1;
}
