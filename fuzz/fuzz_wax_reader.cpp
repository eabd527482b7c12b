// Feeds arbitrary bytes to the WAX sprite reader and checks what it gives
// (see SpriteChecks.h).

#include "SpriteChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return tintory::fuzz::FuzzSpriteReader(data, size, tintory::ParseWaxSprite);
}
