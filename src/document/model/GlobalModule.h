#pragma once
// The state every window reads and writes: the document (palette, colour map
// and where their files are), the settings read at start-up, the digit glyphs,
// the version text and the entry the colour selection dialog edits.
// The editor holds exactly one instance, made in main(); each test makes its own.

#include "document/model/SettingsFileLayout.h"
#include "tools/ColorTables.h"
#include "tools/color/IndexOrder.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace tintory {

constexpr int kColorMapTailSize = 128;
// The 128 bytes after the 32 light rows of a colour map file: the game's
// headlight ramp (light lost with distance from the player's own light).
using ColorMapTail = std::array<uint8_t, kColorMapTailSize>;

constexpr int kRecentPairCount = 6; // pairs stored from the settings file
constexpr int kRecentMenuCount = 4; // pairs shown in the File menu

struct GlobalModule {
    // The document.
    tintory::Palette Palette;
    tintory::ColorMap ColorMap;
    // The tail of the colour map file the document was loaded from, written back
    // unchanged on save; empty when the document has none (new, or loaded from
    // a file of exactly 8,192 bytes), in which case the fixed ramp is written.
    std::optional<tintory::ColorMapTail> ColorMapTail;
    // Where the indices of the textures and sprites of the archive the
    // document is in go, counted from its loading: Swap entries with "Also in
    // this archive's textures and sprites" moves them (a step of the history
    // like any other), and the archive's textures are rewritten to follow when
    // the document is saved into it. ArtOrderOnDisk is the order they were
    // last written in (or loaded).
    tintory::IndexOrder ArtOrder;
    tintory::IndexOrder ArtOrderOnDisk;
    QString PaletteFileName;
    QString PaletteFolder;
    QString ColorMapFileName;
    QString ColorMapFolder;

    // Settings from "Tintory.DAT".
    int16_t ShowIndexNumbers = 0;
    int16_t RecentCount = 0; // as read: may be negative or above 6
    // Pair i (1..6) as in the File menu; index 0 is unused.
    std::array<QString, kRecentPairCount + 1> RecentPalettes;
    std::array<QString, kRecentPairCount + 1> RecentColorMaps;
    // The settings file as read or last written, for writing the recent pairs back.
    SettingsFileLayout SettingsLayout;

    QString VersionText;
    // Digit d as a 4 x 5 pattern, row by row from the top: 'X' lit, '.' unlit.
    std::array<QString, 10> DigitGlyphs;
    int16_t EditIndex = 0; // the palette entry the colour selection dialog edits
};

} // namespace tintory
