/*
 * Shows the splash window and starts the program from it. The constructor only builds the labels;
 * load() then fills the shared state, and performSplashAction() makes the main window from that
 * state. The version text and the settings must therefore be in the state before the main window
 * is constructed.
 */
#include "windows/Intro.h"

#include "document/formats/SettingsFile.h"
#include "document/model/DocumentState.h"
#include "toolkit/ControlLooks.h"
#include "windows/Main.h"
#include "windows/parts/DialogControls.h"

#include <QLabel>

namespace tintory {

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& place, const QString& text,
                  int grey, const QFont& font) {
    QLabel* label = AddLabel(parent, name, place, text);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    SetTextGrey(label, grey);
    return label;
}

} // namespace

Intro::Intro(GlobalModule& state, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint), state_(state) {
    setObjectName("Intro");
    setFixedSize(450, 250);
    SetBackground(this, MakeDrawingColor(0, 0, 64));
    versionLabel_ = MakeLabel(this, "Label1", QRect(48, 88, 353, 25), "Version...?", 255,
                              ArialFont(14.25, true, true));
    MakeLabel(this, "Label2", QRect(16, 128, 417, 17),
              QString::fromUtf8("Dark Forces\u2122 Palette and Color Map editor"), 192,
              TahomaFont(9));
    MakeLabel(this, "Label3", QRect(16, 208, 425, 33),
              "Copyright \u00a9 the Tintory developers.\n"
              "Dark Forces is a trademark of Lucasfilm Ltd.",
              192, TahomaFont(9));
}

// Defined here, where Main is a complete type, as destroying the unique_ptr to it requires.
Intro::~Intro() = default;

void Intro::load() {
    state_.VersionText = StandardVersionText();
    CentreOnScreen(this);
    versionLabel_->setText(state_.VersionText);
    // Set before the settings file is read, so that it cannot overwrite a value read from there.
    state_.ShowIndexNumbers = 1;
    ReadSettingsFile(state_);
    performSplashAction();
}

void Intro::mousePressEvent(QMouseEvent*) {
    performSplashAction();
}

void Intro::performSplashAction() {
    if (main_)
        return; // the main window is shown only once
    main_ = std::make_unique<Main>(state_);
    // The main window is shown before the splash closes, because Qt by default ends the program
    // when its last visible window is closed.
    main_->show();
    close();
    main_->Regen();
}

} // namespace tintory
