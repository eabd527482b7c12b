// tintory-cli calc, haze and filter against their operations called directly:
// the same readers, the operation, the same writer, byte for byte.

#include "cli/CliTestSupport.h"

#include "document/formats/DocumentFiles.h"
#include "tools/color/ColorMapCalculation.h"
#include "tools/color/DistanceHaze.h"
#include "tools/color/ZeroLightFilter.h"

#include <functional>
#include <vector>

namespace tintory {
namespace {

using testing::PseudoRandomBytes;

// Palette file bytes as a game's: sixteen ramps of sixteen 6-bit shades, with
// every eighth entry a repeat of the one before, so there are ties to break.
QByteArray RampPaletteBytes() {
    // Starts as zeros and is filled with three bytes per entry. The +1 in the shade keeps the
    // first step of a ramp from being black.
    QByteArray bytes(kPaletteFileSize, '\0');
    const int hues[16][3] = {{63, 63, 63}, {63, 0, 0},   {63, 32, 0},  {63, 63, 0},
                             {32, 63, 0},  {0, 63, 0},   {0, 63, 32},  {0, 63, 63},
                             {0, 32, 63},  {0, 0, 63},   {32, 0, 63},  {63, 0, 63},
                             {48, 36, 24}, {40, 48, 56}, {63, 48, 32}, {20, 40, 20}};
    for (int i = 0; i < kPaletteSize; ++i) {
        // Entry 7 repeats 6 and entry 15 repeats 14, in every ramp. The sixteenth shade is
        // therefore not reached, and the brightest value is 63 * 15 / 16 = 59.
        const int entry = i % 8 == 7 ? i - 1 : i;
        // Multiplied before it is divided, as the integer division would otherwise drop the shade.
        // Entry 20 is the fifth shade of the second hue, so its red is 63 * 5 / 16 = 19.
        for (int k = 0; k < 3; ++k)
            bytes[3 * i + k] = char(hues[entry / 16][k] * (entry % 16 + 1) / 16);
    }
    return bytes;
}

// One run of a command: its arguments (without -o), the files it reads and the
// parameters the operation must get from them.
template <class Parameters> struct CommandCase {
    // The command's name is left out here too; expectEachWritten puts it in front.
    QStringList arguments;
    // The files are named again apart from the arguments, because the expected bytes are made
    // without reading the command line. The two must agree in every case.
    QString palette;
    QString colorMap; // empty: no colour map, all cells 0
    Parameters parameters;
};

// The operation's defaults with a few values changed.
template <class Parameters> Parameters With(const std::function<void(Parameters&)>& change) {
    // Starts from the operation's own defaults, so a case states just what its options change. A
    // command whose default differs from the operation's then fails its plain case.
    Parameters parameters;
    change(parameters);
    return parameters;
}

// Gives the tests their input files and two helpers: expectEachWritten runs the command, and
// expectedBytes builds the file to compare with by calling the operation directly. The operation
// itself is not checked here, since both sides use it. What is checked is how arguments become
// parameters and how files are read and written around it.
class ColorMapCommands : public testing::CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        writeBytes("IN.PAL", RampPaletteBytes());
        // Bytes above 63 too: channels up to 1020, as a file may hold.
        writeBytes("WIDE.PAL", PseudoRandomBytes(kPaletteFileSize, 91));
        writeBytes("IN.CMP", PseudoRandomBytes(kColorMapFileSize, 92));
        // The rows alone, without the tail that follows them in IN.CMP. This is still accepted as
        // a colour map, while one byte less is not, as the test of unreadable input shows.
        writeBytes("ROWS.CMP", PseudoRandomBytes(kColorMapRowsSize, 93));
    }

