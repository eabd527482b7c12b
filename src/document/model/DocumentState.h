#pragma once
// Emptying the document, the start-up settings and the file presence test.
// The settings file itself: formats/SettingsFile.h.

#include "document/model/GlobalModule.h"

#include "tools/picture/ViewDrawing.h"
#include <QString>
#include <array>

namespace tintory {

// Both folders become the current directory, the names "Untitled.PAL" and
// "Untitled.CMP", both tables all 0 and the file tail forgotten. Does not redraw.
void ResetDocument(GlobalModule& state);

// The ten digit patterns drawn as index numbers, digit 0 first.
const std::array<QString, 10>& StandardDigitGlyphs();

// The version text shown on the splash and in the main window's caption.
QString StandardVersionText();

// Whether `pattern` (wildcards * and ?, relative to the current directory) names
// an ordinary, non-hidden file whose last four characters, upper-cased, equal
// `extension` (".PAL", ".CMP", ".DAT"). Only the first match decides. A pattern
// the file system rejects counts as absent.
bool FileIsPresent(const QString& pattern, const QString& extension);

// The digit glyphs as the view drawing takes them.
DigitGlyphTable ToDigitGlyphTable(const std::array<QString, 10>& glyphs);

} // namespace tintory
