#pragma once
// What a tool dialog remembers between openings: the values its controls had
// when it was last accepted, kept in the user's settings (DialogSettingsFile.h:
// QSettings' file under the application's organisation and name) in a group
// named after the dialog, for example "PaletteTone/amount". Settings that
// cannot be read leave the dialog at its defaults, without a word. A dialog registers each control
// with a key; recall() puts the kept values back, keep() stores the present ones (only when the
// dialog runs: Cancel keeps nothing), restoreFirstRun() puts back the values the controls had when
// they were registered.
//
// A value read back is taken the way a typed value is: a slider's value is
// held to its range, a number field shows the number its text reads as, and a
// value of the wrong shape (a word for a slider, an unknown choice, a text
// for a check box) is passed over, leaving the control as it was. So a stale
// or edited settings file never puts a dialog in a state the user could not
// have set up.

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QSlider;

namespace tintory {

class ColorSliderPanel;

class DialogMemory {
public:
    // One option button of a group and the word it is kept as.
    struct Choice {
        QString word;
        QRadioButton* option;
    };

    explicit DialogMemory(const QString& dialogName);

    // Values are put back in the order they were registered, so a control
    // whose change sets others (a choice that unticks a check box) comes first.
    void remember(const QString& key, QLineEdit* numberField);
    void remember(const QString& key, QSlider* slider);
    void remember(const QString& key, QCheckBox* box);
    void remember(const QString& key, const QList<Choice>& choices);
    // The panel's three sliders, as key/red, key/green and key/blue.
    void remember(const QString& key, ColorSliderPanel* panel);

    void recall();
    void keep() const;
    void restoreFirstRun();

private:
    struct Value {
        QString key;
        std::function<QVariant()> read;
        // Shows a value in the control if it has the right shape.
        std::function<void(const QVariant&)> show;
        QVariant firstRun;
    };
    void add(const QString& key, std::function<QVariant()> read,
             std::function<void(const QVariant&)> show);

    QString group_;
    std::vector<Value> values_;
};

} // namespace tintory
