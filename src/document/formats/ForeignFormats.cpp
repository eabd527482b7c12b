#include "document/formats/ForeignFormats.h"
#include "document/archive/NamedFiles.h"

#include "document/archive/GobArchive.h"
#include "document/formats/BmTexture.h"
#include "document/formats/GimpPalette.h"
#include "document/formats/JascPalette.h"
#include "document/formats/PngPalette.h"

#include <QFileInfo>

namespace tintory {

namespace {

// Enough of a file's start for every signature below (JASC's first line with
// its line end, "GIMP Palette").
constexpr qint64 kSignatureSpan = 16;

struct ForeignFormat {
    bool (*recognises)(const QByteArray& start);
    const char* name;
    const char* advice;
};

const char* const kImportAdvice = "use Import palette (tintory-cli import)";

const ForeignFormat kForeignFormats[] = {
    {HasJascSignature, "a JASC palette", kImportAdvice},
    {HasGimpSignature, "a GIMP palette", kImportAdvice},
    {HasPngSignature, "a PNG picture", kImportAdvice},
    {HasGobMagic, "a GOB archive",
     "name one of its entries as ARCHIVE:NAME, or use Open from archive (tintory-cli gob list)"},
    {IsBmTexture, "a BM texture", "preview it in the light preview (tintory-cli preview)"},
};

} // namespace

std::optional<QString> ForeignFormatRefusal(const QString& path, const QByteArray& start,
                                            GameFileKind kind) {
    for (const ForeignFormat& format : kForeignFormats)
        if (format.recognises(start))
            return QString("%1 is %2, not %3: %4")
                .arg(QFileInfo(path).fileName(), format.name,
                     kind == GameFileKind::Palette ? "a game palette" : "a colour map",
                     format.advice);
    return std::nullopt;
}

std::optional<QByteArray> ReadGameFilePrefix(const QString& path, GameFileKind kind,
                                             qint64 minimumSize, qint64 readLimit, QString& error) {
    std::optional<QByteArray> bytes = ReadFilePrefix(path, minimumSize, readLimit, error);
    // A file too short for its kind is looked at once more: a small text
    // palette is better told for what it is than called short.
    QString ignored;
    const QByteArray start =
        bytes ? bytes->left(kSignatureSpan)
              : ReadFilePrefix(path, 0, kSignatureSpan, ignored).value_or(QByteArray());
    if (std::optional<QString> refusal = ForeignFormatRefusal(path, start, kind)) {
        error = *refusal;
        return std::nullopt;
    }
    return bytes;
}

} // namespace tintory
