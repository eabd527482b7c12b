// Feeds arbitrary bytes to the three readers of outside files: the settings
// file, the palette file and the colour map file. Each input is written once,
// as the settings file in a scratch folder made once, and all three read it:
// the palette and colour map readers by its absolute path, whatever its name;
// the settings reader only ever reads from the current folder, so the scratch
// folder is the current folder during each settings read and the folder the
// fuzzer started in is restored before it goes on.
//
// The settings are then written back as the editor writes them: composed, the
// composed bytes read again, and composed once more. The second read must give
// the flag, the count and every pair of the first, the second composition the
// same bytes (a fixed point), and every path line still in the list its bytes
// and its line end as they were. A pair is put first, as opening or saving
// does, and the list must keep its rules; one such list is written back too.
// Windows-1252 text must give back every byte string it decodes.
// libFuzzer reads and writes its corpus folders outside this function, so
// relative corpus folders keep meaning what they meant at start-up.

#include "document/RecentPairs.h"
#include "document/formats/DocumentFiles.h"
#include "document/formats/ForeignFormats.h"
#include "document/formats/SettingsFile.h"
#include "document/formats/Windows1252.h"
#include "document/model/DocumentState.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const QTemporaryDir& Scratch() {
    static const QTemporaryDir scratch;
    if (!scratch.isValid())
        std::abort();
    return scratch;
}

QString WriteInput(const QByteArray& bytes) {
    const QString path = Scratch().filePath("Tintory.DAT");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
    return path;
}

// Makes `folder` the current folder for as long as it lives, then goes back.
class CurrentFolderVisit {
public:
    explicit CurrentFolderVisit(const QString& folder) : previous_(QDir::currentPath()) {
        if (!QDir::setCurrent(folder))
            std::abort();
    }
    ~CurrentFolderVisit() {
        if (!QDir::setCurrent(previous_))
            std::abort();
    }
    CurrentFolderVisit(const CurrentFolderVisit&) = delete;
    CurrentFolderVisit& operator=(const CurrentFolderVisit&) = delete;

private:
    const QString previous_;
};

// The settings read from "Tintory.DAT" holding `bytes`, starting from the
// state the splash leaves.
tintory::GlobalModule ReadSettings(const QByteArray& bytes) {
    WriteInput(bytes);
    tintory::GlobalModule state;
    state.ShowIndexNumbers = 1;
    const CurrentFolderVisit visit(Scratch().path());
    tintory::ReadSettingsFile(state);
    return state;
}

// Ends the run when a property fails, naming its line in this file.
void Require(bool condition, int line = __builtin_LINE()) {
    if (condition)
        return;
    std::fprintf(stderr, "fuzz_document_readers.cpp:%d: a property failed\n", line);
    std::abort();
}

// The flag, the count and all six stored pairs.
bool SameSettings(const tintory::GlobalModule& a, const tintory::GlobalModule& b) {
    return a.ShowIndexNumbers == b.ShowIndexNumbers && a.RecentCount == b.RecentCount &&
           a.RecentPalettes == b.RecentPalettes && a.RecentColorMaps == b.RecentColorMaps;
}

// The path lines of the list, palette then colour map for each pair.
QStringList PathLinesOf(const tintory::GlobalModule& state) {
    QStringList lines;
    for (const tintory::RecentPair& pair : tintory::RecentPairsOf(state))
        lines << pair.palette << pair.colorMap;
    return lines;
}

// `written` is what the file holds after `state` was written and read back as
// `reread`, `before` the layout the state was read or last written with. The
// list comes back; composing it again gives the same bytes; each path line
// whose text is where it stood before keeps its bytes and its line end (but
// for an empty line after a lone CR, which has to end with a CR too), and
// any other line that holds a text found before keeps those bytes, and the
// first field stays byte for byte, unless the whole file was written anew in
// UTF-8.
void CheckWrittenBack(const tintory::GlobalModule& state, const tintory::SettingsFileLayout& before,
                      const QByteArray& written, const tintory::GlobalModule& reread) {
    Require(SameSettings(state, reread));
    Require(tintory::ComposeSettingsFile(reread).bytes == written);

    const tintory::SettingsFileLayout& after = reread.SettingsLayout;
    const QStringList lines = PathLinesOf(state);
    Require(after.paths.size() == lines.size());
    if (after.encoding != before.encoding)
        return; // written anew in UTF-8 as a whole
    if (before.flag) {
        Require(after.flag && after.flag->bytes == before.flag->bytes);
        Require(before.flag->end.isEmpty() || after.flag->end == before.flag->end);
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i < before.paths.size() && before.paths[i].text == lines[i]) {
            const tintory::SettingsPiece& line = before.paths[i];
            Require(after.paths[i].bytes == line.bytes);
            // An empty line's LF after a lone CR would end the line before it:
            // there the empty line ends with a CR too.
            const QByteArray& endBefore = i > 0 ? after.paths[i - 1].end : after.count->end;
            const bool lfAfterCr = line.bytes.isEmpty() && line.end == "\n" && endBefore == "\r";
            Require(line.end.isEmpty() || after.paths[i].end == (lfAfterCr ? "\r" : line.end));
            continue;
        }
        for (const tintory::SettingsPiece& line : before.paths)
            if (line.text == lines[i])
                Require(after.paths[i].bytes == line.bytes);
    }
}

