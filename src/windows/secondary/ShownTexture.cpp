/*
 * Turns the picture on show into texture bytes and writes them to the chosen target. The palette
 * and choices fill the settings, the source comes from the indices in memory or from a fresh read
 * of the file, and MakeTexture combines them. A step that fails returns its message at once, so
 * writing starts only when there are bytes.
 */
#include "windows/secondary/ShownTexture.h"

#include "document/archive/NamedFiles.h"
#include "document/formats/TextureMaker.h"
#include "document/formats/TexturePicture.h"
#include "document/storage/FileBytes.h"

namespace tintory {

QString SaveShownAsTexture(const PreviewPicture& shown, const QString& picturePath,
                           const Palette& palette, const TextureSaveChoices& choices) {
    TextureMaking making;
    making.colors = WidenedEntryColors(palette);
    making.candidates = CandidatesInRange(choices.first, choices.last);
    making.transparency = choices.transparency;
    making.dither = choices.dither;
    BmWriting writing;
    writing.compression = choices.compression;

    SourcePicture source;
    if (const auto* indexed = std::get_if<IndexedPicture>(&shown)) {
        source = SourceOfIndices(*indexed, making.colors);
    } else {
        // The size check works on a copy with compression off, so the chosen compression still
        // reaches MakeTexture.
        SourcePictureRead read = ReadSourcePicture(picturePath, [&](QSize size) {
            BmWriting sizesOnly = writing;
            sizesOnly.compression = BmCompression::None;
            return BmWritingProblem({size}, sizesOnly);
        });
        if (!read.picture)
            return read.error;
        source = std::move(*read.picture);
    }
    const MadeTexture made = MakeTexture({source}, making, writing);
    // Tested before the empty bytes, because this case has its own wording and leaves made.problem
    // unused.
    if (made.noCandidate)
        return "Cannot make the texture: no entry is left to map pixels to (the candidates, "
               "less entry 0 in a transparent texture).";
    if (made.bytes.isEmpty())
        return "Cannot make the texture: " + made.problem + ".";
    if (FileError failure = WriteWholeFile(choices.target, made.bytes))
        return *failure;
    return {};
}

} // namespace tintory
