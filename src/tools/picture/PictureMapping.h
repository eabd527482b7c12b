#pragma once
// Turning a picture into the palette indices the light preview draws. An
// indexed picture keeps its own indices. A colour picture is mapped pixel by
// pixel to the nearest palette entry among 32..255: entries 0..23 glow at every
// light and 24..31 are the game's status-bar colours, so a texture never uses
// them. Each distinct colour is searched once.

#include "tools/ColorTables.h"
#include "tools/color/ReservedColors.h"
#include "tools/picture/PreviewPicture.h"

namespace tintory {

// The entries a colour picture is mapped to, the ordinary colours: kFirstMappedEntry..255.
constexpr int kFirstMappedEntry = kFirstOrdinaryColor;

// Every pixel's colour replaced by FindNearestColor(palette, its red, green,
// blue, kFirstMappedEntry).
IndexedPicture MapToPalette(const ColorPicture& picture, const Palette& palette);

// The indices of `picture`: its own for an indexed picture, else MapToPalette.
IndexedPicture PictureIndices(const PreviewPicture& picture, const Palette& palette);

// Whether the indices of `picture` depend on the palette (a colour picture),
// so that they must be mapped again when the palette changes.
bool FollowsPalette(const PreviewPicture& picture);

} // namespace tintory
