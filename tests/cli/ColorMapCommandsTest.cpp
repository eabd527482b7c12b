// tintory-cli calc, haze and filter against their operations called directly:
// the same readers, the operation, the same writer, byte for byte.

#include "CliTestSupport.h"

#include "document/DocumentFiles.h"
#include "tools/ColorMapCalculation.h"
#include "tools/DistanceHaze.h"
#include "tools/ZeroLightFilter.h"

#include <functional>

namespace tintory {
namespace {

using testing::PseudoRandomBytes;

// Palette file bytes as a game's: sixteen ramps of sixteen 6-bit shades, with
// every eighth entry a repeat of the one before, so there are ties to break.
QByteArray RampPaletteBytes() {
    QByteArray bytes(kPaletteFileSize, '\0');
    const int hues[16][3] = {{63, 63, 63}, {63, 0, 0},   {63, 32, 0},  {63, 63, 0},
                             {32, 63, 0},  {0, 63, 0},   {0, 63, 32},  {0, 63, 63},
                             {0, 32, 63},  {0, 0, 63},   {32, 0, 63},  {63, 0, 63},
                             {48, 36, 24}, {40, 48, 56}, {63, 48, 32}, {20, 40, 20}};
    for (int i = 0; i < kPaletteSize; ++i) {
        // The last entry of each group of eight takes the shade before it: entry 15 is made as
        // entry 14, 63 * 15 / 16 = 59 in each channel, and entry 7 as entry 6. Since the sixteenth
        // shade of every ramp is such a repeat, no byte goes above 59.
        const int entry = i % 8 == 7 ? i - 1 : i;
        for (int k = 0; k < 3; ++k)
            bytes[3 * i + k] = char(hues[entry / 16][k] * (entry % 16 + 1) / 16);
    }
    return bytes;
}

class ColorMapCommands : public testing::CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        writeBytes("IN.PAL", RampPaletteBytes());
        // Bytes above 63 too: channels up to 1020, as a file may hold.
        writeBytes("WIDE.PAL", PseudoRandomBytes(kPaletteFileSize, 91));
        // Full file size, so this map has a tail after its cells; ROWS.CMP below ends with the
        // cells. The fixed seeds give the same bytes on every run.
        writeBytes("IN.CMP", PseudoRandomBytes(kColorMapFileSize, 92));
        writeBytes("ROWS.CMP", PseudoRandomBytes(kColorMapRowsSize, 93));
    }

    // What the command must write: `change` run on the files as the editor
    // reads them, written as the editor writes them.
    QByteArray expectedBytes(const QString& palettePath, const QString& colorMapPath,
                             const std::function<void(const Palette&, ColorMap&)>& change) const {
        PaletteRead palette = ReadPaletteFile(file(palettePath));
        // Stands for the map when no path is given: all cells 0 and no tail, the start calc is
        // expected to use when it gets only a palette.
        ColorMapRead colorMap{ColorMap{}, std::nullopt, QString()};
        if (!colorMapPath.isEmpty())
            colorMap = ReadColorMapFile(file(colorMapPath));
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // here and the check below leaves before an empty optional is read.
        EXPECT_TRUE(palette.palette && colorMap.colorMap);
        if (!palette.palette || !colorMap.colorMap)
            return {};
        change(*palette.palette, *colorMap.colorMap);
        // A folder of its own keeps EXPECTED.CMP out of files(), which expectWritten compares with
        // the inputs. It is removed on return, after the bytes have been read.
        QTemporaryDir elsewhere;
        const QString path = elsewhere.path() + "/EXPECTED.CMP";
        // The writer returns an error or nothing, hence EXPECT_FALSE. The tail goes through as it
        // was read, since `change` receives only the palette and the cells.
        EXPECT_FALSE(WriteColorMapFile(path, *colorMap.colorMap, colorMap.tail));
        QFile written(path);
        return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
    }

    // Runs a command that must succeed, leave `expected` in OUT.CMP and add no other file. OUT.CMP
    // must not exist beforehand: its name would then stand twice in the expected list and the
    // comparison would fail. So each caller removes it after every case.
    void expectWritten(const QStringList& arguments, const QByteArray& expected) const {
        const QStringList inputs = files();
        const auto result = run(arguments);
        const std::string shown = arguments.join(' ').toStdString();
        // A failed ASSERT leaves only this helper; the calling test goes on to its next case.
        ASSERT_EQ(result.exitCode, 0) << shown << "\n" << result.err.toStdString();
        EXPECT_EQ(readBytes("OUT.CMP"), expected) << shown;
        QStringList written = inputs + QStringList{"OUT.CMP"};
        // files() returns its names sorted, so the appended OUT.CMP has to be moved to its place
        // before the lists are compared.
        written.sort();
        EXPECT_EQ(files(), written) << shown;
    }
};

