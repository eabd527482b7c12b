#pragma once
// "Zero-light filter": rewrites light 0 of the colour map, pointing each
// chosen colour at the entry of 32..255 nearest to its own entry multiplied by
// a filter colour, channel by channel ("&RGB values") or through its brightest
// channel ("&Absolute"). The colour is picked on the panel "Filter color";
// "&Filter" (Enter) hands the parameters on, "Cancel" (Escape) closes. It
// opens with the values of its last run; "Defaults" puts back the first
// opening's.

#include "tools/color/ZeroLightFilter.h"
#include "windows/dialogs/ToolDialog.h"

class QCheckBox;
class QRadioButton;

namespace tintory {

class ColorRangeFields;
class ColorSliderPanel;

class Filter : public ToolDialog {
    Q_OBJECT
public:
    Filter(QWidget& owner, const GlobalModule& state);

signals:
    void accepted(const FilterParameters& parameters);
    // The settings as they stand after any change (startAnnouncing).
    void changed(const FilterParameters& parameters);

private:
    FilterParameters parameters() const;
    void run() override;
    void announce() override;

    ColorSliderPanel* filterPanel_ = nullptr; // Frame1
    ColorRangeFields* range_ = nullptr;       // Text1, Text2, Command3
    QCheckBox* ignoreLowColors_ = nullptr;    // Check1
    QRadioButton* absoluteOption_ = nullptr;  // Option1(1)
};

} // namespace tintory
