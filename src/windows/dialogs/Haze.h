#pragma once
// "Add haze": blends the colour map toward a haze colour, the full amount at
// light 0 and none at light 31, and re-points each processed cell at the
// nearest entry of 32..255. The colour is picked on the panel "Haze color";
// "&Add" (Enter) hands the parameters on; "Cancel" (Escape) closes. It opens
// with the values of its last run; "Defaults" puts back the first opening's.

#include "tools/color/DistanceHaze.h"
#include "windows/dialogs/ToolDialog.h"

class QCheckBox;
class QSlider;

namespace tintory {

class ColorRangeFields;
class ColorSliderPanel;

class Haze : public ToolDialog {
    Q_OBJECT
public:
    Haze(QWidget& owner, const GlobalModule& state);

signals:
    void accepted(const HazeParameters& parameters);
    // The settings as they stand after any change (startAnnouncing).
    void changed(const HazeParameters& parameters);

private:
    HazeParameters parameters() const;
    void run() override;
    void announce() override;

    QSlider* amountSlider_ = nullptr;       // Slider1
    ColorSliderPanel* hazePanel_ = nullptr; // Frame1
    ColorRangeFields* range_ = nullptr;     // Text1, Text2, Command3
    QCheckBox* ignoreLowColors_ = nullptr;  // Check1
    QCheckBox* skipZeroLight_ = nullptr;    // Check2
};

} // namespace tintory
