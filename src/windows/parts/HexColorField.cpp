#include "windows/parts/HexColorField.h"

#include "document/formats/InterchangeColors.h"

#include <QPalette>
#include <QRegularExpressionValidator>

namespace tintory {

namespace {

// Takes hex digits after an optional "#"; a text that is not a whole colour is
// put back to the field's colour, which Qt asks for on Enter and on leaving
// the field.
class HexColorValidator : public QRegularExpressionValidator {
public:
    HexColorValidator(const FileValues& shown, QObject* parent)
        : QRegularExpressionValidator(QRegularExpression("#?[0-9A-Fa-f]{6}"), parent),
          shown_(shown) {}

    void fixup(QString& input) const override {
        input = QString::fromStdString(HexColorText(shown_));
    }

private:
    const FileValues& shown_;
};

QString TextOf(const FileValues& values) {
    return QString::fromStdString(HexColorText(values));
}

} // namespace

HexColorField::HexColorField(QWidget* parent) : QLineEdit(parent) {
    setValidator(new HexColorValidator(shown_, this));
    setText(TextOf(shown_));
    connect(this, &QLineEdit::textEdited, this, &HexColorField::takeTypedText);
    connect(this, &QLineEdit::textChanged, this, &HexColorField::showValidity);
    // Editing ends with the colour in its own spelling.
    connect(this, &QLineEdit::editingFinished, this, [this] { setText(TextOf(shown_)); });
}

void HexColorField::showColor(const FileValues& values) {
    shown_ = values;
    if (hasFocus() && FileValuesOfHexColor(text().toStdString()) == values)
        return;
    setText(TextOf(values));
}

void HexColorField::takeTypedText() {
    if (const auto values = FileValuesOfHexColor(text().toStdString()))
        emit colorTyped(*values);
}

void HexColorField::showValidity() {
    if (hasAcceptableInput()) {
        setPalette(QPalette()); // the colours of the window again
        return;
    }
    QPalette looks = palette();
    looks.setColor(QPalette::Text, QColor(255, 0, 0));
    setPalette(looks);
}

} // namespace tintory