// Writes `state` back and checks what a read of the written file gives.
void WriteBack(const tintory::GlobalModule& state) {
    const QByteArray written = tintory::ComposeSettingsFile(state).bytes;
    CheckWrittenBack(state, state.SettingsLayout, written, ReadSettings(written));
}

// Two entries are one pair when their paths name the same files as the
// document stores them: folder and name joined again.
QString StoredPath(const QString& path) {
    const tintory::SplitResult split = tintory::SplitPath(path);
    return tintory::JoinPath(split.folder, split.fileName);
}

bool SamePair(const tintory::RecentPair& a, const tintory::RecentPair& b) {
    return StoredPath(a.palette) == StoredPath(b.palette) &&
           StoredPath(a.colorMap) == StoredPath(b.colorMap);
}

bool IsEmpty(const tintory::RecentPair& pair) {
    return pair.palette.isEmpty() && pair.colorMap.isEmpty();
}

bool HoldsLineEnd(const tintory::RecentPair& pair) {
    return pair.palette.contains('\r') || pair.palette.contains('\n') ||
           pair.colorMap.contains('\r') || pair.colorMap.contains('\n');
}

// The pairs opening or saving could put first: every stored pair, as stored
// and by another spelling of its paths; a new pair, one only Unicode can
// write, halves of pairs, nothing, and paths that cannot stand in a line.
std::vector<tintory::RecentPair> CandidatePairs(const tintory::GlobalModule& state) {
    std::vector<tintory::RecentPair> pairs = {
        {"/d/NEW.PAL", "/d/NEW.CMP"},
        {QString::fromUtf8("\u2713.PAL"), "N.CMP"},
        {QString::fromUtf8("caf\u00e9.PAL"), QString::fromUtf8("\u20ac.CMP")},
        {"", "N.CMP"},
        {"N.PAL", ""},
        {"", ""},
        {"a\rb.PAL", "N.CMP"},
        {"N.PAL", "a\nb.CMP"},
    };
    for (int i = 1; i <= tintory::kRecentPairCount; ++i) {
        const tintory::RecentPair stored{state.RecentPalettes[i], state.RecentColorMaps[i]};
        pairs.push_back(stored);
        pairs.push_back({StoredPath(stored.palette), StoredPath(stored.colorMap)});
        pairs.push_back({stored.colorMap, stored.palette});
    }
    return pairs;
}

// The list after `pair` was put first on `before`: each pair once, at most
// four, none without either path, the pair (as stored when it was there) first
// and the others in their order; nothing changes for a pair holding a line end.
void CheckPutFirst(const tintory::GlobalModule& before, const tintory::RecentPair& pair,
                   const tintory::GlobalModule& after, bool changed) {
    Require(changed == !SameSettings(before, after));
    if (HoldsLineEnd(pair)) {
        Require(!changed);
        return;
    }
    const std::vector<tintory::RecentPair> old = tintory::RecentPairsOf(before);
    const std::vector<tintory::RecentPair> list = tintory::RecentPairsOf(after);
    Require(after.RecentCount >= 0 && after.RecentCount <= tintory::kRecentMenuCount);
    Require(int(list.size()) == after.RecentCount);
    for (int i = after.RecentCount + 1; i <= tintory::kRecentPairCount; ++i)
        Require(after.RecentPalettes[i].isEmpty() && after.RecentColorMaps[i].isEmpty());

    // The entry found moves up as it is stored, so a pair that is the same as
    // an entry without paths (by another spelling) is dropped with it.
    const auto found = std::find_if(old.begin(), old.end(),
                                    [&](const auto& entry) { return SamePair(entry, pair); });
    const tintory::RecentPair first = found != old.end() ? *found : pair;
    std::vector<tintory::RecentPair> expected;
    if (!IsEmpty(first))
        expected.push_back(first);
    for (const tintory::RecentPair& entry : old) {
        const bool seen = std::any_of(expected.begin(), expected.end(),
                                      [&](const auto& kept) { return SamePair(kept, entry); });
        if (!IsEmpty(entry) && !seen)
            expected.push_back(entry);
    }
    if (expected.size() > size_t(tintory::kRecentMenuCount))
        expected.resize(tintory::kRecentMenuCount);
    Require(list == expected);
}

