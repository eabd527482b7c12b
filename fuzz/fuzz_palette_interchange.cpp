// Feeds arbitrary bytes to the four palette interchange readers (JASC-PAL,
// GIMP, Adobe colour table, PNG). Each either refuses with a reason or gives at
// most 256 colours of 8-bit channels.

#include "document/formats/ActPalette.h"
#include "document/formats/GimpPalette.h"
#include "document/formats/JascPalette.h"
#include "document/formats/PngPalette.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using Parser = std::optional<tintory::ColorList> (*)(const QByteArray&, QString&);

bool IsChannel(int value) {
    return value >= 0 && value <= 255;
}

void Check(Parser parse, const QByteArray& bytes) {
    QString reason;
    const std::optional<tintory::ColorList> colors = parse(bytes, reason);
    if (colors.has_value() == !reason.isEmpty())
        std::abort(); // a refusal always says why, and only a refusal does
    if (!colors)
        return;
    if (colors->size() > size_t(tintory::kPaletteSize))
        std::abort();
    for (const tintory::RgbColor& color : *colors)
        if (!IsChannel(color.red) || !IsChannel(color.green) || !IsChannel(color.blue))
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    Check(tintory::ParseJascPalette, bytes);
    Check(tintory::ParseGimpPalette, bytes);
    Check(tintory::ParseActPalette, bytes);
    Check(tintory::ParsePngPalette, bytes);
    return 0;
}
