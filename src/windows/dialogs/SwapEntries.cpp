/*
 * Collects two palette indices, and for a document in one archive also whether its textures and
 * sprites follow the swap. The constructor decides once, from the document's paths, whether that
 * check box exists, and moves the buttons down to make room. Both run() and announce() work on
 * what parameters() reads from the controls; run() answers a refused pair with a message and emits
 * nothing, so the dialog stays open.
 */
#include "windows/dialogs/SwapEntries.h"

#include "document/archive/ArchivePaths.h"
#include "document/formats/DocumentFiles.h"
#include "document/formats/TexturesAndSprites.h"
#include "document/storage/FileIdentity.h"
#include "toolkit/MessageBox.h"
#include "tools/fields/RangeFields.h"
#include "windows/parts/DialogControls.h"

#include <QCheckBox>
#include <QLineEdit>

namespace tintory {

namespace {

// The buttons end at 321 x 73, with the same 8-pixel margin below as on the right.
constexpr int kButtonsTop = 40;
constexpr int kClientHeight = 81;
constexpr int kArtRow = 26; // the room the check box of an archive's textures takes

// Whether the document's pair is in one archive, whose textures may follow.
bool InArchive(const GlobalModule& state) {
    return InOneArchive(JoinPath(state.PaletteFolder, state.PaletteFileName),
                        JoinPath(state.ColorMapFolder, state.ColorMapFileName));
}

} // namespace

SwapEntries::SwapEntries(QWidget& owner, const GlobalModule& state,
                         std::optional<ColorRange> selection)
    : ToolDialog(owner, state, Tool("swap")) {
    // The default values must be in the fields before memory() registers them, since "Defaults"
    // puts back what they held then.
    const SwapParameters first;
    AddLabel(this, "Label1", QRect(12, 12, 81, 13), "Swap entry");
    aField_ = AddTextBox(this, "Text1", QRect(96, 8, 45, 21), QString::number(first.a));
    AddLabel(this, "Label2", QRect(146, 12, 28, 13), "with");
    bField_ = AddTextBox(this, "Text2", QRect(176, 8, 45, 21), QString::number(first.b));
    // With the check box the buttons move from 40 to 66 and the client height grows from 81 to
    // 107, which keeps the 8-pixel margin below.
    const int artRow = InArchive(state) ? kArtRow : 0;
    if (artRow) {
        // Ticked where there is something to follow the swap.
        artBox_ = AddCheckBox(
            this, "AlsoArt", QRect(12, 36, 305, 17), "Also in this archive's textures and sprites",
            ArchiveHoldsIndexedArt(
                MeaningOfPath(JoinPath(state.PaletteFolder, state.PaletteFileName)).archive));
        artBox_->setToolTip("Exchange the two indices in every texture and sprite of the "
                            "archive too, so they look as they did; they are rewritten when "
                            "the document is saved into the archive.");
    }
    addCancelAndRunButtons(kButtonsTop + artRow, "Command2", "Command1", "&Swap");
    // The check box is not registered, so its tick comes from the archive at each opening and
    // "Defaults" leaves it alone.
    memory().remember("a", aField_);
    memory().remember("b", bField_);
    addDefaultsButton(kButtonsTop + artRow);
    // Comes after the recall in addDefaultsButton(), so that a selection wins over the kept pair.
    ShowSelectedRange(selection, aField_, bField_);
    setFixedClientSizeBesideMain(kClientWidth, kClientHeight + artRow);
}

SwapParameters SwapEntries::parameters() const {
    // The two fields read as a range's ends are: the number at the start.
    const ColorRange pair =
        ReadColorRange(aField_->text().toStdString(), bField_->text().toStdString());
    // Outside an archive artBox_ stays null, which counts as unticked.
    return {pair.first, pair.last, artBox_ && artBox_->isChecked()};
}

void SwapEntries::run() {
    const SwapParameters swap = parameters();
    if (const auto refusal = SwapEntriesRefusal(swap.a, swap.b)) {
        ShowMessage(this, {QString::fromStdString(*refusal), "Error", MessageButtons::Ok,
                           MessageIcon::None});
        return;
    }
    // With the box ticked, 0 and 5 are refused, while 0 and 0 pass because nothing would be
    // exchanged.
    if (swap.alsoArt && (swap.a == 0 || swap.b == 0) && swap.a != swap.b) {
        ShowMessage(this, {"Entry 0 is see-through in transparent textures and sprites, so "
                           "it cannot be exchanged in them.",
                           "Error", MessageButtons::Ok, MessageIcon::None});
        return;
    }
    emit accepted(swap);
}

void SwapEntries::announce() {
    const SwapParameters swap = parameters();
    // Runs while the user is still typing, so a refusal here only withholds the signal and shows
    // no message.
    if (!SwapEntriesRefusal(swap.a, swap.b))
        emit changed(swap);
}

} // namespace tintory
