/*
 * One static table ties each kind of file to its wording for messages, its extensions and, where
 * content can show the kind, a test of the bytes. Lookups by name and by content both walk that
 * table from the top, so the order of its rows decides which kind is listed first and which test
 * wins. The check for a misnamed file builds on the lookup by name.
 */
#include "document/formats/FileKinds.h"

#include "document/archive/GobDirectory.h"
#include "document/formats/BmTexture.h"
#include "document/formats/DocumentFiles.h"
#include "document/formats/GimpPalette.h"
#include "document/formats/JascPalette.h"
#include "document/formats/PngPalette.h"
#include "document/formats/Sprite.h"

#include <QFileInfo>
#include <QStringList>
#include <algorithm>

namespace tintory {

namespace {

// Only these two exact sizes count, so a caller who passes just the start of a file must pass more
// than kColorMapFileSize bytes, or a longer file cut there would pass for a colour map.
bool IsColorMapContent(const QByteArray& bytes) {
    return bytes.size() == kColorMapRowsSize || bytes.size() == kColorMapFileSize;
}

// The level's text files start with their kind and version: "LEV 2.1".
template <const char* Word> bool StartsWithWord(const QByteArray& bytes) {
    // The blank or tab after the word is required: without it the one-letter word "O" would claim
    // any text that begins with that letter.
    const QByteArray word(Word);
    return bytes.startsWith(word + ' ') || bytes.startsWith(word + '\t');
}
// These are named arrays because a string literal cannot be a template argument.
constexpr char kLevelWord[] = "LEV";
constexpr char kObjectsWord[] = "O";
constexpr char kScriptWord[] = "INF";
constexpr char kModelWord[] = "3DO";

bool IsVocSound(const QByteArray& bytes) {
    return bytes.startsWith("Creative Voice File");
}

struct KindRow {
    KindOfFile kind;
    const char* name;
    // KindsOfName lowers the suffix before it looks here, so an extension in capitals would never
    // match.
    QStringList extensions; // lower case, without the dot
    // Null for a kind that content cannot show; KindOfContent tests for that before it calls.
    bool (*recognises)(const QByteArray& bytes);
};

// A colour map is known only by its size, which a file of another kind can
// share, so it comes after the signatures; a game palette's bytes (0..63) are
// no signature's. Of the kinds of one extension the first names it.
const std::vector<KindRow>& KindRows() {
    static const std::vector<KindRow> rows = {
        {KindOfFile::PngPicture, "a PNG picture", {"png"}, HasPngSignature},
        {KindOfFile::BmTexture, "a BM texture", {"bm"}, IsBmTexture},
        {KindOfFile::GobArchive, "a GOB archive", {"gob"}, HasGobMagic},
        {KindOfFile::WaxSprite, "a WAX sprite", {"wax"}, IsWaxSprite},
        {KindOfFile::GamePalette, "a game palette", {"pal"}, IsGamePaletteFile},
        {KindOfFile::JascPalette, "a JASC palette", {"pal"}, HasJascSignature},
        {KindOfFile::GimpPalette, "a GIMP palette", {"gpl"}, HasGimpSignature},
        {KindOfFile::Level, "a level", {"lev"}, StartsWithWord<kLevelWord>},
        {KindOfFile::LevelObjects, "a level's objects", {"o"}, StartsWithWord<kObjectsWord>},
        {KindOfFile::LevelScript, "a level's INF script", {"inf"}, StartsWithWord<kScriptWord>},
        {KindOfFile::Sound, "a sound", {"voc"}, IsVocSound},
        {KindOfFile::Model3d, "a 3-D model", {"3do"}, StartsWithWord<kModelWord>},
        {KindOfFile::Music, "a music file", {"gmd"}, nullptr},
        {KindOfFile::FmeSprite, "an FME sprite", {"fme"}, nullptr},
        {KindOfFile::OtherPicture,
         "a picture",
         {"bmp", "gif", "jpg", "jpeg", "tga", "pcx"},
         nullptr},
        {KindOfFile::AdobeColorTable, "an Adobe colour table", {"act"}, nullptr},
        {KindOfFile::ColorMap, "a colour map", {"cmp"}, IsColorMapContent},
    };
    return rows;
}

const KindRow& RowOf(KindOfFile kind) {
    for (const KindRow& row : KindRows())
        if (row.kind == kind)
            return row;
    // Every kind has a row, so the loop finds it; a new kind without one would be named as the
    // first row's.
    return KindRows().front();
}

} // namespace

QString KindOfFileName(KindOfFile kind) {
    return RowOf(kind).name;
}

std::vector<KindOfFile> KindsOfName(const QString& fileName) {
    std::vector<KindOfFile> kinds;
    const QString extension = QFileInfo(fileName).suffix().toLower();
    if (extension.isEmpty())
        return kinds;
    // Several kinds can share an extension: "x.pal" gives GamePalette, then JascPalette.
    for (const KindRow& row : KindRows())
        if (row.extensions.contains(extension))
            kinds.push_back(row.kind);
    return kinds;
}

std::optional<KindOfFile> KindOfContent(const QByteArray& bytes) {
    for (const KindRow& row : KindRows())
        if (row.recognises && row.recognises(bytes))
            return row.kind;
    return std::nullopt;
}

std::optional<QString> MisnamedKind(const QString& fileName, KindOfFile written) {
    const std::vector<KindOfFile> named = KindsOfName(fileName);
    // A match with any of the named kinds will do, so a JASC palette may be written as "x.pal"
    // although the game palette comes first.
    if (named.empty() || std::find(named.begin(), named.end(), written) != named.end())
        return std::nullopt;
    // The suffix is shown as typed: a BM texture for "WALL.PNG" gives "a BM texture under the name
    // of a PNG picture (.PNG)".
    return QString("%1 under the name of %2 (.%3)")
        .arg(KindOfFileName(written), KindOfFileName(named.front()), QFileInfo(fileName).suffix());
}

} // namespace tintory