TEST_F(ColorMapCommands, CalcWritesWhatCalculateColorMapMakes) {
    struct CalcCase {
        QStringList arguments;
        QString palette;
        QString colorMap; // empty: all cells 0
        CalculationParameters parameters;
    };
    // Starts from the default parameters, so a case states only what its options change. Whatever
    // it leaves out also checks that the command's defaults equal those of the structure.
    auto with = [](std::function<void(CalculationParameters&)> set) {
        CalculationParameters parameters;
        set(parameters);
        return parameters;
    };
    const CalcCase cases[] = {
        {{"IN.PAL"}, "IN.PAL", "", {}},
        {{"IN.PAL", "IN.CMP"}, "IN.PAL", "IN.CMP", {}},
        {{"IN.PAL", "ROWS.CMP"}, "IN.PAL", "ROWS.CMP", {}}, // no tail: the standard one
        {{"WIDE.PAL", "IN.CMP", "--search-all", "--no-luminescent", "--no-fixed"},
         "WIDE.PAL",
         "IN.CMP",
         with([](auto& p) {
             // These switches are worded the other way round from the fields: --search-all means
             // that low colours are not excluded, and each --no- option sets its field to false.
             p.excludeLowColors = false;
             p.keepLuminescent = false;
             p.holdEngineFixed = false;
         })},
        {{"IN.PAL", "IN.CMP", "--colors", "40-100", "--lights", "5-20", "--gamma", "-73",
          "--reverse"},
         "IN.PAL",
         "IN.CMP",
         with([](auto& p) {
             p.firstColor = 40;
             p.lastColor = 100;
             p.firstLight = 5;
             p.lastLight = 20;
             // The value begins with a dash and stands as a separate argument, so it must be read
             // as a number and not as another option.
             p.gamma = -73;
             p.reverse = true;
         })},
        {{"IN.PAL", "--gamma=100", "--no-fixed"}, "IN.PAL", "", with([](auto& p) {
             // Here the value is joined with "=", which must work like the separate form. 100 is
             // the highest gamma accepted; 101 is refused in a later test.
             p.gamma = 100;
             p.holdEngineFixed = false;
         })},
        {{"IN.PAL", "IN.CMP", "--colors", "200-400", "--lights", "-3-40", "--gamma", "-100"},
         "IN.PAL",
         "IN.CMP",
         with([](auto& p) {
             // The colours 200-400 are cut to 200-255. No light is set, because -3-40 reaches past
             // both ends and must give the same result as the default lights. Its first dash is a
             // sign, the second separates the two numbers.
             p.firstColor = 200;
             p.lastColor = 255;
             p.gamma = -100;
         })},
        {{"IN.PAL", "IN.CMP", "--lights", "40-35"}, "IN.PAL", "IN.CMP", with([](auto& p) {
             // The ends are clamped before their order is judged: 40-35 becomes 31-31 and passes,
             // while 20-10 is still reversed after clamping and is refused in a later test.
             p.firstLight = 31; // both ends taken as 31, as the dialog clamps them
             p.lastLight = 31;
         })},
        {{"IN.PAL", "IN.CMP", "--colors", "100-50"}, "IN.PAL", "IN.CMP", with([](auto& p) {
             // Unlike reversed lights, a reversed colour range is no error for the command: it
             // must exit with 0 and write what the operation makes of the two ends as given.
             p.firstColor = 100;
             p.lastColor = 50;
         })},
    };
    for (const CalcCase& c : cases) {
        // The expected bytes are an argument, so they are computed before the helper lists the
        // folder and runs the command. Both sides start from the same unchanged input files.
        expectWritten(
            QStringList{"calc"} + c.arguments + QStringList{"-o", "OUT.CMP"},
            expectedBytes(c.palette, c.colorMap, [&](const Palette& palette, ColorMap& colorMap) {
                CalculateColorMap(palette, colorMap, c.parameters);
            }));
        QFile::remove(file("OUT.CMP"));
    }
}

