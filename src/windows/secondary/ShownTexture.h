#pragma once
// The light preview's picture made a BM texture ("Save as texture..."),
// through the function tintory-cli texture make uses.

#include "document/formats/PictureFile.h"
#include "tools/ColorTables.h"
#include "windows/dialogs/TextureSave.h"

#include <QString>

namespace tintory {

// Makes the texture of `shown` under `palette` as `choices` say and writes it
// to choices.target (a file or ARCHIVE:NAME.BM). An indexed picture keeps its
// indices; a colour picture is read again from `picturePath`, its alpha with
// it, so that see-through pixels can become index 0. Returns the error, or an
// empty text when the texture was written.
QString SaveShownAsTexture(const PreviewPicture& shown, const QString& picturePath,
                           const Palette& palette, const TextureSaveChoices& choices);

} // namespace tintory
