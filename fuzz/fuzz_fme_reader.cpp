// Feeds arbitrary bytes to the FME sprite reader and checks what it gives
// (see SpriteChecks.h).

#include "SpriteChecks.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString reason;
    const std::optional<tintory::Sprite> sprite = tintory::ParseFmeSprite(bytes, reason);
    tintory::fuzz::CheckSprite(sprite, reason, bytes.size());
    return 0;
}
