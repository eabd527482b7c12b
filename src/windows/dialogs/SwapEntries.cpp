#include "windows/dialogs/SwapEntries.h"

#include "toolkit/MessageBox.h"
#include "tools/fields/RangeFields.h"
#include "windows/parts/DialogControls.h"

#include <QLineEdit>

namespace tintory {

namespace {

// The buttons end at 321 x 73, with the same 8-pixel margin below as on the right.
constexpr int kButtonsTop = 40;
constexpr int kClientHeight = 81;

} // namespace

SwapEntries::SwapEntries(QWidget& owner, const GlobalModule& state,
                         std::optional<ColorRange> selection)
    : ToolDialog(owner, state, Tool("swap")) {
    const SwapParameters first;
    AddLabel(this, "Label1", QRect(12, 12, 81, 13), "Swap entry");
    aField_ = AddTextBox(this, "Text1", QRect(96, 8, 45, 21), QString::number(first.a));
    AddLabel(this, "Label2", QRect(146, 12, 28, 13), "with");
    bField_ = AddTextBox(this, "Text2", QRect(176, 8, 45, 21), QString::number(first.b));
    addCancelAndRunButtons(kButtonsTop, "Command2", "Command1", "&Swap");
    memory().remember("a", aField_);
    memory().remember("b", bField_);
    addDefaultsButton(kButtonsTop);
    ShowSelectedRange(selection, aField_, bField_);
    setFixedClientSizeCentred(kClientWidth, kClientHeight);
}

SwapParameters SwapEntries::parameters() const {
    // The two fields read as a range's ends are: the number at the start.
    const ColorRange pair =
        ReadColorRange(aField_->text().toStdString(), bField_->text().toStdString());
    return {pair.first, pair.last};
}

void SwapEntries::run() {
    const SwapParameters swap = parameters();
    if (const auto refusal = SwapEntriesRefusal(swap.a, swap.b)) {
        ShowMessage(this, {QString::fromStdString(*refusal), "Error", MessageButtons::Ok,
                           MessageIcon::None});
        return;
    }
    emit accepted(swap);
}

void SwapEntries::announce() {
    const SwapParameters swap = parameters();
    if (!SwapEntriesRefusal(swap.a, swap.b))
        emit changed(swap);
}

} // namespace tintory