void CheckSettings(const QByteArray& bytes) {
    const tintory::GlobalModule state = ReadSettings(bytes);
    if (state.RecentCount < 1 && !state.RecentPalettes[1].isEmpty())
        std::abort(); // no pair may be read when none is announced
    WriteBack(state);

    const std::vector<tintory::RecentPair> candidates = CandidatePairs(state);
    for (size_t c = 0; c < candidates.size(); ++c) {
        tintory::GlobalModule opened = state;
        const bool changed = tintory::PutRecentPairFirst(opened, candidates[c]);
        CheckPutFirst(state, candidates[c], opened, changed);
        if (c == size_t(bytes.size()) % candidates.size())
            WriteBack(opened); // one of them, which one varying with the input
    }
}

// Every byte string decodes to text that encodes to it again, and that text
// decodes back from its bytes; so does text that encodes at all.
void CheckWindows1252(const QByteArray& bytes) {
    const QString text = tintory::DecodeWindows1252(bytes);
    Require(text.size() == bytes.size());
    Require(tintory::EncodeWindows1252(text) == bytes);
    const QString unicode = QString::fromUtf8(bytes);
    if (const auto encoded = tintory::EncodeWindows1252(unicode))
        Require(tintory::DecodeWindows1252(*encoded) == unicode);
}

// The value of a libFuzzer flag "-name=value" in `argument`, if it is that flag.
const char* FlagValue(const char* argument, const char* name) {
    const size_t length = std::strlen(name);
    if (std::strncmp(argument, name, length) != 0 || argument[length] != '=')
        return nullptr;
    return argument + length + 1;
}

} // namespace

// A crash inside the settings read happens while the scratch folder is the
// current folder, so a relative place for the crash file would put it there,
// out of sight and deleted with the folder. Before libFuzzer reads its flags,
// the places for crash files are made absolute against the folder the fuzzer
// starts in; without -artifact_prefix that folder itself is given, where
// libFuzzer would put them anyway.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::vector<std::string> arguments(*argv, *argv + *argc);
    static std::vector<char*> pointers;
    const std::filesystem::path start = std::filesystem::current_path();
    bool prefixGiven = false;
    for (std::string& argument : arguments) {
        if (const char* value = FlagValue(argument.c_str(), "-artifact_prefix")) {
            prefixGiven = true;
            argument = "-artifact_prefix=" + (start / value).string();
        } else if (const char* path = FlagValue(argument.c_str(), "-exact_artifact_path")) {
            if (*path != '\0')
                argument = "-exact_artifact_path=" + (start / path).string();
        }
    }
    if (!prefixGiven) // first after the program name, ahead of any -ignore_remaining_args
        arguments.insert(arguments.begin() + 1, "-artifact_prefix=" + (start / "").string());
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    *argc = int(arguments.size());
    *argv = pointers.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString input = WriteInput(bytes);
    // A file plainly of another format (a PNG, a text palette, ...) is refused
    // whatever its length; any other is read when it is long enough.
    const auto foreign = [&](tintory::GameFileKind kind) {
        return tintory::ForeignFormatRefusal(input, bytes, kind).has_value();
    };
    const bool foreignPalette = foreign(tintory::GameFileKind::Palette);
    const tintory::PaletteRead palette = tintory::ReadPaletteFile(input);
    if (bool(palette.palette) != (!foreignPalette && size >= size_t(tintory::kPaletteFileSize)))
        std::abort();

    const bool foreignColorMap = foreign(tintory::GameFileKind::ColorMap);
    const tintory::ColorMapRead colorMap = tintory::ReadColorMapFile(input);
    if (bool(colorMap.colorMap) != (!foreignColorMap && size >= size_t(tintory::kColorMapRowsSize)))
        std::abort();
    if (bool(colorMap.tail) != (!foreignColorMap && size >= size_t(tintory::kColorMapFileSize)))
        std::abort(); // the tail is kept only when the file holds all of it

    CheckSettings(bytes); // writes the scratch file over, last
    CheckWindows1252(bytes);
    return 0;
}