TEST_F(ColorMapCommands, HazeWritesWhatAddDistanceHazeMakes) {
    struct HazeCase {
        QStringList options;
        QString palette;
        HazeParameters parameters;
    };
    auto with = [](std::function<void(HazeParameters&)> set) {
        HazeParameters parameters;
        set(parameters);
        return parameters;
    };
    const HazeCase cases[] = {
        {{}, "IN.PAL", {}},
        {{"--color", "10,20,30", "--amount", "63"}, "IN.PAL", with([](auto& p) {
             // The option takes channels on the file's 0..63 scale, while the parameters hold four
             // times that: 10,20,30 becomes 40,80,120.
             p.hazeColor = {40, 80, 120};
             p.amount = 63;
         })},
        {{"--amount", "0"}, "WIDE.PAL", with([](auto& p) { p.amount = 0; })},
        {{"--amount", "100", "--color", "63,63,63", "--include-low", "--skip-zero-light"},
         "IN.PAL",
         with([](auto& p) {
             p.amount = 100;
             p.hazeColor = {252, 252, 252};
             p.ignoreLowColors = false;
             p.skipZeroLight = true;
         })},
        {{"--colors", "250-300", "--color", "0,40,0"}, "IN.PAL", with([](auto& p) {
             // Ends beyond the palette go to the operation as they are, 300 here and -10 in the
             // next case, whereas the calc cases expect the command to cut them.
             p.firstColor = 250;
             p.lastColor = 300;
             p.hazeColor = {0, 160, 0};
         })},
        {{"--colors", "-10-40", "--include-low"}, "WIDE.PAL", with([](auto& p) {
             p.firstColor = -10;
             p.lastColor = 40;
             p.ignoreLowColors = false;
         })},
        {{"--colors", "200-100"}, "IN.PAL", with([](auto& p) {
             // A reversed range is accepted here too, and what it does is left to AddDistanceHaze.
             p.firstColor = 200;
             p.lastColor = 100;
         })},
    };
    for (const HazeCase& c : cases) {
        expectWritten(
            QStringList{"haze", c.palette, "IN.CMP", "-o", "OUT.CMP"} + c.options,
            expectedBytes(c.palette, "IN.CMP", [&](const Palette& palette, ColorMap& colorMap) {
                // The operation is called directly with the case's parameters; only the route
                // through the command line differs from the tool's run.
                AddDistanceHaze(palette, colorMap, c.parameters);
            }));
        QFile::remove(file("OUT.CMP"));
    }
}

TEST_F(ColorMapCommands, FilterWritesWhatApplyZeroLightFilterMakes) {
    struct FilterCase {
        QStringList options;
        QString palette;
        FilterParameters parameters;
    };
    auto with = [](std::function<void(FilterParameters&)> set) {
        FilterParameters parameters;
        set(parameters);
        return parameters;
    };
    const FilterCase cases[] = {
        {{}, "IN.PAL", {}},
        {{"--color", "40,20,50"}, "IN.PAL", with([](auto& p) {
             // The same scaling by four as for the haze colour: 40,20,50 becomes 160,80,200.
             p.filterColor = {160, 80, 200};
         })},
        {{"--color", "63,0,63", "--absolute"}, "IN.PAL", with([](auto& p) {
             p.filterColor = {252, 0, 252};
             p.absolute = true;
         })},
        {{"--color", "63,63,63", "--colors", "-5-40", "--include-low"},
         "WIDE.PAL",
         with([](auto& p) {
             p.filterColor = {252, 252, 252};
             // As with the other ranges, the leading dash of -5-40 is a sign, and the end below 0
             // is passed on uncut.
             p.firstColor = -5;
             p.lastColor = 40;
             p.ignoreLowColors = false;
         })},
        {{"--colors", "300-400", "--color", "1,1,1"}, "IN.PAL", with([](auto& p) {
             // The whole range lies past the last entry, 255. The command must still succeed and
             // write a file, equal to what the filter makes with these ends.
             p.firstColor = 300;
             p.lastColor = 400;
             p.filterColor = {4, 4, 4};
         })},
    };
    for (const FilterCase& c : cases) {
        expectWritten(
            QStringList{"filter", c.palette, "IN.CMP", "-o", "OUT.CMP"} + c.options,
            expectedBytes(c.palette, "IN.CMP", [&](const Palette& palette, ColorMap& colorMap) {
                ApplyZeroLightFilter(palette, colorMap, c.parameters);
            }));
        // Clears the way for the next case, as expectWritten counts on OUT.CMP being new.
        QFile::remove(file("OUT.CMP"));
    }
}

