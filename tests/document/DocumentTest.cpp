// The document's history without any window: one step per change that
// changed something, written once, announced after every change, undo and
// redo, and names that a save under new names rewrites in the whole history.
#include "document/Document.h"
#include "document/DocumentState.h"

#include <QUndoStack>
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

} // namespace
} // namespace tintory
