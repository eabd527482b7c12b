#pragma once
// The pictures textures are made from and exported as. A picture read for
// texture make keeps each pixel's colour and alpha and, when it is indexed (a
// colour table: indexed PNG, GIF, 8-bit BMP), its indices and table. An
// exported texture is an indexed PNG whose colour table is the palette
// widened, index 0 see-through (tRNS) in a transparent texture, so that a
// paint program edits it and texture make brings it back index for index.
//
// No Qt Gui type appears in this header.

#include "document/storage/FileBytes.h"
#include "tools/picture/TextureMaking.h"

#include <QSize>
#include <QString>
#include <functional>
#include <optional>

namespace tintory {

struct SourcePictureRead {
    std::optional<SourcePicture> picture;
    QString error; // names the file and the reason
};

// The picture at `path` (ARCHIVE:NAME too). `sizeProblem` is asked about the
// picture's size before its pixels are decoded; what it says refuses it, as
// "Cannot make the texture: " and the problem.
SourcePictureRead ReadSourcePicture(const QString& path,
                                    const std::function<QString(QSize)>& sizeProblem);

// The entries' colours as paint programs see them: each file value widened.
EntryColors WidenedEntryColors(const Palette& palette);

// Writes `texture` as an indexed PNG under `colors`.
FileError WriteTexturePng(const QString& path, const IndexedPicture& texture,
                          const EntryColors& colors);

} // namespace tintory
