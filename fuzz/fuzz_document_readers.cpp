// Feeds arbitrary bytes to the three readers of outside files: the settings
// file, the palette file and the colour map file. Each input is written to a
// scratch folder that is the current directory, then read back.

#include "document/DocumentFiles.h"
#include "document/DocumentState.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void WriteInput(const QString& name, const uint8_t* data, size_t size) {
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir scratch;
    static const bool entered = QDir::setCurrent(scratch.path());
    if (!entered)
        std::abort();

    WriteInput("Tintory.DAT", data, size);
    tintory::GlobalModule state;
    state.ShowIndexNumbers = 1;
    tintory::ReadSettingsFile(state);
    if (state.RecentCount < 1 && !state.RecentPalettes[1].isEmpty())
        std::abort(); // no pair may be read when none is announced

    WriteInput("FUZZ.PAL", data, size);
    const tintory::PaletteRead palette = tintory::ReadPaletteFile("FUZZ.PAL");
    if (bool(palette.palette) != (size >= size_t(tintory::kPaletteFileSize)))
        std::abort();

    WriteInput("FUZZ.CMP", data, size);
    const tintory::ColorMapRead colorMap = tintory::ReadColorMapFile("FUZZ.CMP");
    if (bool(colorMap.colorMap) != (size >= size_t(tintory::kColorMapRowsSize)))
        std::abort();
    return 0;
}