    // What the command must write: `change` run on the files as the editor
    // reads them, written as the editor writes them.
    QByteArray expectedBytes(const QString& palettePath, const QString& colorMapPath,
                             const std::function<void(const Palette&, ColorMap&)>& change) const {
        PaletteRead palette = ReadPaletteFile(file(palettePath));
        // Stands for a colour map that was not given: zeroed cells, no tail and no error. It has a
        // value, so it passes the check below like one read from a file.
        ColorMapRead colorMap{ColorMap{}, std::nullopt, QString()};
        if (!colorMapPath.isEmpty())
            colorMap = ReadColorMapFile(file(colorMapPath));
        // EXPECT and not ASSERT, since ASSERT returns without a value and this function must
        // return bytes. The test that follows does the leaving.
        EXPECT_TRUE(palette.palette && colorMap.colorMap);
        if (!palette.palette || !colorMap.colorMap)
            return {};
        change(*palette.palette, *colorMap.colorMap);
        // A folder of its own, so that the expected file does not show up in the listing that
        // expectEachWritten compares. It is deleted on return, after the bytes have been read.
        QTemporaryDir elsewhere;
        const QString path = elsewhere.path() + "/EXPECTED.CMP";
        // The result counts as false when the write succeeded. The tail that was read is handed
        // on, so a map without one is written as the editor would write it.
        EXPECT_FALSE(WriteColorMapFile(path, *colorMap.colorMap, colorMap.tail));
        QFile written(path);
        return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
    }

    // Runs each case's command with -o OUT.CMP and compares the file with what
    // `operation` makes of the case's inputs; nothing else may be written.
    template <class Parameters, class Operation>
    void expectEachWritten(const QString& command,
                           const std::vector<CommandCase<Parameters>>& cases,
                           Operation operation) const {
        for (const CommandCase<Parameters>& c : cases) {
            // The result of the case before must go, or a command that wrote nothing could pass
            // with it.
            QFile::remove(file("OUT.CMP"));
            // The listing expected after the run: what is there now and OUT.CMP. It is sorted
            // again because the name was added at the end.
            QStringList written = files() + QStringList{"OUT.CMP"};
            written.sort();
            const QStringList arguments =
                QStringList{command} + c.arguments + QStringList{"-o", "OUT.CMP"};
            const std::string shown = arguments.join(' ').toStdString();
            const auto result = run(arguments);
            // Leaves the helper at the first command that fails, so the cases after it are not
            // run.
            ASSERT_EQ(result.exitCode, 0) << shown << "\n" << result.err.toStdString();
            EXPECT_EQ(readBytes("OUT.CMP"),
                      expectedBytes(c.palette, c.colorMap,
                                    [&](const Palette& palette, ColorMap& colorMap) {
                                        operation(palette, colorMap, c.parameters);
                                    }))
                << shown;
            EXPECT_EQ(files(), written) << shown;
        }
    }
};

