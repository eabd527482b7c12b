#pragma once
// "Swap entries": two palette entries exchange their colours and the colour
// map follows them, so that the picture looks the same with the colours in
// their new places. "Swap entry" A "with" B start as the first and last of
// the selected palette entries when two or more are selected, or else as the
// values of the last run (32 and 33 at first, which "Defaults" puts back).
// "Swap" (Enter) hands the pair on, unless an entry lies outside the
// palette: then a message says why and the dialog stays open. "Cancel"
// (Escape) closes.
//
// For a document whose pair is in a GOB archive, "Also in this archive's
// textures and sprites" exchanges the two indices in every texture and sprite
// of the archive as well, in the same step; they are rewritten when the
// document is saved into the archive (not at once: the swap is previewed and
// undone like any other, and the archive's pair and pictures always change
// together). Entry 0 is refused there: it is see-through in transparent ones.

#include "tools/color/ColorRange.h"
#include "tools/color/SwapPaletteEntries.h"
#include "windows/dialogs/ToolDialog.h"

#include <optional>

class QCheckBox;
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
    QCheckBox* artBox_ = nullptr; // shown for a document in an archive
};

} // namespace tintory
