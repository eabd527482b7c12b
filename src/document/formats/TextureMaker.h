#pragma once
// A BM texture made of pictures: the one way texture make (tintory-cli) and
// the light preview's "Save as texture..." turn pictures into a texture's
// bytes. The texture is transparent as `making.transparency` says of the
// pictures; sizes and compression are checked before any pixel is mapped.

#include "document/formats/BmTextureWriter.h"
#include "tools/picture/TextureMaking.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace tintory {

struct MadeTexture {
    QByteArray bytes;         // empty when refused
    QString problem;          // why not, when refused: the format's limit, a compression
    bool noCandidate = false; // refused because no entry is left to map pixels to
};

// `writing.transparent` is decided here from the pictures.
MadeTexture MakeTexture(const std::vector<SourcePicture>& pictures, const TextureMaking& making,
                        BmWriting writing);

// An indexed picture as a picture to make a texture of: its indices under the
// palette's widened colours, so that they are kept; index 0 see-through
// (alpha 0) where the picture shows it so.
SourcePicture SourceOfIndices(const IndexedPicture& picture, const EntryColors& colors);

} // namespace tintory
