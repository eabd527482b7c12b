// Feeds arbitrary bytes to the three readers of outside files: the settings
// file, the palette file and the colour map file. Each input is written once,
// as the settings file in a scratch folder made once, and all three read it:
// the palette and colour map readers by its absolute path, whatever its name;
// the settings reader only ever reads from the current folder, so the scratch
// folder is the current folder during that one read and the folder the fuzzer
// started in is restored before it goes on.
// libFuzzer reads and writes its corpus folders outside this function, so
// relative corpus folders keep meaning what they meant at start-up.

#include "document/DocumentState.h"
#include "document/formats/DocumentFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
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

QString WriteInput(const uint8_t* data, size_t size) {
    const QString path = Scratch().filePath("Tintory.DAT");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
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

tintory::GlobalModule ReadSettings() {
    tintory::GlobalModule state;
    state.ShowIndexNumbers = 1;
    const CurrentFolderVisit visit(Scratch().path());
    tintory::ReadSettingsFile(state);
    return state;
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
    const QString input = WriteInput(data, size);
    const tintory::GlobalModule state = ReadSettings();
    if (state.RecentCount < 1 && !state.RecentPalettes[1].isEmpty())
        std::abort(); // no pair may be read when none is announced

    const tintory::PaletteRead palette = tintory::ReadPaletteFile(input);
    if (bool(palette.palette) != (size >= size_t(tintory::kPaletteFileSize)))
        std::abort();

    const tintory::ColorMapRead colorMap = tintory::ReadColorMapFile(input);
    if (bool(colorMap.colorMap) != (size >= size_t(tintory::kColorMapRowsSize)))
        std::abort();
    if (bool(colorMap.tail) != (size >= size_t(tintory::kColorMapFileSize)))
        std::abort(); // the tail is kept only when the file holds all of it
    return 0;
}
