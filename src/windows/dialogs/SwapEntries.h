#pragma once
// "Swap entries": two palette entries exchange their colours and the colour
// map follows them, so that the picture looks the same with the colours in
// their new places. "Swap entry" A "with" B start as the first and last of
// the selected palette entries when two or more are selected, or else as the
// values of the last run (32 and 33 at first, which "Defaults" puts back).
// "Swap" (Enter) hands the pair on, unless an entry lies outside the
// palette: then a message says why and the dialog stays open. "Cancel"
// (Escape) closes.

#include "tools/color/ColorRange.h"
#include "tools/color/SwapPaletteEntries.h"
#include "windows/dialogs/ToolDialog.h"

#include <optional>

class QLineEdit;

namespace tintory {

class SwapEntries : public ToolDialog {
    Q_OBJECT
public:
    SwapEntries(QWidget& owner, const GlobalModule& state, std::optional<ColorRange> selection);

signals:
    void accepted(const SwapParameters& parameters);
    // The pair after any change that leaves two entries of the palette
    // (startAnnouncing); a refused pair announces nothing.
    void changed(const SwapParameters& parameters);

private:
    SwapParameters parameters() const;
    void run() override;
    void announce() override;

    QLineEdit* aField_ = nullptr; // Text1
    QLineEdit* bField_ = nullptr; // Text2
};

} // namespace tintory
