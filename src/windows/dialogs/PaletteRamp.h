#pragma once
// "Ramp": the entries between the two ends of a range become an even ramp
// from the first end to the last. The range starts as the selected palette
// entries (or 32 to 255 when none is selected); the steps are even to the eye
// ("OKLab (perceptual)", the default) or plain RGB steps. "Ramp" (Enter) hands
// the parameters on, unless the range can be no ramp: then a message says
// why and the dialog stays open. "Cancel" (Escape) closes. The choice of
// steps is remembered from the last run; "Defaults" puts back OKLab.

#include "tools/color/ColorRange.h"
#include "tools/color/RampPalette.h"
#include "windows/dialogs/ToolDialog.h"

#include <optional>

class QLineEdit;
class QRadioButton;

namespace tintory {

class PaletteRamp : public ToolDialog {
    Q_OBJECT
public:
    PaletteRamp(QWidget& owner, const GlobalModule& state, std::optional<ColorRange> selection);

signals:
    void accepted(const RampParameters& parameters);
    // The settings after any change that leaves a range a ramp can take
    // (startAnnouncing); a range it cannot take announces nothing.
    void changed(const RampParameters& parameters);

private:
    RampParameters parameters() const;
    void run() override;
    void announce() override;

    QLineEdit* firstField_ = nullptr;   // Text1
    QLineEdit* lastField_ = nullptr;    // Text2
    QRadioButton* rgbOption_ = nullptr; // Option1(1)
};

} // namespace tintory
