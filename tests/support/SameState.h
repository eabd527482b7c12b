#pragma once
// Whether two states agree in every field: the document, the settings, the
// glyphs, the version text and the entry being edited.

#include "document/model/GlobalModule.h"

namespace tintory::testing {

inline bool SameState(const GlobalModule& a, const GlobalModule& b) {
    return a.Palette == b.Palette && a.ColorMap == b.ColorMap && a.ColorMapTail == b.ColorMapTail &&
           a.PaletteFileName == b.PaletteFileName && a.PaletteFolder == b.PaletteFolder &&
           a.ColorMapFileName == b.ColorMapFileName && a.ColorMapFolder == b.ColorMapFolder &&
           a.ShowIndexNumbers == b.ShowIndexNumbers && a.RecentCount == b.RecentCount &&
           a.RecentPalettes == b.RecentPalettes && a.RecentColorMaps == b.RecentColorMaps &&
           a.VersionText == b.VersionText && a.DigitGlyphs == b.DigitGlyphs &&
           a.EditIndex == b.EditIndex;
}

} // namespace tintory::testing
