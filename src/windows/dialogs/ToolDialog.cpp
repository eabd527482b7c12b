/*
 * Gives tool forms their common look, buttons, remembered values and change announcements, while
 * derived classes supply the controls and say what running and announcing mean. A derived
 * constructor adds and registers its controls, then asks for the Defaults button, which also
 * recalls the last values. Announcing is started from outside once the form is built, because it
 * connects only the controls that exist at that moment.
 */
#include "windows/dialogs/ToolDialog.h"

#include "toolkit/ControlLooks.h"
#include "tools/Numbers.h"
#include "windows/parts/DialogControls.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QLineEdit>
#include <QPushButton>

namespace tintory {

// The name serves both as objectName and as the key of the memory, so renaming a dialog also parts
// it from the values kept under the old name.
ToolDialog::ToolDialog(QWidget& owner, const GlobalModule& state, const char* name,
                       const QString& title)
    : DialogWindow(owner, state), memory_(name) {
    setObjectName(name);
    setWindowTitle(title);
    setFont(TahomaFont(8.25));
    removeCloseBox();
    sendEnterToDefaultButton();
}

ToolDialog::ToolDialog(QWidget& owner, const GlobalModule& state, const ToolRow& row)
    : ToolDialog(owner, state, row.formName, row.formTitle) {}

void ToolDialog::addCancelAndRunButtons(int top, const char* cancelName, const char* runName,
                                        const QString& runCaption) {
    QPushButton* cancel = AddButton(this, cancelName, QRect(160, top, 77, 33), "Cancel");
    QPushButton* runButton = AddButton(this, runName, QRect(244, top, 77, 33), runCaption);
    // Tab reaches the run button first, Cancel after it, whatever the order
    // the buttons stand in.
    setTabOrder(runButton, cancel);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    // The virtual call is made at the click, when the derived form is complete.
    connect(runButton, &QPushButton::clicked, this, [this] { run(); });
    setCancelButton(cancel);
    setDefaultButton(runButton);
}

void ToolDialog::addDefaultsButton(int top) {
    connect(AddButton(this, "Defaults", QRect(12, top, 77, 33), "Defaults"), &QPushButton::clicked,
            this, [this] { memory_.restoreFirstRun(); });
    // Fills only controls registered by now, which is why this is called last.
    memory_.recall();
}

void ToolDialog::showProgress(int percent) {
    setWindowTitle(QString::fromStdString(ProgressTitle(percent)));
}

void ToolDialog::startAnnouncing() {
    // Connecting a second time would announce each change twice; a repeated call only announces
    // the present settings again.
    if (!announcing_) {
        announcing_ = true;
        for (auto* field : findChildren<QLineEdit*>())
            connect(field, &QLineEdit::textChanged, this, &ToolDialog::announce);
        // Push buttons are left out as they hold no value. Changing between two option buttons
        // toggles both and so announces twice.
        for (auto* button : findChildren<QAbstractButton*>())
            if (button->isCheckable())
                connect(button, &QAbstractButton::toggled, this, &ToolDialog::announce);
        for (auto* slider : findChildren<QAbstractSlider*>())
            connect(slider, &QAbstractSlider::valueChanged, this, &ToolDialog::announce);
    }
    // The first announcement does not wait for a change, so the opening values can be previewed
    // too.
    announce();
}

} // namespace tintory
