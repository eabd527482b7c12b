/*
 * Checks how palettes and colour maps are read from and written to raw game files, first through
 * the single-file functions and then through loading and saving a whole document. Known bytes go
 * into a temporary folder and are compared with table cells, or tables are written and compared
 * with the bytes on disk. A palette byte becomes a value four times as large; a colour map is 32
 * rows of 256 cells, with an optional 128-byte tail. Errors come back as text, so a false result
 * from a write or load means success. A document's state holds both tables, the tail and the file
 * names: loading fills it and saving takes its destinations from it.
 */
#include "document/formats/DocumentFiles.h"
#include "document/DocumentTestSupport.h"
#include "document/model/DocumentState.h"

#include <QFileInfo>

namespace tintory {
namespace {

using testing::CountingBytes;

class DocumentFiles : public testing::TemporaryWorkingFolder {};

TEST_F(DocumentFiles, PaletteBytesRoundTripForEveryByteValue) {
    // 768 bytes covering every value 0..255 three times, 64..255 included.
    const QByteArray original = CountingBytes(kPaletteFileSize);
    writeBytes(file("in.PAL"), original);
    const PaletteRead read = ReadPaletteFile(file("in.PAL"));
    ASSERT_TRUE(read.palette) << read.error.toStdString();
    EXPECT_EQ((*read.palette)(0, Red), 0);
    EXPECT_EQ((*read.palette)(0, Blue), 8);       // byte 2
    // Colour 85 starts at byte 3 * 85 = 255, so its red is 1020. The table must hold values well
    // past 255 for the write below to give the same byte back.
    EXPECT_EQ((*read.palette)(85, Red), 4 * 255); // byte 255, not clamped
    ASSERT_FALSE(WritePaletteFile(file("out.PAL"), *read.palette));
    EXPECT_EQ(readBytes(file("out.PAL")), original);
}

// Quarters rounded half to even; the 253..255 that tools give are written as
// 63, the largest the game shows (254 and 255 would round to 64), while the
// values of file bytes above 63 go back as those bytes.
TEST_F(DocumentFiles, PaletteValuesAreWrittenAsQuartersRoundedHalfToEven) {
    const struct {
        int value;
        int byte;
    } cases[] = {{0, 0},      {1, 0},      {2, 0},      {3, 1},    {6, 2},    {10, 2},
                 {14, 4},     {252, 63},   {253, 63},   {254, 63}, {255, 63}, {256, 64},
                 {1020, 255}, {1022, 255}, {1030, 255}, {-1, 0},   {-40, 0}}; // no byte: clamped
    Palette palette;
    // Case i sits in the green of colour i, which the file keeps at byte 3 * i + 1. Halves show
    // the rounding: 6 / 4 = 1.5 goes up to 2, while 10 / 4 = 2.5 goes down to 2.
    for (size_t i = 0; i < std::size(cases); ++i)
        palette(int(i), Green) = int16_t(cases[i].value);
    ASSERT_FALSE(WritePaletteFile(file("q.PAL"), palette));
    const QByteArray bytes = readBytes(file("q.PAL"));
    ASSERT_EQ(bytes.size(), kPaletteFileSize);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(uint8_t(bytes[int(3 * i + 1)]), cases[i].byte) << "value " << cases[i].value;
}

// Cell (light, colour) is byte 256 * light + colour, so the last cell, (31, 255), is byte 8191 and
// the tail starts at byte 8192. The counting starts at 7 so that a table left at zero cannot pass.
TEST_F(DocumentFiles, ColorMapCellsComeLightByLightAndTheTailIsKept) {
    QByteArray original = CountingBytes(kColorMapFileSize, 7);
    writeBytes(file("in.CMP"), original);
    const ColorMapRead read = ReadColorMapFile(file("in.CMP"));
    ASSERT_TRUE(read.colorMap) << read.error.toStdString();
    EXPECT_EQ((*read.colorMap)(0, 0), 7);
    // Were the file stored colour by colour, this cell would come from byte 1 and be 8, not 7.
    EXPECT_EQ((*read.colorMap)(1, 0), (256 + 7) & 0xff); // byte 256 is light 1, colour 0
    EXPECT_EQ((*read.colorMap)(31, 255), (8191 + 7) & 0xff);
    ASSERT_TRUE(read.tail);
    EXPECT_EQ((*read.tail)[0], uint8_t(8192 + 7));
    ASSERT_FALSE(WriteColorMapFile(file("out.CMP"), *read.colorMap, read.tail));
    EXPECT_EQ(readBytes(file("out.CMP")), original);
}

TEST_F(DocumentFiles, AColorMapWithoutATailIsWrittenWithTheFixedRamp) {
    writeBytes(file("bare.CMP"), CountingBytes(kColorMapRowsSize));
    const ColorMapRead read = ReadColorMapFile(file("bare.CMP"));
    ASSERT_TRUE(read.colorMap);
    // A file that ends after the 8192 row bytes is valid, and its tail is reported as absent
    // rather than as zeros. That absence, handed on to the writer, is what makes it supply the
    // ramp.
    EXPECT_FALSE(read.tail);
    ASSERT_FALSE(WriteColorMapFile(file("out.CMP"), *read.colorMap, read.tail));
    const QByteArray written = readBytes(file("out.CMP"));
    ASSERT_EQ(written.size(), kColorMapFileSize);
    EXPECT_EQ(written.left(kColorMapRowsSize), CountingBytes(kColorMapRowsSize));
    const QByteArray tail = written.mid(kColorMapRowsSize);
    // The ramp opens with three zeros and then runs of four. Such runs all the way would reach 31
    // at index 123, yet the last four bytes must be 30, so both ends are checked.
    const int expectedStart[] = {0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2};
    for (int i = 0; i < int(std::size(expectedStart)); ++i)
        EXPECT_EQ(uint8_t(tail[i]), expectedStart[i]) << i;
    for (int i = 124; i < 128; ++i)
        EXPECT_EQ(uint8_t(tail[i]), 30) << i;
}

// Cells are wider than a byte, so out-of-range values must be clamped and not cut to their low
// eight bits: 300 would otherwise become 44, and -5 would become 251. The 255 in the last cell
// shows that the upper limit itself passes unchanged.
TEST_F(DocumentFiles, ColorMapCellsWithoutAByteAreClamped) {
    ColorMap colorMap;
    colorMap(0, 0) = -5;
    colorMap(0, 1) = 300;
    colorMap(31, 255) = 255;
    ASSERT_FALSE(WriteColorMapFile(file("c.CMP"), colorMap, std::nullopt));
    const QByteArray bytes = readBytes(file("c.CMP"));
    EXPECT_EQ(uint8_t(bytes[0]), 0);
    EXPECT_EQ(uint8_t(bytes[1]), 255);
    EXPECT_EQ(uint8_t(bytes[8191]), 255);
}

// Both old files are longer than what replaces them, 2000 against 768 bytes and 9000 against 8320.
// Overwriting from the start without shortening the file would leave a trail of 'x' behind.
TEST_F(DocumentFiles, WritesReplaceALongerOldFileWhole) {
    writeBytes(file("long.PAL"), QByteArray(2000, 'x'));
    writeBytes(file("long.CMP"), QByteArray(9000, 'x'));
    ASSERT_FALSE(WritePaletteFile(file("long.PAL"), Palette{}));
    ASSERT_FALSE(WriteColorMapFile(file("long.CMP"), ColorMap{}, std::nullopt));
    EXPECT_EQ(readBytes(file("long.PAL")), QByteArray(kPaletteFileSize, '\0'));
    EXPECT_EQ(QFileInfo(file("long.CMP")).size(), kColorMapFileSize);
}

TEST_F(DocumentFiles, LongerFilesAreReadFromTheirStart) {
    writeBytes(file("long.PAL"), CountingBytes(1000));
    const PaletteRead read = ReadPaletteFile(file("long.PAL"));
    ASSERT_TRUE(read.palette);
    // Byte 767 counts as 255, giving 1020. Taking the last 768 of the 1000 bytes instead would end
    // on byte 999, which counts as 231 and gives 924.
    EXPECT_EQ((*read.palette)(255, Blue), 4 * (767 & 0xff));
}

TEST_F(DocumentFiles, UnreadableFilesAreErrorsThatNameTheFileAndCreateNothing) {
    // Both files are one byte below the least that is accepted: 768 for a palette and 8192 for a
    // colour map, whose tail may be missing.
    writeBytes(file("short.PAL"), QByteArray(767, '\1'));
    writeBytes(file("short.CMP"), QByteArray(8191, '\1'));
    QDir().mkdir(file("folder.PAL"));
    const struct {
        QString name;
        bool palette;
        const char* reason;
    } cases[] = {
        {"missing.PAL", true, "does not exist"}, {"missing.CMP", false, "does not exist"},
        {"short.PAL", true, "767 bytes"},        {"short.CMP", false, "8191 bytes"},
        {"folder.PAL", true, "folder"},          {"nofolder/x.CMP", false, "does not exist"},
    };
    for (const auto& c : cases) {
        const QString path = file(c.name);
        const QString error =
            c.palette ? ReadPaletteFile(path).error : ReadColorMapFile(path).error;
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
        EXPECT_TRUE(error.contains(c.reason)) << error.toStdString();
    }
    // Reading must not open a file in a mode that creates it, or a mistyped name would leave an
    // empty file behind.
    EXPECT_FALSE(QFileInfo::exists(file("missing.PAL")));
    EXPECT_FALSE(QFileInfo::exists(file("missing.CMP")));
    EXPECT_EQ(QFileInfo(file("short.PAL")).size(), 767);
}

TEST_F(DocumentFiles, AFailedWriteNamesTheFileAndLeavesTheOldOne) {
    // The writer does not make missing folders; the path stays absent after the failure.
    const QString missingFolder = file("no/such/folder/x.PAL");
    const FileError error = WritePaletteFile(missingFolder, Palette{});
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->contains(missingFolder));
    EXPECT_FALSE(QFileInfo::exists(missingFolder));