TEST_F(ColorMapCommands, RefuseValuesOutsideTheirRange) {
    const struct {
        QStringList arguments;
        // A text the message must contain. Each case checks one, so the light range 20-10 is
        // listed twice: its message must hold both the sentence and the option's name.
        const char* named;
    } cases[] = {
        {{"calc", "IN.PAL", "--gamma", "101"}, "--gamma"},
        {{"calc", "IN.PAL", "--gamma", "-101"}, "--gamma"},
        {{"calc", "IN.PAL", "--gamma", "1.5"}, "--gamma"},
        {{"calc", "IN.PAL", "--colors", "5"}, "--colors"},
        {{"calc", "IN.PAL", "--colors", "a-b"}, "--colors"},
        {{"calc", "IN.PAL", "--lights", "0-31-2"}, "--lights"},
        {{"calc", "IN.PAL", "--lights", "20-10"}, "Invalid light range!"},
        {{"calc", "IN.PAL", "--lights", "20-10"}, "--lights"},
        {{"calc", "IN.PAL", "IN.CMP", "MORE.CMP"}, "MORE.CMP"},
        {{"calc", "IN.PAL", "--reverse=yes"}, "reverse"},
        {{"haze", "IN.PAL", "IN.CMP", "--amount", "101"}, "--amount"},
        {{"haze", "IN.PAL", "IN.CMP", "--amount", "-1"}, "--amount"},
        {{"haze", "IN.PAL", "IN.CMP", "--color", "64,0,0"}, "--color"},
        {{"haze", "IN.PAL", "IN.CMP", "--color", "1,2"}, "--color"},
        {{"haze", "IN.PAL", "IN.CMP", "--colors", "0-255-1"}, "--colors"},
        {{"haze", "IN.PAL", "IN.CMP", "--absolute"}, "absolute"},
        {{"haze", "IN.PAL"}, "missing"},
        {{"filter", "IN.PAL", "IN.CMP", "--color", "0,0,-1"}, "--color"},
        {{"filter", "IN.PAL", "IN.CMP", "--colors", "2.5-6"}, "--colors"},
        {{"filter", "IN.PAL", "IN.CMP", "--amount", "5"}, "amount"},
    };
    // A valid -o is added to every case, so that a missing output cannot be the cause of the
    // refusal.
    for (const auto& c : cases)
        expectRefused(c.arguments + QStringList{"-o", "OUT.CMP"}, c.named);
    // The reverse check: the input files are good and only -o is left out, for each of the three
    // commands.
    for (const char* command : {"calc", "haze", "filter"})
        expectRefused({command, "IN.PAL", "IN.CMP"}, "-o");
}

TEST_F(ColorMapCommands, CalcRefusesAnEmptyPalette) {
    // Empty means that all channels are 0; the file has its full size and can be read. The
    // arguments are in order as well, so the exit status is 1 and not the 2 of a refused argument.
    writeBytes("EMPTY.PAL", QByteArray(kPaletteFileSize, '\0'));
    for (const QStringList& inputs : {QStringList{"EMPTY.PAL"}, {"EMPTY.PAL", "IN.CMP"}}) {
        const auto result = run(QStringList{"calc"} + inputs + QStringList{"-o", "OUT.CMP"});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.err.contains("The palette is empty!")) << result.err.toStdString();
        EXPECT_FALSE(exists("OUT.CMP"));
    }
    // One non-zero channel anywhere is enough to calculate.
    QByteArray single(kPaletteFileSize, '\0');
    // Only the last byte of the file is set, so a search for a non-zero channel has to go to the
    // very end to find it.
    single[kPaletteFileSize - 1] = 1;
    writeBytes("SINGLE.PAL", single);
    EXPECT_EQ(run({"calc", "SINGLE.PAL", "-o", "OUT.CMP"}).exitCode, 0);
}

TEST_F(ColorMapCommands, AnUnreadableInputWritesNothingAndNamesTheFile) {
    // One byte less than the cells need. ROWS.CMP, with exactly that size, is the shortest map
    // used here that is accepted.
    writeBytes("SHORT.CMP", PseudoRandomBytes(kColorMapRowsSize - 1, 94));
    const QStringList cases[] = {
        {"calc", "MISSING.PAL", "-o", "OUT.CMP"},
        {"calc", "IN.PAL", "SHORT.CMP", "-o", "OUT.CMP"},
        {"haze", "IN.PAL", "MISSING.CMP", "-o", "OUT.CMP"},
        {"filter", "MISSING.PAL", "IN.CMP", "-o", "OUT.CMP"},
    };
    for (const QStringList& arguments : cases) {
        const auto result = run(arguments);
        // Picks the file at fault: the palette when its name starts with MISSING, otherwise the
        // colour map after it. For "calc IN.PAL SHORT.CMP" that is SHORT.CMP. A case with a bad
        // colour map therefore needs a palette that can be read.
        const QString named = arguments[1].startsWith("MISSING") ? arguments[1] : arguments[2];
        EXPECT_EQ(result.exitCode, 1) << arguments.join(' ').toStdString();
        EXPECT_TRUE(result.err.contains(named)) << result.err.toStdString();
        EXPECT_FALSE(exists("OUT.CMP")) << arguments.join(' ').toStdString();
    }
}

} // namespace
} // namespace tintory
