// The document's history without any window: one step per change that
// changed something, written once, announced after every change, undo and
// redo, and names that a save under new names rewrites in the whole history;
// previews, which show a change without recording it.
#include "document/Document.h"
#include "document/model/DocumentState.h"
#include "support/SameState.h"

#include <QUndoStack>
#include <functional>
#include <gtest/gtest.h>

namespace tintory {
namespace {

class DocumentHistory : public ::testing::Test {
protected:
    void SetUp() override {
        ResetDocument(state);
        QObject::connect(&document, &Document::changed, [this] { ++announced; });
    }
    GlobalModule state;
    Document document{state};
    int announced = 0;
};

TEST_F(DocumentHistory, AChangeIsOneStepWrittenOnceAndAnnounced) {
    int runs = 0;
    document.apply("Replace", [&](GlobalModule& s) {
        ++runs;
        s.ColorMap(3, 4) = 9;
    });
    EXPECT_EQ(runs, 1); // the change is not run again when the step is pushed
    EXPECT_EQ(state.ColorMap(3, 4), 9);
    EXPECT_EQ(document.history().count(), 1);
    EXPECT_EQ(document.history().undoText(), "Replace");
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(document.hasUnsavedChanges());

    document.history().undo();
    EXPECT_EQ(state.ColorMap(3, 4), 0);
    EXPECT_EQ(announced, 2);
    EXPECT_FALSE(document.hasUnsavedChanges());
    document.history().redo();
    EXPECT_EQ(state.ColorMap(3, 4), 9);
    EXPECT_EQ(announced, 3);

    // A change that changes nothing is no step, and is still announced.
    document.apply("Replace", [](GlobalModule& s) { s.ColorMap(3, 4) = 9; });
    EXPECT_EQ(document.history().count(), 1);
    EXPECT_EQ(announced, 4);
}

TEST_F(DocumentHistory, SavingUnderNewNamesRenamesTheWholeHistory) {
    document.apply("Open", [](GlobalModule& s) {
        s.PaletteFileName = "U.PAL";
        s.ColorMapFileName = "U.CMP";
    });
    document.apply("Desaturate", [](GlobalModule& s) { s.Palette(1, Red) = 8; });
    document.rename([](GlobalModule& s) {
        s.PaletteFileName = "U2.PAL";
        s.ColorMapFileName = "U2.CMP";
    });
    EXPECT_FALSE(document.hasUnsavedChanges());
    EXPECT_EQ(document.history().count(), 2); // the rename is no step

    document.history().undo(); // the edit
    document.history().undo(); // the open: back to the untitled document
    EXPECT_EQ(state.PaletteFileName, "Untitled.PAL");
    document.history().redo();
    document.history().redo();
    EXPECT_EQ(state.PaletteFileName, "U2.PAL"); // never U again
    EXPECT_EQ(state.ColorMapFileName, "U2.CMP");
    EXPECT_EQ(state.Palette(1, Red), 8);
}

using testing::SameState;

// A document with something in every table, a tail and names, saved.
class DocumentPreview : public DocumentHistory {
protected:
    void SetUp() override {
        DocumentHistory::SetUp();
        document.apply("Open", [](GlobalModule& s) {
            for (int e = 0; e < kPaletteSize; ++e)
                s.Palette(e, Green) = int16_t(e);
            s.ColorMap(7, 200) = 77;
            s.ColorMapTail = ColorMapTail{};
            s.ColorMapTail->fill(5);
            s.PaletteFileName = "LEVEL.PAL";
            s.ColorMapFileName = "LEVEL.CMP";
        });
        document.markSaved();
        committed = state;
        announced = 0;
    }
    // Adds 8 to the green of entry 40 and writes what no tool should keep.
    static void Brighten(GlobalModule& s) {
        s.Palette(40, Green) = int16_t(s.Palette(40, Green) + 8);
        s.ColorMap(0, 40) = 40;
        s.EditIndex = 99;
        s.ShowIndexNumbers = 7;
    }
    GlobalModule committed;
};

TEST_F(DocumentPreview, APreviewShowsTheChangeOfTheCommittedDocumentAndEndsWithoutATrace) {
    document.preview(Brighten);
    document.preview(Brighten); // a new preview replaces the last: it does not compound
    EXPECT_TRUE(document.previewing());
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(state.Palette(40, Green), 48);
    EXPECT_EQ(state.ColorMap(0, 40), 40);
    EXPECT_EQ(state.EditIndex, committed.EditIndex); // only the document is previewed
    EXPECT_EQ(state.ShowIndexNumbers, committed.ShowIndexNumbers);
    EXPECT_EQ(document.history().count(), 1);
    EXPECT_FALSE(document.hasUnsavedChanges());

    document.endPreview();
    EXPECT_FALSE(document.previewing());
    EXPECT_EQ(announced, 3);
    EXPECT_TRUE(SameState(state, committed));
    EXPECT_EQ(document.history().count(), 1);
    EXPECT_FALSE(document.hasUnsavedChanges());
    document.endPreview(); // none open: nothing happens
    EXPECT_EQ(announced, 3);
    EXPECT_FALSE(document.commitPreview("Brighten"));
    EXPECT_EQ(document.history().count(), 1);
}

TEST_F(DocumentPreview, CommittingRecordsWhatThePreviewShowedAsOneStep) {
    // A change that gives another result at each run: what is recorded is
    // the run that was shown, not a new one.
    int runs = 0;
    document.preview([&](GlobalModule& s) { s.ColorMap(3, 100) = int16_t(++runs); });
    GlobalModule shown = state;
    EXPECT_TRUE(document.commitPreview("Calculate color map"));
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(document.previewing());
    EXPECT_TRUE(SameState(state, shown));
    EXPECT_EQ(document.history().count(), 2);
    EXPECT_EQ(document.history().undoText(), "Calculate color map");
    EXPECT_TRUE(document.hasUnsavedChanges());
    EXPECT_EQ(announced, 2);

    document.history().undo();
    EXPECT_TRUE(SameState(state, committed));
    EXPECT_FALSE(document.hasUnsavedChanges());
    document.history().redo();
    EXPECT_TRUE(SameState(state, shown));

    // A preview that changes nothing is no step, and is still announced.
    document.preview([](GlobalModule&) {});
    EXPECT_TRUE(document.commitPreview("Nothing"));
    EXPECT_EQ(document.history().count(), 2);
    EXPECT_EQ(announced, 6);
}

TEST_F(DocumentPreview, EveryOtherChangeStartsFromTheCommittedDocument) {
    document.apply("Desaturate", [](GlobalModule& s) { s.Palette(1, Red) = 8; });
    const GlobalModule edited = state;
    const struct {
        const char* name;
        std::function<void()> act;
        std::function<void()> check;
    } cases[] = {
        {"apply", [&] { document.apply("Replace", [](GlobalModule& s) { s.ColorMap(1, 2) = 3; }); },
         [&] {
             EXPECT_EQ(state.Palette(40, Green), 40); // the preview's change is gone
             EXPECT_EQ(state.ColorMap(1, 2), 3);
             EXPECT_EQ(state.Palette(1, Red), 8);
             document.history().undo();
             EXPECT_TRUE(SameState(state, edited));
         }},
        {"undo", [&] { document.history().undo(); },
         [&] {
             EXPECT_TRUE(SameState(state, committed));
             document.history().redo();
             EXPECT_TRUE(SameState(state, edited));
         }},
        {"redo after undo",
         [&] {
             document.endPreview();
             document.history().undo();
             document.preview(Brighten);
             document.history().redo();
         },
         [&] { EXPECT_TRUE(SameState(state, edited)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        document.preview(Brighten);
        c.act();
        EXPECT_FALSE(document.previewing());
        c.check();
        EXPECT_EQ(document.history().index(), 2);
    }
}

TEST_F(DocumentPreview, SavingUnderNewNamesKeepsTheCommittedTables) {
    document.preview(Brighten);
    document.rename([](GlobalModule& s) { s.PaletteFileName = "NEW.PAL"; });
    EXPECT_FALSE(document.previewing());
    EXPECT_EQ(state.Palette, committed.Palette);
    EXPECT_EQ(state.PaletteFileName, "NEW.PAL");
    EXPECT_FALSE(document.hasUnsavedChanges());
}

} // namespace
} // namespace tintory