TEST_F(ColorMapCommands, CalcWritesWhatCalculateColorMapMakes) {
    using P = CalculationParameters;
    // The short rows check which inputs are used, the others how each option changes the
    // parameters. Options may stand after the files, with a value as the next argument or after an
    // equals sign.
    expectEachWritten<P>(
        "calc",
        {
            {{"IN.PAL"}, "IN.PAL", "", {}},
            {{"IN.PAL", "IN.CMP"}, "IN.PAL", "IN.CMP", {}},
            {{"IN.PAL", "ROWS.CMP"}, "IN.PAL", "ROWS.CMP", {}}, // no tail: the standard one
            {{"WIDE.PAL", "IN.CMP", "--search-all", "--no-luminescent", "--no-fixed"},
             "WIDE.PAL",
             "IN.CMP",
             With<P>([](P& p) {
                 // These switches are named for the opposite of their fields, so giving one clears
                 // its field: --search-all lets the low colours be candidates too.
                 p.excludeLowColors = false;
                 p.keepLuminescent = false;
                 p.holdEngineFixed = false;
             })},
            {{"IN.PAL", "IN.CMP", "--range", "40-100", "--lights", "5-20", "--gamma", "-73",
              "--reverse"},
             "IN.PAL",
             "IN.CMP",
             With<P>([](P& p) {
                 // --range sets the same two fields as --colors does in other cases. The -73 after
                 // --gamma has to be taken as its value, although it starts like an option.
                 p.firstColor = 40;
                 p.lastColor = 100;
                 p.firstLight = 5;
                 p.lastLight = 20;
                 p.gamma = -73;
                 p.reverse = true;
             })},
            {{"IN.PAL", "--gamma=100", "--no-fixed"}, "IN.PAL", "", With<P>([](P& p) {
                 p.gamma = 100;
                 p.holdEngineFixed = false;
             })},
            {{"IN.PAL", "IN.CMP", "--colors", "200-400", "--lights", "-3-40", "--gamma", "-100"},
             "IN.PAL",
             "IN.CMP",
             With<P>([](P& p) {
                 // The 400 is cut to 255. The lights -3 to 40 are cut as well, to the full range,
                 // so no light field is set and the defaults must give the same map.
                 p.firstColor = 200;
                 p.lastColor = 255;
                 p.gamma = -100;
             })},
            // Both ends taken as 31, as the dialog clamps them.
            {{"IN.PAL", "IN.CMP", "--lights", "40-35"}, "IN.PAL", "IN.CMP", With<P>([](P& p) {
                 // The order is checked after the cut: 40-35 becomes 31-31 and is accepted, while
                 // 20-10 stays reversed and is refused in RefuseValuesOutsideTheirRange.
                 p.firstLight = 31;
                 p.lastLight = 31;
             })},
            {{"IN.PAL", "IN.CMP", "--colors", "100-50"}, "IN.PAL", "IN.CMP", With<P>([](P& p) {
                 // Reversed colours, unlike reversed lights, are passed on as given. They reach no
                 // colour, and the map stays as it was.
                 p.firstColor = 100;
                 p.lastColor = 50;
             })},
            {{"IN.PAL", "--method", "curve"}, "IN.PAL", "", {}},
            // The engine's rule: all 256 candidates unless --exclude-low.
            {{"WIDE.PAL", "IN.CMP", "--method", "engine"}, "WIDE.PAL", "IN.CMP", With<P>([](P& p) {
                 p.method = CalculationMethod::Engine;
                 p.excludeLowColors = false;
             })},
            {{"IN.PAL", "IN.CMP", "--method=engine", "--exclude-low", "--colors", "20-90",
              "--lights", "3-9"},
             "IN.PAL",
             "IN.CMP",
             With<P>([](P& p) {
                 // --exclude-low leaves excludeLowColors at its default, so it is not set here, in
                 // contrast to the engine case before.
                 p.method = CalculationMethod::Engine;
                 p.firstColor = 20;
                 p.lastColor = 90;
                 p.firstLight = 3;
                 p.lastLight = 9;
             })},
        },
        [](const Palette& palette, ColorMap& colorMap, const P& parameters) {
            CalculateColorMap(palette, colorMap, parameters);
        });
}

TEST_F(ColorMapCommands, HazeWritesWhatAddDistanceHazeMakes) {
    using P = HazeParameters;
    expectEachWritten<P>(
        "haze",
        {
            {{"IN.PAL", "IN.CMP"}, "IN.PAL", "IN.CMP", {}},
            {{"IN.PAL", "IN.CMP", "--color", "10,20,30", "--amount", "63"},
             "IN.PAL",
             "IN.CMP",
             With<P>([](P& p) {
                 // A channel is typed from 0 to 63 and held as four times that: 10, 20, 30 become
                 // 40, 80, 120.
                 p.hazeColor = {40, 80, 120};
                 p.amount = 63;
             })},
            {{"WIDE.PAL", "IN.CMP", "--amount", "0"}, "WIDE.PAL", "IN.CMP", With<P>([](P& p) {
                 // The lowest amount allowed; -1 is refused. The file must still be written.
                 p.amount = 0;
             })},
            {{"IN.PAL", "ROWS.CMP", "--amount", "100", "--color", "63,63,63", "--include-low",
              "--skip-zero-light"},
             "IN.PAL",
             "ROWS.CMP",
             With<P>([](P& p) {
                 // The highest amount allowed, together with the brightest colour, 63 * 4 = 252.
                 // ROWS.CMP brings in a map without a tail.
                 p.amount = 100;
                 p.hazeColor = {252, 252, 252};
                 p.ignoreLowColors = false;
                 p.skipZeroLight = true;
             })},
            {{"IN.PAL", "IN.CMP", "--range", "250-300", "--color", "#00a3ff"},
             "IN.PAL",
             "IN.CMP",
             With<P>([](P& p) {
                 // Unlike calc, haze gets the end of the range uncut, 300 and not 255. A
                 // hexadecimal channel loses its two low bits and is then held in fours: a3 is
                 // 163, 163 >> 2 = 40, and 40 * 4 = 160.
                 p.firstColor = 250;
                 p.lastColor = 300;
                 p.hazeColor = {0, 160, 252}; // #a3 is 40, #ff 63
             })},
            {{"WIDE.PAL", "IN.CMP", "--colors", "-10-40", "--include-low"},
             "WIDE.PAL",
             "IN.CMP",
             With<P>([](P& p) {
                 // The first hyphen is a sign and the second divides the range, so this reads as
                 // -10 to 40. The negative start is passed on as it is.
                 p.firstColor = -10;
                 p.lastColor = 40;
                 p.ignoreLowColors = false;
             })},
            {{"IN.PAL", "IN.CMP", "--colors", "200-100"}, "IN.PAL", "IN.CMP", With<P>([](P& p) {
                 p.firstColor = 200;
                 p.lastColor = 100;
             })},
        },
        [](const Palette& palette, ColorMap& colorMap, const P& parameters) {
            AddDistanceHaze(palette, colorMap, parameters);
        });
}

