#pragma once
// The colour map calculation dialog "Calculate color map": the colours and
// lights to compute, the two hold options, the gamma slider with its setting
// as a number and its curve preview, reverse light order and the exclusion of
// colours 0..31 from the search, and the method: Tintory's curve or the
// engine's rule, which disables the gamma controls, reverse and the two holds
// and unticks the exclusion.
// "&Calculate" reads the fields (refusing a reversed light range with
// "Invalid light range!") and hands the parameters on; "Cancel" closes.
//
// It opens with the values of its last run; the first opening, and
// "Defaults", start from colours 0..255, lights 0..31, gamma 0, both holds and
// the exclusion on, reverse off, Tintory's curve.

#include "tools/color/ColorMapCalculation.h"
#include "tools/fields/RangeFields.h"
#include "windows/dialogs/ToolDialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

namespace tintory {

class DrawingSurface;

class ColorCalc : public ToolDialog {
    Q_OBJECT
public:
    ColorCalc(QWidget& owner, const GlobalModule& state);

signals:
    void accepted(const CalculationParameters& parameters);
    // The settings as they stand after any change (startAnnouncing); nothing
    // while the light range is one "&Calculate" refuses.
    void changed(const CalculationParameters& parameters);

private:
    void buildRangeControls();
    void buildGammaControls();
    void setFullRange();
    void showMethod(bool engineRule);
    void drawGammaCurve();
    // Reads the controls into `parameters`; says whether their range is accepted.
    CalculationRangeOutcome readParameters(CalculationParameters& parameters) const;
    void run() override;
    void announce() override;

    QLineEdit* firstColorField_ = nullptr; // Text1
    QLineEdit* lastColorField_ = nullptr;  // Text2
    QLineEdit* lastLightField_ = nullptr;  // Text3
    QLineEdit* firstLightField_ = nullptr; // Text4
    QCheckBox* keepLuminescent_ = nullptr; // Check1
    QCheckBox* holdEngineFixed_ = nullptr; // Check2
    QCheckBox* reverse_ = nullptr;         // Check3
    QCheckBox* excludeLow_ = nullptr;      // Check4
    QLabel* gammaLabel_ = nullptr;         // Label6
    QSlider* gamma_ = nullptr;             // Slider1
    QLabel* gammaValue_ = nullptr;         // Label7
    QPushButton* gammaDefault_ = nullptr;  // Command4
    DrawingSurface* curve_ = nullptr;      // Picture1
    QRadioButton* engineRule_ = nullptr;   // Option1(1)
};

} // namespace tintory
