#pragma once
// The frame every dialog of the editor stands in: a window shown beside the
// main window, without waiting, while the main window takes no input. Every way
// out of a dialog (its own buttons, Escape, the close box, the program's end)
// enables the main window again, brings it to the front and gives the focus
// back to the control of the main window that had it when the dialog opened. At most one dialog
// is open at a time, and each is created afresh at each opening and discarded
// when it closes; what a tool dialog remembers of its last run it keeps in the
// settings (DialogMemory).
//
// A dialog derives from DialogWindow and is opened with OpenDialog<T>(owner,
// state, ...), `owner` being the main window; it reads the state but never
// changes it: what it decides goes back, as its signals, to the command that
// opened it, which changes the document and closes the dialog. Enter clicks the focused push button
// or else the default button (only the default button after sendEnterToDefaultButton), Escape
// clicks the cancel button, as in any dialog.

#include "document/model/GlobalModule.h"

#include <QPointer>
#include <QWidget>
#include <utility>

class QPushButton;

namespace tintory {

class DialogWindow : public QWidget {
    Q_OBJECT
public:
    ~DialogWindow() override;

    // The dialog that is open now, or null.
    static DialogWindow* current();

protected:
    DialogWindow(QWidget& owner, const GlobalModule& state);

    // Sizes the dialog to a fixed client size and centres its outer frame on the screen.
    void setFixedClientSizeCentred(int width, int height);
    // Sizes the dialog to a fixed client size and places it beside the main
    // window by PlaceBeside, clear of the other windows shown: for a dialog
    // whose settings the views preview, so that it does not hide them.
    void setFixedClientSizeBesideMain(int width, int height);
    // A frame with the title only: no close, minimise or maximise box, so the
    // dialog ends only through its own buttons.
    void removeCloseBox();
    // The buttons Enter and Escape click.
    void setDefaultButton(QPushButton* button);
    void setCancelButton(QPushButton* button);
    // Enter clicks the default button even when another push button has the
    // focus, so a click on a preset does not make Enter press the preset again.
    void sendEnterToDefaultButton();

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

    // The main window, which takes no input while the dialog is open.
    QWidget& owner_;
    // Read only: a dialog never changes the document.
    const GlobalModule& state_;

private:
    template <typename T, typename... Arguments>
    friend T* OpenDialog(QWidget& owner, const GlobalModule& state, Arguments&&... arguments);
    void showBesideMain();
    void placeFramedWindow();
    void place();
    void giveFocusBack();

    QPushButton* defaultButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    bool enterToDefaultOnly_ = false;
    bool besideMain_ = false;
    bool placedWithFrame_ = false;
    // The main window's control that had the focus when the dialog opened.
    QPointer<QWidget> focusBefore_;
};

// Opens a new dialog of type T unless one is open already (then nothing
// happens and null comes back): the main window is disabled first, then the
// dialog is shown and the call returns at once.
template <typename T, typename... Arguments>
T* OpenDialog(QWidget& owner, const GlobalModule& state, Arguments&&... arguments) {
    if (DialogWindow::current())
        return nullptr;
    T* dialog = new T(owner, state, std::forward<Arguments>(arguments)...);
    dialog->showBesideMain();
    return dialog;
}

} // namespace tintory