TEST_F(ColorMapCommands, FilterWritesWhatApplyZeroLightFilterMakes) {
    using P = FilterParameters;
    expectEachWritten<P>(
        "filter",
        {
            {{"IN.PAL", "IN.CMP"}, "IN.PAL", "IN.CMP", {}},
            {{"IN.PAL", "IN.CMP", "--color", "40,20,50"}, "IN.PAL", "IN.CMP", With<P>([](P& p) {
                 // The same scale as for haze: 40, 20, 50 become 160, 80, 200.
                 p.filterColor = {160, 80, 200};
             })},
            // Each byte's six high bits, in either case: the same filter.
            {{"IN.PAL", "IN.CMP", "--color", "#A3524b"}, "IN.PAL", "IN.CMP", With<P>([](P& p) {
                 // a3 gives 40, 52 gives 82 >> 2 = 20 and 4b gives 75 >> 2 = 18; times four, that
                 // is 160, 80, 72.
                 p.filterColor = {160, 80, 72};
             })},
            {{"IN.PAL", "ROWS.CMP", "--color", "63,0,63", "--absolute"},
             "IN.PAL",
             "ROWS.CMP",
             With<P>([](P& p) {
                 p.filterColor = {252, 0, 252};
                 p.absolute = true;
             })},
            {{"WIDE.PAL", "IN.CMP", "--color", "63,63,63", "--colors", "-5-40", "--include-low"},
             "WIDE.PAL",
             "IN.CMP",
             With<P>([](P& p) {
                 p.filterColor = {252, 252, 252};
                 p.firstColor = -5;
                 p.lastColor = 40;
                 p.ignoreLowColors = false;
             })},
            {{"IN.PAL", "IN.CMP", "--range", "300-400", "--color", "1,1,1"},
             "IN.PAL",
             "IN.CMP",
             With<P>([](P& p) {
                 // Both ends lie past the last colour and are passed on uncut, so the filter
                 // reaches nothing and the map must come out as it was read.
                 p.firstColor = 300;
                 p.lastColor = 400;
                 p.filterColor = {4, 4, 4};
             })},
        },
        [](const Palette& palette, ColorMap& colorMap, const P& parameters) {
            ApplyZeroLightFilter(palette, colorMap, parameters);
        });
}

