#pragma once
// The form of a registered tool whose one setting is a range of palette
// entries (ToolRow::rangeTool), made from its row: the title and objectName
// of the row, the range row of "Desaturate" (`Text1`, `Text2`) with its
// presets "32-255" and "0-255", and at the bottom "Defaults", "Cancel"
// (Escape) and the row's run button (Enter), which hands the range on. It
// opens with the range of its last run, or else the row's initial range, and
// the range starts as the selected palette entries when two or more are
// selected. The ends are read as every range field reads them
// (ReadColorRange): outside 0..255 they reach fewer entries, reversed none.

#include "tools/color/ColorRange.h"
#include "windows/dialogs/ToolDialog.h"

#include <optional>

class QLineEdit;

namespace tintory {

struct ToolRow;

class RangeToolForm : public ToolDialog {
    Q_OBJECT
public:
    RangeToolForm(QWidget& owner, const GlobalModule& state, const ToolRow& row,
                  std::optional<ColorRange> selection);

signals:
    void accepted(const ColorRange& entries);
    // The range as it stands after any change (startAnnouncing).
    void changed(const ColorRange& entries);

private:
    ColorRange entries() const;
    void run() override;
    void announce() override;

    QLineEdit* firstField_ = nullptr; // Text1
    QLineEdit* lastField_ = nullptr;  // Text2
};

} // namespace tintory
