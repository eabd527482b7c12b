#pragma once
// The health check of the document's palette and colour map (CheckPalettePair):
// a window beside the main window listing the findings (Findings), one line
// each, the errors under the title "Errors" and then the warnings under
// "Warnings", with their counts below (FindingCount: "1 error, 2 warnings"). It checks again after
// every change of the document, so that a fix shows at once. "&Against..." (AgainstButton) reads a
// palette file to compare entries 0..31 with, for example the game's standard palette; until one is
// chosen they are not compared, and a file that cannot be read is reported under "Error" and the
// reference stays as it was. Choosing a finding (a click, or moving to it with
// the keys) asks for its entry or cell to be shown. "&Close" (Command1) and
// Escape close the window.
//
// The window only reads the document; it belongs to the main window, so it
// takes no input while a dialog is open, as the main window does.

#include "document/model/GlobalModule.h"
#include "tools/color/PairCheck.h"

#include <QWidget>
#include <optional>
#include <vector>

class QLabel;
class QListWidget;

namespace tintory {

class Document;

class HealthCheck : public QWidget {
    Q_OBJECT
public:
    // Beside `owner` (the main window), checking `document` after every change.
    HealthCheck(QWidget& owner, const Document& document);

    // Compares entries 0..31 with `reference`, named `name`, from now on.
    void checkAgainst(const Palette& reference, const QString& name);

signals:
    // A finding that points at palette entry `entry` was chosen.
    void entryChosen(int entry);
    // A finding that points at the colour map cell (colour, light) was chosen.
    void cellChosen(int colour, int light);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void chooseReference();
    void check();
    void choose(int row);

    const GlobalModule& state_;
    std::optional<Palette> reference_;
    std::vector<PairFinding> findings_; // as listed; each row's index is its item's data

    QLabel* referenceName_ = nullptr;
    QListWidget* list_ = nullptr;
    QLabel* count_ = nullptr;
};

} // namespace tintory