TEST_F(ColorMapCommands, RefuseValuesOutsideTheirRange) {
    // `named` is one piece of the expected message, so a command with two pieces to check has two
    // rows. A bad colour range is reported as --range even when --colors was typed. With --method
    // engine the options of the curve are refused by their presence, so --gamma 0 fails as well.
    const struct {
        QStringList arguments;
        const char* named;
    } cases[] = {
        {{"calc", "IN.PAL", "--gamma", "101"}, "--gamma"},
        {{"calc", "IN.PAL", "--gamma", "-101"}, "--gamma"},
        {{"calc", "IN.PAL", "--gamma", "1.5"}, "--gamma"},
        {{"calc", "IN.PAL", "--colors", "5"}, "--range"},
        {{"calc", "IN.PAL", "--range", "a-b"}, "--range"},
        {{"calc", "IN.PAL", "--lights", "0-31-2"}, "--lights"},
        {{"calc", "IN.PAL", "--lights", "20-10"}, "Invalid light range!"},
        {{"calc", "IN.PAL", "--lights", "20-10"}, "--lights"},
        {{"calc", "IN.PAL", "IN.CMP", "MORE.CMP"}, "MORE.CMP"},
        {{"calc", "IN.PAL", "--reverse=yes"}, "reverse"},
        {{"calc", "IN.PAL", "--method", "gamma"}, "--method"},
        {{"calc", "IN.PAL", "--exclude-low"}, "--exclude-low"},
        {{"calc", "IN.PAL", "--method", "curve", "--exclude-low"}, "--method engine"},
        {{"calc", "IN.PAL", "--method", "engine", "--search-all", "--exclude-low"}, "--search-all"},
        {{"calc", "IN.PAL", "--method", "engine", "--gamma", "0"}, "--gamma"},
        {{"calc", "IN.PAL", "--method", "engine", "--reverse"}, "--reverse"},
        {{"calc", "IN.PAL", "--method", "engine", "--no-luminescent"}, "--no-luminescent"},
        {{"calc", "IN.PAL", "--method", "engine", "--no-fixed"}, "--method curve"},
        {{"haze", "IN.PAL", "IN.CMP", "--amount", "101"}, "--amount"},
        {{"haze", "IN.PAL", "IN.CMP", "--amount", "-1"}, "--amount"},
        {{"haze", "IN.PAL", "IN.CMP", "--color", "64,0,0"}, "--color"},
        {{"haze", "IN.PAL", "IN.CMP", "--color", "1,2"}, "--color"},
        {{"haze", "IN.PAL", "IN.CMP", "--color", "#fff"}, "#rrggbb"},
        {{"haze", "IN.PAL", "IN.CMP", "--color", "#ff00gg"}, "--color"},
        {{"haze", "IN.PAL", "IN.CMP", "--color", "ff0000"}, "--color"},
        {{"haze", "IN.PAL", "IN.CMP", "--range", "0-255-1"}, "--range"},
        {{"haze", "IN.PAL", "IN.CMP", "--absolute"}, "absolute"},
        {{"haze", "IN.PAL"}, "missing"},
        {{"filter", "IN.PAL", "IN.CMP", "--color", "0,0,-1"}, "--color"},
        {{"filter", "IN.PAL", "IN.CMP", "--colors", "2.5-6"}, "--range"},
        {{"filter", "IN.PAL", "IN.CMP", "--amount", "5"}, "amount"},
    };
    // The output is added to every row so that a missing -o is not what gets refused. The loop
    // after this one leaves it out on purpose.
    for (const auto& c : cases)
        expectRefused(c.arguments + QStringList{"-o", "OUT.CMP"}, c.named);
    for (const char* command : {"calc", "haze", "filter"})
        expectRefused({command, "IN.PAL", "IN.CMP"}, "-o");
}

