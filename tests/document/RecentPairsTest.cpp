/*
 * Checks the list of recent pairs kept in a GlobalModule: order, length, duplicates and removal.
 * SetList writes the raw slots, PutRecentPairFirst or RemoveRecentPair changes them, and
 * RecentPairsOf reads the result back for comparison. The later tests cover an entry stored by a
 * bare file name and pairs whose files are missing. They depend on the temporary folder being the
 * current directory, since bare names are looked up there.
 */
#include "document/RecentPairs.h"
#include "document/DocumentTestSupport.h"
#include "document/archive/GobArchive.h"

#include <vector>

namespace tintory {
namespace {

// "/d/N.PAL" and "/d/N.CMP": the pair named N.
RecentPair Pair(const QString& stem) {
    return {"/d/" + stem + ".PAL", "/d/" + stem + ".CMP"};
}

// Slots are counted from 1, so pairs[0] goes to slot 1. The count is stored as given and may
// disagree with the pairs, which is how a case gets a list announcing more than it holds.
void SetList(GlobalModule& state, int count, const std::vector<RecentPair>& pairs) {
    state.RecentCount = int16_t(count);
    for (size_t i = 0; i < pairs.size(); ++i) {
        state.RecentPalettes[i + 1] = pairs[i].palette;
        state.RecentColorMaps[i + 1] = pairs[i].colorMap;
    }
}

struct Step {
    RecentPair pair;
    bool remove = false; // true: the pair is removed, false: put first
};

struct ListCase {
    const char* name;
    int count;
    std::vector<RecentPair> before;
    std::vector<Step> steps;
    std::vector<RecentPair> after;
    // What the last step returned; the results of earlier steps are overwritten.
    bool lastChanged;
};

class RecentPairs : public testing::TemporaryWorkingFolder {};

TEST_F(RecentPairs, TheLastOpenedComesFirstOnceAndAtMostFourStay) {
    const RecentPair a = Pair("A"), b = Pair("B"), c = Pair("C"), d = Pair("D"), e = Pair("E");
    // A step written as a pair alone leaves remove false, so it puts the pair first. With six
    // stored pairs, F moves up from the sixth place, A, B and C take the other three, and D and E
    // drop out.
    const std::vector<ListCase> cases = {
        {"first open", 0, {}, {{a}}, {a}, true},
        {"second open goes on top", 0, {}, {{a}, {b}}, {b, a}, true},
        {"reopen moves to the top", 3, {a, b, c}, {{c}}, {c, a, b}, true},
        {"reopen of the top changes nothing", 2, {a, b}, {{a}}, {a, b}, false},
        {"fifth drops the oldest", 0, {}, {{a}, {b}, {c}, {d}, {e}}, {e, d, c, b}, true},
        {"a pair with one file else is another pair",
         2,
         {a, b},
         {{{a.palette, b.colorMap}}},
         {{a.palette, b.colorMap}, a, b},
         true},
        {"names differ by case",
         1,
         {a},
         {{{"/d/a.PAL", "/d/a.CMP"}}},
         {{"/d/a.PAL", "/d/a.CMP"}, a},
         true},
        {"six stored pairs shrink to four",
         6,
         {a, b, c, d, e, Pair("F")},
         {{Pair("F")}},
         {Pair("F"), a, b, c},
         true},
        {"announced pairs that are missing drop out", 3, {a, b}, {{a}}, {a, b}, true},
        {"negative count is an empty list", -4, {b}, {{a}}, {a}, true},
        {"twice in the file, once after", 3, {a, b, a}, {{b}}, {b, a}, true},
        {"a line end cannot stand in the file",
         1,
         {a},
         {{{"/d/x\ny.PAL", "/d/C.CMP"}}},
         {a},
         false},
        {"remove the middle", 3, {a, b, c}, {{b, true}}, {a, c}, true},
        {"remove the last one", 1, {a}, {{a, true}}, {}, true},
        {"remove what is not there", 2, {a, b}, {{c, true}}, {a, b}, false},
    };
    for (const ListCase& c : cases) {
        GlobalModule state;
        SetList(state, c.count, c.before);
        bool changed = false;
        for (const Step& step : c.steps)
            changed = step.remove ? RemoveRecentPair(state, step.pair)
                                  : PutRecentPairFirst(state, step.pair);
        EXPECT_EQ(changed, c.lastChanged) << c.name;
        EXPECT_EQ(RecentPairsOf(state), c.after) << c.name;
        // The count is put right as well: -4 with one pair put first must end as 1.
        EXPECT_EQ(state.RecentCount, int(c.after.size())) << c.name;
        // Slots behind the list must be blanked, not just left out of the count: after B is
        // removed from A, B, C, slot 3 may not still name C.
        for (int i = int(c.after.size()) + 1; i <= kRecentPairCount; ++i)
            EXPECT_TRUE(state.RecentPalettes[i].isEmpty()) << c.name << " slot " << i;
    }
}

TEST_F(RecentPairs, AnEntryNamedAsTheDocumentStoresItMovesUpAsItIsStored) {
    // "C3.CMP" is the colour map of the current directory, as the document
    // stores it after opening that entry.
    GlobalModule state;
    SetList(state, 2, {Pair("A"), {file("P3.PAL"), "C3.CMP"}});
    state.PaletteFolder = path();
    state.PaletteFileName = "P3.PAL";
    state.ColorMapFolder = path();
    state.ColorMapFileName = "C3.CMP";
    // Folder and name are joined here, so this colour map is a full path while the list holds the
    // bare name. Compared as plain text the two would differ, and the put would add a third pair.
    EXPECT_EQ(DocumentPair(state), (RecentPair{file("P3.PAL"), file("C3.CMP")}));
    EXPECT_TRUE(PutRecentPairFirst(state, DocumentPair(state)));
    EXPECT_EQ(RecentPairsOf(state),
              (std::vector<RecentPair>{{file("P3.PAL"), "C3.CMP"}, Pair("A")}));
}

TEST_F(RecentPairs, APairIsGoneWhenEitherFileIs) {
    writeBytes(file("P.PAL"), "x");
    writeBytes(file("C.CMP"), "x");
    EXPECT_FALSE(RecentPairIsGone({file("P.PAL"), file("C.CMP")}));
    EXPECT_FALSE(RecentPairIsGone({"P.PAL", "C.CMP"})); // the current directory
    EXPECT_TRUE(RecentPairIsGone({file("gone.PAL"), file("C.CMP")}));
    EXPECT_TRUE(RecentPairIsGone({file("P.PAL"), file("gone/C.CMP")}));
    // The part before the colon is an archive and the part after it an entry inside. Here the
    // archive itself does not exist.
    EXPECT_TRUE(RecentPairIsGone({file("NONE.GOB:P.PAL"), file("C.CMP")}));
    GobArchive archive;
    archive.put({"P.PAL", QByteArray(768, '\0')});
    ASSERT_FALSE(WriteGobArchive(file("A.GOB"), archive));
    EXPECT_FALSE(RecentPairIsGone({file("A.GOB:P.PAL"), file("C.CMP")}));
    // The archive exists but has no such entry, which counts as gone too.
    EXPECT_TRUE(RecentPairIsGone({file("A.GOB:Q.PAL"), file("C.CMP")}));
}

} // namespace
} // namespace tintory
