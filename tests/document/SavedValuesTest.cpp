// What the document holds is what its files hold: random sequences of the
// tools, run on a document never saved, give after every step exactly what
// the same steps give when the document is saved and opened again before
// each of them.
#include "document/Document.h"
#include "document/DocumentTestSupport.h"
#include "document/formats/DocumentFiles.h"
#include "document/model/DocumentState.h"
#include "tools/color/AddTone.h"
#include "tools/color/ColorMapCalculation.h"
#include "tools/color/DesaturatePalette.h"
#include "tools/color/DistanceHaze.h"
#include "tools/color/RampPalette.h"
#include "tools/color/SwapPaletteEntries.h"
#include "tools/color/ZeroLightFilter.h"

#include <functional>
#include <random>
#include <vector>

namespace tintory {
namespace {

using Tool = std::function<void(GlobalModule&)>;

// The tools a user runs on the document, with settings drawn from `random`.
std::vector<std::pair<const char*, Tool>> Tools(std::mt19937& random) {
    // Both ends are included. Every draw advances the one shared generator, so adding or
    // reordering draws changes all later settings and sequences.
    const auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // Channels are multiples of 4 from 0 to 252, the values that a palette file can hold.
    const auto color = [&] {
        return std::array<int, kChannelCount>{4 * pick(0, 63), 4 * pick(0, 63), 4 * pick(0, 63)};
    };
    ToneParameters tone;
    tone.mode = ToneMode(pick(0, 2));
    tone.first = pick(0, 200);
    // Drawn from first upwards, so the range is never reversed; at the least it is a single entry.
    tone.last = pick(int(tone.first), 255);
    tone.tone = {pick(0, 255), pick(0, 255), pick(0, 255)};
    tone.amount = pick(1, 99);
    DesaturateParameters desaturate;
    desaturate.first = pick(0, 200);
    desaturate.last = pick(desaturate.first, 255);
    desaturate.amount = pick(1, 100);
    CalculationParameters calculation;
    calculation.method = pick(0, 1) ? CalculationMethod::Engine : CalculationMethod::Curve;
    calculation.gamma = pick(-100, 100);
    HazeParameters haze;
    haze.amount = pick(1, 100);
    haze.hazeColor = color();
    FilterParameters filter;
    filter.filterColor = color();
    const int rampFirst = pick(32, 200);
    // At least two above the first, so there is always an entry between the ends to fill: a ramp
    // from 200 ends at 202 or later.
    const int rampLast = pick(rampFirst + 2, 255);
    // The two may come out equal, so swapping an entry with itself is among the possible steps.
    const int a = pick(32, 255);
    const int b = pick(32, 255);
    // The settings are captured by copy. They outlive this call, and running one tool on two
    // documents uses the same numbers both times.
    return {
        {"Add tone", [=](GlobalModule& s) { AddTone(s.Palette, tone); }},
        {"Desaturate", [=](GlobalModule& s) { DesaturatePalette(s.Palette, desaturate); }},
        {"Ramp",
         [=](GlobalModule& s) { RampPalette(s.Palette, rampFirst, rampLast, RampSpace::OkLab); }},
        {"Swap", [=](GlobalModule& s) { SwapPaletteEntries(s.Palette, s.ColorMap, a, b); }},
        {"Calculate",
         [=](GlobalModule& s) { CalculateColorMap(s.Palette, s.ColorMap, calculation); }},
        {"Haze", [=](GlobalModule& s) { AddDistanceHaze(s.Palette, s.ColorMap, haze); }},
        {"Filter", [=](GlobalModule& s) { ApplyZeroLightFilter(s.Palette, s.ColorMap, filter); }},
    };
}

class SavedValues : public testing::TemporaryWorkingFolder {};

// Two documents run side by side. One stays in memory for the whole sequence, while the other is
// loaded afresh from its files before each step. Both then get the same tool, and any value that
// memory holds but the files cannot would show up as a difference.
TEST_F(SavedValues, EveryToolOnAnUnsavedDocumentGivesWhatItGivesAfterSaveAndReopen) {
    // A fixed seed, so a failing sequence comes back on the next run.
    std::mt19937 random(20270104);
    for (int sequence = 0; sequence < 12; ++sequence) {
        GlobalModule unsaved;
        ResetDocument(unsaved);
        unsaved.PaletteFolder = unsaved.ColorMapFolder = path();
        unsaved.PaletteFileName = "A.PAL";
        unsaved.ColorMapFileName = "A.CMP";
        // The document works on the state it is given, so its changes are read directly from
        // unsaved below.
        Document document(unsaved);
        // A palette of spread colours to start from, as a first edit.
        document.apply("Start", [&](GlobalModule& s) {
            // Many of these values are not multiples of 4: in sequence 0, entry 1 gets 111 in its
            // first channel. The first comparison after loading therefore already tests that apply
            // keeps only what the file can hold.
            for (int c = 0; c < kPaletteSize; ++c)
                for (int k = 0; k < kChannelCount; ++k)
                    s.Palette(c, k) = int16_t((c * (k + 3) * 37 + sequence * 11) % 256);
        });
        // The tools applied so far, printed on failure to show which order led to it.
        std::string steps;
        for (int step = 0; step < 6; ++step) {
            // The same document through its files.
            ASSERT_TRUE(SaveDocument(unsaved).ok());
            GlobalModule reopened;
            ResetDocument(reopened);
            // A successful load gives a result that tests false.
            ASSERT_FALSE(LoadDocument(reopened, path(), "A.PAL", path(), "A.CMP"));
            EXPECT_EQ(reopened.Palette, unsaved.Palette) << steps;
            EXPECT_EQ(reopened.ColorMap, unsaved.ColorMap) << steps;

            // Kept in a local because name and tool below are references into it; indexing the
            // returned temporary directly would leave them dangling.
            auto tools = Tools(random);
            const auto& [name, tool] = tools[size_t(random() % tools.size())];
            steps += std::string(name) + "; ";
            document.apply(name, tool);
            Document again(reopened);
            // Goes through a Document as well, so that both sides get whatever apply does to the
            // values after the tool has run.
            again.apply(name, tool);
            // Stops the test at the first difference, since later steps would only carry it on.
            ASSERT_EQ(unsaved.Palette, reopened.Palette) << steps;
            ASSERT_EQ(unsaved.ColorMap, reopened.ColorMap) << steps;
        }
    }
}

TEST_F(SavedValues, APreviewShowsTheValuesTheStepWillKeep) {
    GlobalModule state;
    ResetDocument(state);
    Document document(state);
    ToneParameters tone;
    tone.mode = ToneMode::Add;
    tone.first = 0;
    tone.last = 255;
    tone.tone = {255, 130, 1};
    // The tone's channels are chosen off the steps of 4, so the preview has to show converted
    // values and not the tool's raw result.
    document.preview([&](GlobalModule& s) { AddTone(s.Palette, tone); });
    EXPECT_EQ(state.Palette(40, 0), 252); // 255 is held as the file's 63
    EXPECT_EQ(state.Palette(40, 1), 128); // 130 as 32 (32.5 to even)
    EXPECT_EQ(state.Palette(40, 2), 0);   // 1 as 0
    ASSERT_TRUE(document.commitPreview("Add tone"));
    // Converting the committed palette again must change nothing. This covers every entry, where
    // the checks above look at entry 40 alone.
    EXPECT_EQ(state.Palette, AsStoredPalette(state.Palette));
}

} // namespace
} // namespace tintory
