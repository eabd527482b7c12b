#include "cli/SwapTextures.h"

#include "cli/CliFiles.h"
#include "cli/OutputKinds.h"
#include "cli/OutputOverInput.h"
#include "document/archive/ArchivePaths.h"
#include "document/archive/GobArchive.h"
#include "document/archive/NamedFiles.h"
#include "document/formats/DocumentFiles.h"
#include "document/formats/TexturesAndSprites.h"
#include "document/model/DocumentState.h"
#include "document/storage/FileBytes.h"
#include "document/storage/FileIdentity.h"
#include "tools/color/SwapPaletteEntries.h"

#include <map>
#include <memory>

namespace tintory::cli {

namespace {

// Every write of the command, by the file it rewrites: an archive with the
// entries it gets, or a file of its own with its bytes.
class WriteSet {
public:
    // The path decides the route: one that splits into archive and entry joins that archive's
    // list, any other becomes a file of its own.
    void add(const QString& path, const QByteArray& bytes) {
        if (const auto entry = SplitArchiveEntryPath(path))
            addEntry(entry->archive, entry->entry, bytes);
        else
            files_.push_back({path, bytes});
    }
    // Two spellings of one archive's name are one archive, rewritten once.
    void addEntry(const QString& archive, const QString& entry, const QByteArray& bytes) {
        // operator[] starts an empty list for an archive not seen before. A palette, a colour map
        // and textures bound for the same archive thus gather in one list, in the order they were
        // added.
        archives_[WhereNameLeads(archive)].append({entry, bytes});
    }

    // Prepares every write, then commits them; nothing is committed unless all
    // were prepared. Each failure is printed; returns the exit status.
    int write(const QString& command, CliIo& io) {
        std::vector<std::unique_ptr<PreparedWrite>> prepared;
        bool failed = false;
        for (const auto& [archive, entries] : archives_) {
            prepared.push_back(std::make_unique<PreparedWrite>(archive));
            if (FileError error = prepared.back()->prepareEntries(entries)) {
                FileFailure(command, *error, io);
                failed = true;
            }
        }
        for (const auto& [path, bytes] : files_) {
            prepared.push_back(std::make_unique<PreparedWrite>(path));
            if (FileError error = prepared.back()->prepare(bytes)) {
                FileFailure(command, *error, io);
                failed = true;
            }
        }
        if (failed) {
            io.err << "tintory-cli " << command << ": nothing was written.\n";
            io.err.flush();
            return kExitFileError;
        }
        // One commit for all: a kill at any moment leaves every file old or,
        // once the next read or write has settled it, every file new.
        std::vector<PreparedWrite*> writes;
        for (const auto& write : prepared)
            writes.push_back(write.get());
        const WritesCommitted committed = CommitPreparedWrites(writes);
        if (committed.error) {
            QStringList written;
            for (int i = 0; i < committed.replaced; ++i)
                written << "\"" + writes[size_t(i)]->path() + "\"";
            FileFailure(command,
                        *committed.error +
                            (written.isEmpty()
                                 ? QString(" Nothing else was written.")
                                 : QString(" Already written: %1.").arg(written.join(", "))),
                        io);
            return kExitFileError;
        }
        return kExitOk;
    }

private:
    std::map<QString, PreparedWrite::ArchiveEntries> archives_;
    std::vector<std::pair<QString, QByteArray>> files_;
};

} // namespace

int SwapWithTextures(const QString& command, const QStringList& paths, int a, int b,
                     const QStringList& textures, bool force, CliIo& io) {
    // An archive of textures is rewritten in place, the pair may go into it as
    // entries; only a file of its own in its place would replace it.
    QList<KindedFile> inputs = {{paths[0], FileKind::Palette}, {paths[1], FileKind::ColorMap}};
    for (const QString& texture : textures) {
        if (!IsGobArchive(texture)) {
            inputs.append({texture, FileKind::Texture});
            continue;
        }
        for (const QString& output : {paths[2], paths[3]})
            if (!SplitArchiveEntryPath(output) && NamesMeet(output, texture))
                return FileFailure(command,
                                   QString("Cannot write \"%1\": it leads to the archive \"%2\" "
                                           "whose textures follow the swap; nothing was written.")
                                       .arg(output, texture),
                                   io);
    }
    if (auto refused = RefuseOutputOverInput(
            command, inputs, {{paths[2], FileKind::Palette}, {paths[3], FileKind::ColorMap}}, io))
        return *refused;
    if (NamesMeet(paths[2], paths[3]))
        return FileFailure(command,
                           QString("Cannot write \"%1\": the palette and the colour map need a "
                                   "file each, and \"%2\" leads to the same file.")
                               .arg(paths[2], paths[3]),
                           io);

    const std::optional<PairOutputChecks> checks = CheckPairOutputs(command, paths, force, io);
    if (!checks)
        return kExitFileError;

    const IndexedArtRead art = ReadTexturesAndSprites(textures);
    if (!art.error.isEmpty())
        return FileFailure(command, art.error, io);
    NoteArchivesWithoutArt(command, art, io);
    if (a == 0 || b == 0)
        for (const IndexedArt& item : art.items)
            if (item.zeroIsClear)
                return FileFailure(command,
                                   QString("index 0 is see-through in \"%1\", so exchanging it "
                                           "would change what shows; nothing was written.")
                                       .arg(item.name),
                                   io);

    std::optional<GlobalModule> loaded = LoadDocumentPair(command, paths[0], paths[1], io);
    if (!loaded)
        return kExitFileError;
    GlobalModule& state = *loaded;
    SwapPaletteEntries(state.Palette, state.ColorMap, a, b);

    WriteSet writes;
    writes.add(paths[2], PaletteFileBytes(state.Palette));
    writes.add(paths[3], ColorMapFileBytes(state.ColorMap, state.ColorMapTail));
    for (const IndexedArt& item : art.items) {
        const QByteArray swapped = SwapStoredIndices(item, a, b);
        if (swapped == item.bytes)
            continue; // uses neither entry: its file or entry stays as it is
        if (item.archive.isEmpty())
            writes.add(item.name, swapped);
        else
            writes.addEntry(item.archive, item.name, swapped);
    }
    const int status = writes.write(command, io);
    if (status == kExitOk)
        SayReplacedEntries(command, *checks, io);
    return status;
}

} // namespace tintory::cli
