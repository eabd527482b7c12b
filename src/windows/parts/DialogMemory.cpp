/*
 * Saves and restores control values without knowing the control types. Each remember() wraps its
 * control in a function that reads it and one that shows a value, and add() lists the pair under
 * its key. recall(), keep() and restoreFirstRun() then just walk that list. The functions hold
 * plain pointers, so the controls must still exist whenever one of these three is called.
 */
#include "windows/parts/DialogMemory.h"

#include "document/formats/DialogSettingsFile.h"
#include "tools/Numbers.h"
#include "windows/parts/ColorSliderPanel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <cmath>

namespace tintory {

namespace {

const char* const kChannelKeys[kChannelCount] = {"red", "green", "blue"};

} // namespace

DialogMemory::DialogMemory(const QString& dialogName) : group_(dialogName) {}

void DialogMemory::add(const QString& key, std::function<QVariant()> read,
                       std::function<void(const QVariant&)> show) {
    // The first-run value is taken at registration, so a control needs its default before
    // remember() and recall() must come after. It is also read before `read` is moved away in the
    // next line.
    QVariant firstRun = read();
    values_.push_back({key, std::move(read), std::move(show), std::move(firstRun)});
}

void DialogMemory::remember(const QString& key, QLineEdit* numberField) {
    add(
        key, [numberField] { return QVariant(numberField->text()); },
        [numberField](const QVariant& value) {
            // The number the run would read from the text, written as a label
            // writes it; a text reading as no finite number is passed over.
            const double number = NumberAtStart(value.toString().toStdString());
            if (std::isfinite(number))
                numberField->setText(QString::fromStdString(ShortestNumberText(number)));
        });
}

void DialogMemory::remember(const QString& key, QSlider* slider) {
    add(
        key, [slider] { return QVariant(slider->value()); },
        [slider](const QVariant& value) {
            bool whole = false;
            // Going through text treats a number and a string from the settings alike; "abc" or
            // "2.5" leaves `whole` false.
            const int number = value.toString().toInt(&whole);
            if (whole)
                slider->setValue(number); // held to the slider's range
        });
}

void DialogMemory::remember(const QString& key, QCheckBox* box) {
    add(
        key, [box] { return QVariant(box->isChecked()); },
        [box](const QVariant& value) {
            // A bool in a QVariant also turns into "true" or "false", so first-run values pass the
            // same test as kept ones.
            const QString text = value.toString();
            if (text == "true" || text == "false")
                box->setChecked(text == "true");
        });
}

void DialogMemory::remember(const QString& key, const QList<Choice>& choices) {
    add(
        key,
        [choices] {
            for (const Choice& choice : choices)
                if (choice.option->isChecked())
                    return QVariant(choice.word);
            // With no button selected the value is invalid and its text empty, so showing it
            // selects nothing unless a choice has an empty word.
            return QVariant();
        },
        [choices](const QVariant& value) {
            for (const Choice& choice : choices)
                if (choice.word == value.toString())
                    choice.option->setChecked(true);
        });
}

void DialogMemory::remember(const QString& key, ColorSliderPanel* panel) {
    // Each channel is a value of its own, so one missing key does not stop the other two from
    // being recalled.
    for (int k = 0; k < kChannelCount; ++k)
        remember(key + "/" + kChannelKeys[k], panel->slider(k));
}

void DialogMemory::recall() {
    const DialogValues kept = ReadDialogSettings(group_);
    for (const Value& value : values_)
        if (kept.contains(value.key))
            value.show(kept.value(value.key));
}

void DialogMemory::keep() const {
    DialogValues present;
    for (const Value& value : values_)
        present.insert(value.key, value.read());
    // Said nowhere: the values are a convenience, and a run never fails for them.
    WriteDialogSettings(group_, present);
}

void DialogMemory::restoreFirstRun() {
    // Only the controls change here; the settings keep their values until the next keep().
    for (const Value& value : values_)
        value.show(value.firstRun);
}

} // namespace tintory
