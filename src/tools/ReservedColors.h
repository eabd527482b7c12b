#pragma once
// The palette's special entries: 0..23 glow at every light (luminescent),
// 24..31 are fixed by the game engine; the ordinary colours start at 32.

namespace tintory {

constexpr int kLastLuminescentColor = 23;
constexpr int kLastEngineFixedColor = 31;
constexpr int kFirstOrdinaryColor = 32;

} // namespace tintory
