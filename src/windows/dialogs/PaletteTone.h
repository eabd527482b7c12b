#pragma once
// "Add tone": adds a tone colour to a range of palette entries, subtracts it
// from them, or blends them towards it by an amount in per cent. The tone is
// picked on the colour slider panel "Color"; "Add &Tone" (Enter) hands the
// parameters on, "Cancel" (Escape) closes. It opens with the values of its
// last run; "Defaults" puts back the first opening's (blend 50%, range 32 to
// 255, black); the range starts as the selected palette entries when two or
// more are selected.

#include "tools/color/AddTone.h"
#include "tools/color/ColorRange.h"
#include "windows/dialogs/ToolDialog.h"

#include <optional>

class QLineEdit;
class QRadioButton;
class QSlider;

namespace tintory {

class ColorSliderPanel;

class PaletteTone : public ToolDialog {
    Q_OBJECT
public:
    PaletteTone(QWidget& owner, const GlobalModule& state,
                std::optional<ColorRange> selection = std::nullopt);

signals:
    void accepted(const ToneParameters& parameters);
    // The settings as they stand after any change (startAnnouncing).
    void changed(const ToneParameters& parameters);

private:
    ToneParameters parameters() const;
    void run() override;
    void announce() override;

    QRadioButton* addOption_ = nullptr;      // Option1(0)
    QRadioButton* subtractOption_ = nullptr; // Option1(1)
    QSlider* amountSlider_ = nullptr;        // Slider1
    QLineEdit* firstField_ = nullptr;        // Text1
    QLineEdit* lastField_ = nullptr;         // Text2
    ColorSliderPanel* tonePanel_ = nullptr;  // Frame1
};

} // namespace tintory