// A range that reaches no colour is no error: the colour map is written as it
// was read, and a note on stderr says why.
TEST_F(ColorMapCommands, ARangeThatReachesNoColourIsNotedAndWritesTheMapUnchanged) {
    const struct {
        QStringList arguments;
        // calc cuts both ends to 0-255 before it compares them: 300-260 becomes 255-255, one
        // colour, while 256-0 becomes 255-0 and reaches none. haze and filter take the ends as
        // given, so 256-300 and -9 to -1 miss every colour, but 255-300 still reaches 255 and -5
        // to 0 reaches 0.
        bool noted;
    } cases[] = {
        {{"calc", "--range", "100-50"}, true},
        {{"calc", "--colors", "300-260"}, false}, // both ends 255 after the clamp: one colour
        {{"calc", "--colors", "-3--10"}, false},  // both ends 0
        {{"calc", "--colors", "256-0"}, true},
        {{"haze", "--range", "256-300"}, true},
        {{"haze", "--colors", "-9--1"}, true},
        {{"haze", "--colors", "255-300"}, false},
        {{"filter", "--range", "200-100"}, true},
        {{"filter", "--colors", "-5-0"}, false},
    };
    for (const auto& c : cases) {
        QStringList arguments = c.arguments;
        // The files go in right after the command's name: the palette at 1, then the colour map at
        // 2, in front of the range option.
        arguments.insert(1, "IN.PAL");
        arguments.insert(2, "IN.CMP");
        arguments += QStringList{"-o", "OUT.CMP"};
        const std::string shown = arguments.join(' ').toStdString();
        QFile::remove(file("OUT.CMP"));
        const auto result = run(arguments);
        ASSERT_EQ(result.exitCode, 0) << shown << "\n" << result.err.toStdString();
        // The note says --range whichever of the two spellings was used.
        EXPECT_EQ(result.err.contains("note: --range"), c.noted) << shown << "\n"
                                                                 << result.err.toStdString();
        // Without a note the command may change cells, so the bytes are compared just for the
        // noted cases. IN.CMP has a tail, which must come through as well.
        if (c.noted) {
            EXPECT_EQ(readBytes("OUT.CMP"), readBytes("IN.CMP")) << shown;
        }
    }
}

TEST_F(ColorMapCommands, CalcRefusesAnEmptyPalette) {
    writeBytes("EMPTY.PAL", QByteArray(kPaletteFileSize, '\0'));
    // Refused with and without a colour map to start from. It is a fault of the file and not of
    // the command line, hence exit 1.
    for (const QStringList& inputs : {QStringList{"EMPTY.PAL"}, {"EMPTY.PAL", "IN.CMP"}}) {
        const auto result = run(QStringList{"calc"} + inputs + QStringList{"-o", "OUT.CMP"});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.err.contains("The palette is empty!")) << result.err.toStdString();
        EXPECT_FALSE(exists("OUT.CMP"));
    }
    // One non-zero channel anywhere is enough to calculate.
    QByteArray single(kPaletteFileSize, '\0');
    // The last byte is the third channel of the last entry, and 1 is the smallest value above
    // zero, so a check that stopped early or looked at some entries only would still call this
    // palette empty.
    single[kPaletteFileSize - 1] = 1;
    writeBytes("SINGLE.PAL", single);
    EXPECT_EQ(run({"calc", "SINGLE.PAL", "-o", "OUT.CMP"}).exitCode, 0);
}

TEST_F(ColorMapCommands, AnUnreadableInputWritesNothingAndNamesTheFile) {
    // One byte less than the rows need, and so just below the size of ROWS.CMP, which is accepted.
    writeBytes("SHORT.CMP", PseudoRandomBytes(kColorMapRowsSize - 1, 94));
    // Each command has exactly one bad input, either missing or too short, so it is clear which
    // name the message must give.
    const QStringList cases[] = {
        {"calc", "MISSING.PAL", "-o", "OUT.CMP"},
        {"calc", "IN.PAL", "SHORT.CMP", "-o", "OUT.CMP"},
        {"haze", "IN.PAL", "MISSING.CMP", "-o", "OUT.CMP"},
        {"filter", "MISSING.PAL", "IN.CMP", "-o", "OUT.CMP"},
    };
    for (const QStringList& arguments : cases) {
        const auto result = run(arguments);
        // Picks the bad file by position: the palette if its name starts with MISSING, otherwise
        // the colour map, as for SHORT.CMP. A new case has to fit this, with the palette first and
        // the colour map second.
        const QString named = arguments[1].startsWith("MISSING") ? arguments[1] : arguments[2];
        EXPECT_EQ(result.exitCode, 1) << arguments.join(' ').toStdString();
        EXPECT_TRUE(result.err.contains(named)) << result.err.toStdString();
        EXPECT_FALSE(exists("OUT.CMP")) << arguments.join(' ').toStdString();
    }
}

} // namespace
} // namespace tintory