    QDir().mkdir(file("taken.CMP")); // a folder stands where the file should go
    const FileError onFolder = WriteColorMapFile(file("taken.CMP"), ColorMap{}, std::nullopt);
    ASSERT_TRUE(onFolder);
    EXPECT_TRUE(onFolder->contains(file("taken.CMP")));
    EXPECT_TRUE(QFileInfo(file("taken.CMP")).isDir());

    QDir().mkdir(file("ro"));
    writeBytes(file("ro/keep.CMP"), QByteArray(8320, '\5'));
    // Taking write permission from the folder leaves the file itself writable. An overwrite in
    // place would therefore succeed, so the failure expected below shows that the write needs to
    // put a new file into the folder.
    QFile::setPermissions(file("ro"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (!QFileInfo(file("ro")).isWritable()) { // a superuser may write anywhere
        // These two checks do not end the test when they fail, so the permissions are still given
        // back below.
        EXPECT_TRUE(WriteColorMapFile(file("ro/keep.CMP"), ColorMap{}, std::nullopt));
        EXPECT_EQ(readBytes(file("ro/keep.CMP")), QByteArray(8320, '\5'));
    }
    // The file inside cannot be deleted while its folder is closed to writing.
    QFile::setPermissions(file("ro"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(DocumentFiles, SplitAndJoinUseTheLastSeparator) {
    // A name without a separator belongs to the current folder, so joining the two parts gives an
    // absolute path and not the bare name again.
    const SplitResult bare = SplitPath("LEVEL.PAL");
    EXPECT_EQ(bare.folder, QDir::currentPath());
    EXPECT_EQ(bare.fileName, "LEVEL.PAL");
    EXPECT_EQ(JoinPath(bare.folder, bare.fileName), QDir::currentPath() + "/LEVEL.PAL");

    // The separator belongs to neither part, and joining puts one back. That is why "/A.PAL" has
    // an empty folder: with "/" as its folder, the joined path would begin with two slashes, as
    // the last check shows.
    const struct {
        const char* path;
        const char* folder;
        const char* name;
    } cases[] = {{"/games/df/SECBASE.PAL", "/games/df", "SECBASE.PAL"},
                 {"rel/dir/A.CMP", "rel/dir", "A.CMP"},
                 {"/A.PAL", "", "A.PAL"},
                 {"/games/df/", "/games/df", ""},
                 {"a b,c/d e.PAL", "a b,c", "d e.PAL"}};
    for (const auto& c : cases) {
        const SplitResult split = SplitPath(c.path);
        EXPECT_EQ(split.folder, c.folder) << c.path;
        EXPECT_EQ(split.fileName, c.name) << c.path;
    }
    EXPECT_EQ(JoinPath("/", "A.PAL"), "//A.PAL"); // no other check or change
}

class LoadAndSave : public testing::TemporaryWorkingFolder {
protected:
    // The base class goes first, so that the temporary folder is there before the document is set
    // up. The two cells make the document differ from a freshly reset one, so a load that wrongly
    // resets it is noticed.
    void SetUp() override {
        TemporaryWorkingFolder::SetUp();
        ResetDocument(state);
        state.Palette(3, Red) = 12;
        state.ColorMap(4, 5) = 6;
    }
    GlobalModule state;
};

TEST_F(LoadAndSave, ALoadReplacesTablesTailAndNames) {
    QDir().mkdir("maps");
    writeBytes(file("A.PAL"), CountingBytes(kPaletteFileSize, 1));
    writeBytes(file("maps/B.CMP"), CountingBytes(kColorMapFileSize, 2));
    // The two files lie in different folders and count from different starts, 1 and 2, so swapped
    // folders or tables would show.
    ASSERT_FALSE(LoadDocument(state, path(), "A.PAL", path() + "/maps", "B.CMP"));
    EXPECT_EQ(state.Palette(0, Red), 4);
    EXPECT_EQ(state.ColorMap(0, 0), 2);
    ASSERT_TRUE(state.ColorMapTail);
    EXPECT_EQ(state.PaletteFolder, path());
    EXPECT_EQ(state.PaletteFileName, "A.PAL");
    EXPECT_EQ(state.ColorMapFolder, path() + "/maps");
    EXPECT_EQ(state.ColorMapFileName, "B.CMP");

    // Saved under new names: both files byte for byte, the tail included.
    state.PaletteFileName = "C.PAL";
    // Only the file names change; the folders remembered from the load still send the colour map
    // to maps.
    state.ColorMapFileName = "D.CMP";
    ASSERT_TRUE(SaveDocument(state).ok());
    EXPECT_EQ(readBytes(file("C.PAL")), CountingBytes(kPaletteFileSize, 1));
    EXPECT_EQ(readBytes(file("maps/D.CMP")), CountingBytes(kColorMapFileSize, 2));
}

// In the first two cases the palette is good and the colour map fails, so nothing may be stored
// until both have been read. Had good.PAL been stored, red of colour 3 would be byte 9, or 36,
// instead of the 12 set up before; good.CMP would turn the 6 in cell (4, 5) into 5.
TEST_F(LoadAndSave, AFailedLoadLeavesTheWholeDocumentAsItWas) {
    writeBytes(file("good.PAL"), CountingBytes(kPaletteFileSize));
    writeBytes(file("good.CMP"), CountingBytes(kColorMapFileSize));
    writeBytes(file("short.CMP"), QByteArray(100, '\1'));
    const GlobalModule before = state;
    const struct {
        const char* palette;
        const char* colorMap;
    } cases[] = {{"good.PAL", "short.CMP"}, {"good.PAL", "none.CMP"}, {"none.PAL", "good.CMP"}};
    for (const auto& c : cases) {
        const FileError error = LoadDocument(state, path(), c.palette, path(), c.colorMap);
        ASSERT_TRUE(error) << c.palette << " " << c.colorMap;
        EXPECT_EQ(state.Palette, before.Palette);
        EXPECT_EQ(state.ColorMap, before.ColorMap);
        EXPECT_EQ(state.PaletteFileName, before.PaletteFileName);
        EXPECT_EQ(state.ColorMapFileName, before.ColorMapFileName);
        EXPECT_EQ(state.PaletteFolder, before.PaletteFolder);
    }
    EXPECT_FALSE(QFileInfo::exists(file("none.PAL")));
    EXPECT_FALSE(QFileInfo::exists(file("none.CMP")));
}

// The colour map's own destination is usable, yet it is held back and gets an error of its own, so
// that a failed save does not leave a new colour map beside an old palette.
TEST_F(LoadAndSave, ASaveWritesNeitherFileWhenThePaletteFails) {
    state.PaletteFolder = path() + "/missing";
    const SaveResult result = SaveDocument(state);
    ASSERT_TRUE(result.palette);
    ASSERT_TRUE(result.colorMap);
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.message().contains("missing/Untitled.PAL"));
    EXPECT_TRUE(result.colorMap->contains("Untitled.CMP\" was not written"));
    EXPECT_FALSE(QFileInfo::exists(file("Untitled.CMP")));
}

TEST_F(LoadAndSave, NamesThatLeadToOneFileWriteNeither) {
    // The colour map written after the palette would replace it on disk.
    QDir().mkdir("out");
    writeBytes(file("out/KEEP"), "old");
    // The folders are spelled differently but lead to the same place, so comparing the texts is
    // not enough. LEVEL does not exist yet and KEEP does, so the comparison must work with and
    // without a file on disk.
    const struct {
        const char* paletteFolder;
        const char* paletteName;
        const char* colorMapFolder;
        const char* colorMapName;
    } cases[] = {
        {"out", "LEVEL", "out", "LEVEL"},
        {"out", "LEVEL", "out/", "LEVEL"},
        {"out", "LEVEL", "out/.", "LEVEL"},
        {"out", "KEEP", "./out", "KEEP"},
    };
    for (const auto& c : cases) {
        state.PaletteFolder = c.paletteFolder;
        state.PaletteFileName = c.paletteName;
        state.ColorMapFolder = c.colorMapFolder;
        state.ColorMapFileName = c.colorMapName;
        const SaveResult result = SaveDocument(state);
        ASSERT_TRUE(result.palette) << c.colorMapFolder;
        ASSERT_TRUE(result.colorMap);
        EXPECT_TRUE(result.palette->contains(c.paletteName)) << result.palette->toStdString();
        // Both halves of the result are set, but the list of errors joins them into one.
        EXPECT_EQ(result.errors().size(), 1); // one reason, told once
    }
    EXPECT_FALSE(QFileInfo::exists(file("out/LEVEL")));
    EXPECT_EQ(readBytes(file("out/KEEP")), "old");

    // Names that differ only in case are two files here.
    state.PaletteFileName = "level";
    // The palette's folder is still "out" from the last case, so the two names differ in nothing
    // but case.
    state.ColorMapFolder = "out";
    state.ColorMapFileName = "LEVEL";
    EXPECT_TRUE(SaveDocument(state).ok());
}

} // namespace
} // namespace tintory
