#pragma once
// The splash window and the program's start-up. Its load step sets the version
// text, reads the settings file and then performs the splash action: it shows
// the main window, closes itself and draws the document. A click on the splash
// performs the same action, should it still be on the screen.
//
// The splash owns the main window it shows, so the one GlobalModule, the splash
// and the main window all live in main() until the program ends.

#include "document/model/GlobalModule.h"

#include <QWidget>
#include <memory>

class QLabel;

namespace tintory {

class Main;

class Intro : public QWidget {
    Q_OBJECT
public:
    explicit Intro(GlobalModule& state, QWidget* parent = nullptr);
    ~Intro() override;

    // The splash load step: VersionText, centring, Label1, ShowIndexNumbers := 1,
    // the settings file, then the splash action.
    void load();

    // The main window once the splash action has shown it, else null.
    Main* mainWindow() const { return main_.get(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void performSplashAction();

    GlobalModule& state_;
    QLabel* versionLabel_ = nullptr;
    std::unique_ptr<Main> main_;
};

} // namespace tintory
