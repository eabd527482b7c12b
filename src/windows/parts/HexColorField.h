#pragma once
// A text field for a colour written as paint programs write it, "#rrggbb",
// standing for three file values 0..63: it shows the colour given to it, and
// hands on a colour typed into it as soon as the text is one. Only hex digits
// (after an optional "#") can be typed; a text that is not yet a colour shows
// in red and is not handed on, and on Enter or when the field loses the focus
// it goes back to the colour shown before.

#include <QLineEdit>
#include <array>

namespace tintory {

using FileValues = std::array<int, 3>; // red, green, blue, each 0..63

class HexColorField : public QLineEdit {
    Q_OBJECT
public:
    explicit HexColorField(QWidget* parent);

    // Shows `values`. While the user types a text meaning the same colour
    // ("FD8001" for "#ff8200"), the text stays as typed until editing ends.
    void showColor(const FileValues& values);

signals:
    void colorTyped(const FileValues& values);

private:
    void takeTypedText();
    void showValidity();

    FileValues shown_{};
};

} // namespace tintory
