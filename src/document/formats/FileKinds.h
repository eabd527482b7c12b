#pragma once
// The kinds of file Tintory meets, each recognised by the extensions its
// files are named with and, where it has one, by its first bytes. A file
// written under the name of another kind (a texture as X.png, a palette as an
// archive's SECBASE.LEV) would be taken for that kind by every program that
// reads it, so writers ask this table before they write.

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace tintory {

enum class KindOfFile {
    GamePalette,
    ColorMap,
    BmTexture,
    FmeSprite,
    WaxSprite,
    Level,
    LevelObjects,
    LevelScript,
    GobArchive,
    PngPicture,
    OtherPicture,
    JascPalette,
    GimpPalette,
    AdobeColorTable,
    Sound,
    Music,
    Model3d,
};

// The kind's name in messages, with its article: "a game palette", "an FME
// sprite", ...
QString KindOfFileName(KindOfFile kind);

// The kinds whose files are named with the extension of `fileName` (an entry
// name or a path); empty for an extension no kind here uses, or none.
std::vector<KindOfFile> KindsOfName(const QString& fileName);

// The kind the whole content `bytes` of a file shows: a signature (PNG, BM,
// GOB, WAX, JASC, GIMP, the level's text files, a sound, a model), or the
// exact size and values of a game palette or colour map. Nothing when the
// bytes show no kind (an FME sprite has no signature).
std::optional<KindOfFile> KindOfContent(const QByteArray& bytes);

// Enough of a file's start for KindOfContent, or its whole when shorter: the
// size of a colour map with its tail, and one byte more to tell it from a
// longer file.
constexpr qint64 kKindOfContentSpan = 8321;

// Why writing a file of `written` kind under `fileName` would be a mistake:
// "a BM texture under the name of a PNG picture (.png)"; nothing when the
// name's extension is one of `written`'s or of no kind here.
std::optional<QString> MisnamedKind(const QString& fileName, KindOfFile written);

} // namespace tintory
