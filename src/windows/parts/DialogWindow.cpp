#include "windows/parts/DialogWindow.h"

#include "toolkit/ControlLooks.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace tintory {

namespace {
DialogWindow* openDialog = nullptr;
}

DialogWindow::DialogWindow(QWidget& owner, const GlobalModule& state)
    : QWidget(nullptr, Qt::Dialog), owner_(owner), state_(state) {
    // Not a child of the main window: disabling the main window would disable
    // a child window with it. The dialog stays above it as its transient window.
    setAttribute(Qt::WA_DeleteOnClose);
    openDialog = this;
}

DialogWindow::~DialogWindow() {
    // Deletion follows the close with a delay, so another dialog may be open by now; its entry
    // must stay.
    if (openDialog == this)
        openDialog = nullptr;
}

DialogWindow* DialogWindow::current() {
    return openDialog;
}

void DialogWindow::setFixedClientSizeCentred(int width, int height) {
    setFixedSize(width, height);
    CentreOnScreen(this);
}

void DialogWindow::setFixedClientSizeBesideMain(int width, int height) {
    setFixedSize(width, height);
    besideMain_ = true;
}

void DialogWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    placeFramedWindow();
}

void DialogWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    placeFramedWindow();
}

void DialogWindow::placeFramedWindow() {
    // Placing is by the outer size, frame included, known once framed.
    if (placedWithFrame_ || !HasWindowFrame(this))
        return;
    placedWithFrame_ = true;
    place();
}

void DialogWindow::place() {
    if (besideMain_)
        PlaceBeside(this, &owner_, OtherShownWindows(this, &owner_));
    else
        CentreOnScreen(this);
}

void DialogWindow::removeCloseBox() {
    // setWindowFlags() hides a window already shown, so this belongs before the dialog is opened.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void DialogWindow::setDefaultButton(QPushButton* button) {
    defaultButton_ = button;
    button->setDefault(true);
}

void DialogWindow::setCancelButton(QPushButton* button) {
    cancelButton_ = button;
}

void DialogWindow::sendEnterToDefaultButton() {
    enterToDefaultOnly_ = true;
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    // Only keys the focused control left alone arrive here.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    QPushButton* target = nullptr;
    // Enter on the number pad carries KeypadModifier, which `plain` disregards; Ctrl+Enter or
    // Shift+Escape clicks nothing.
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        auto* focused = enterToDefaultOnly_ ? nullptr : qobject_cast<QPushButton*>(focusWidget());
        target = focused ? focused : defaultButton_;
    } else if (plain && event->key() == Qt::Key_Escape) {
        target = cancelButton_;
    }
    if (target && target->isEnabled()) {
        target->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DialogWindow::showBesideMain() {
    // Taken before the main window is disabled, which moves its focus away.
    focusBefore_ = owner_.focusWidget();
    owner_.setEnabled(false);
    if (besideMain_)
        place(); // the main window's frame stands for its own until it is framed
    ShowInFrontOf(this, owner_);
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    owner_.setEnabled(true);
    owner_.raise();
    owner_.activateWindow();
    giveFocusBack();
    if (openDialog == this)
        openDialog = nullptr;
    QWidget::closeEvent(event);
}

void DialogWindow::giveFocusBack() {
    // A control the dialog's command hid or disabled meanwhile cannot take it.
    const bool canTakeIt =
        focusBefore_ && focusBefore_->isVisibleTo(&owner_) && focusBefore_->isEnabled();
    if (canTakeIt)
        focusBefore_->setFocus(Qt::OtherFocusReason);
    else
        owner_.setFocus();
}

} // namespace tintory
