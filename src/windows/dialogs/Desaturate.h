#pragma once
// "Desaturate": moves a range of palette entries towards the grey of their
// channels' mean by an amount in per cent. "Desaturate" (Enter) hands the
// parameters on, "Cancel" (Escape) closes. It opens with the values of its
// last run; "Defaults" puts back the first opening's: entries 32 to 255, so
// that the special colours 0..31 are left alone, and 100%, the grey itself.
// The range starts as the selected palette entries when two or more are
// selected.

#include "tools/color/ColorRange.h"
#include "tools/color/DesaturatePalette.h"
#include "windows/dialogs/ToolDialog.h"

#include <optional>

class QLineEdit;
class QSlider;

namespace tintory {

class Desaturate : public ToolDialog {
    Q_OBJECT
public:
    Desaturate(QWidget& owner, const GlobalModule& state,
               std::optional<ColorRange> selection = std::nullopt);

signals:
    void accepted(const DesaturateParameters& parameters);
    // The settings as they stand after any change (startAnnouncing).
    void changed(const DesaturateParameters& parameters);

private:
    DesaturateParameters parameters() const;
    void run() override;
    void announce() override;

    QLineEdit* firstField_ = nullptr; // Text1
    QLineEdit* lastField_ = nullptr;  // Text2
    QSlider* amountSlider_ = nullptr; // Slider1
};

} // namespace tintory
