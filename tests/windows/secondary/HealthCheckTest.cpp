// Palette > Check...: the findings of the document listed, checked again after
// each change, a reference palette chosen with "Against...", and a finding
// chosen showing its cell or entry in the main window's inspector.
#include "windows/secondary/HealthCheck.h"
#include "document/formats/DocumentFiles.h"
#include "windows/parts/DialogWindow.h"
#include "windows/support/DocumentFixtures.h"
#include "windows/support/EditorFixture.h"
#include "windows/support/ScriptedToolkit.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

using namespace tintory;
using namespace tintory::testing;

namespace {

// Entry i is R:i%64 G:i/64 B:2 on the file's scale: every entry distinct.
Palette CleanPalette() {
    Palette palette;
    for (int i = 0; i < kPaletteSize; ++i) {
        palette(i, Red) = int16_t(4 * (i % 64));
        palette(i, Green) = int16_t(4 * (i / 64));
        palette(i, Blue) = 8;
    }
    return palette;
}

QByteArray PaletteBytes(const Palette& palette) {
    QByteArray bytes(kPaletteFileSize, '\0');
    for (int i = 0; i < kPaletteSize; ++i)
        for (int k = 0; k < kChannelCount; ++k)
            bytes[3 * i + k] = char(palette(i, k) / 4);
    return bytes;
}

QStringList Lines(QListWidget* list) {
    QStringList lines;
    for (int row = 0; row < list->count(); ++row)
        lines << list->item(row)->text();
    return lines;
}

const QString kRepeat = "entry 140 is the same colour as entry 97 (R:33 G:1 B:2)";
const QString kColumn = "colour 12 at light 5 becomes entry 40, not itself";

} // namespace

class HealthCheckTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void listsTheFindingsAndChecksAgainAfterEachChange();
    void choosingACellFindingInspectsTheCellAsAPressWould();
    void choosingAnEntryFindingSelectsAndShowsTheEntry();
    void aReferencePaletteAddsTheSpecialColoursThatDiffer();
    void theEntryBringsTheOpenWindowToTheFrontAndANewOneStartsAfresh();

private:
    Main& main() { return editor_->main(); }
    template <typename T> T* control(QWidget* in, const char* name) {
        T* found = in->findChild<T*>(name);
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    HealthCheck* openCheck() {
        MenuEntry(main(), "palette_check")->trigger();
        auto* window = main().findChild<HealthCheck*>("HealthCheck");
        if (!window || !window->isVisible())
            qFatal("Check... opened no window");
        return window;
    }
    QListWidget* findings(HealthCheck* window) { return control<QListWidget>(window, "Findings"); }
    QString countText(HealthCheck* window) {
        return control<QLabel>(window, "FindingCount")->text();
    }
    void clickLine(HealthCheck* window, const QString& line) {
        QListWidget* list = findings(window);
        const QList<QListWidgetItem*> found = list->findItems(line, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(found.front()).center());
    }

    std::unique_ptr<ScriptedToolkit> toolkit_;
    std::unique_ptr<WorkFolder> folder_;
    std::unique_ptr<StartedEditor> editor_;
};

void HealthCheckTest::init() {
    toolkit_ = std::make_unique<ScriptedToolkit>();
    folder_ = std::make_unique<WorkFolder>();
    editor_ = std::make_unique<StartedEditor>();
    SetClientSize(main(), 600, 400);
    // A clean pair, every colour itself at every light, but for two faults.
    GlobalModule& state = editor_->state;
    state.Palette = CleanPalette();
    for (int l = 0; l < kLightCount; ++l)
        for (int c = 0; c < kPaletteSize; ++c)
            state.ColorMap(l, c) = int16_t(l >= 5 && c == 12 ? 40 : c);
    state.Palette.entries[140] = state.Palette.entries[97];
    main().Regen();
}

void HealthCheckTest::cleanup() {
    editor_.reset();
    folder_.reset();
    toolkit_.reset();
}

void HealthCheckTest::listsTheFindingsAndChecksAgainAfterEachChange() {
    HealthCheck* window = openCheck();
    QCOMPARE(Lines(findings(window)), (QStringList{"Warnings", kRepeat, kColumn}));
    QCOMPARE(countText(window), QString("2 warnings"));
    // No dialog: the main window stays usable beside it, to mend what it finds;
    // but while a dialog holds the main window, the list waits too.
    QVERIFY(main().isEnabled());
    MenuEntry(main(), "palette_tone")->trigger();
    QVERIFY(DialogWindow::current());
    QVERIFY(!window->isEnabled());
    DialogWindow::current()->close();
    QVERIFY(window->isEnabled());

    // The repeat is mended in the document: the list follows, and Undo brings it back.
    main().document().apply("Mend", [](GlobalModule& state) {
        state.Palette.entries[140] = CleanPalette().entries[140];
    });
    QCOMPARE(Lines(findings(window)), (QStringList{"Warnings", kColumn}));
    QCOMPARE(countText(window), QString("1 warning"));
    main().document().history().undo();
    QCOMPARE(Lines(findings(window)), (QStringList{"Warnings", kRepeat, kColumn}));

    main().document().apply("Mend all", [](GlobalModule& state) {
        state.Palette.entries[140] = CleanPalette().entries[140];
        for (int l = 0; l < kLightCount; ++l)
            state.ColorMap(l, 12) = 12;
    });
    QCOMPARE(findings(window)->count(), 0);
    QCOMPARE(countText(window), QString("No findings"));
}

void HealthCheckTest::choosingACellFindingInspectsTheCellAsAPressWould() {
    HealthCheck* window = openCheck();
    clickLine(window, kColumn);
    QCOMPARE(control<QLabel>(&main(), "ColLabel")->text(), QString("40"));
    QCOMPARE(control<QLabel>(&main(), "RGBLabel")->text(), QString("Ref:12\nLig:5\nLig(%):16"));
    QCOMPARE(control<QLineEdit>(&main(), "Text1")->text(), QString("12"));
    QCOMPARE(control<QLineEdit>(&main(), "Text2")->text(), QString("5"));
    QCOMPARE(control<QLineEdit>(&main(), "Text3")->text(), QString("40"));
    // The document is only read.
    QVERIFY(!main().document().hasUnsavedChanges());

    // Moving to another finding with the keys chooses it too; moving back
    // chooses the cell again.
    QListWidget* list = findings(window);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(control<QLabel>(&main(), "ColLabel")->text(), QString("140"));
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(control<QLabel>(&main(), "ColLabel")->text(), QString("40"));
}

void HealthCheckTest::choosingAnEntryFindingSelectsAndShowsTheEntry() {
    HealthCheck* window = openCheck();
    clickLine(window, kRepeat);
    QCOMPARE(main().paletteSelection(), std::optional<ColorRange>(ColorRange{140, 140}));
    QCOMPARE(control<QLabel>(&main(), "ColLabel")->text(), QString("140"));
    QCOMPARE(control<QLabel>(&main(), "RGBLabel")->text(), QString("R:33\nG:1\nB:2"));
    // The Replace fields are no business of an entry.
    QCOMPARE(control<QLineEdit>(&main(), "Text1")->text(), QString("0"));
}

void HealthCheckTest::aReferencePaletteAddsTheSpecialColoursThatDiffer() {
    Palette reference = CleanPalette();
    reference(3, Blue) = 4 * 63;
    reference(200, Red) = 0; // beyond 0..31: not compared
    WriteFile(Here("STANDARD.PAL"), PaletteBytes(reference));
    WriteFile(Here("SHORT.PAL"), QByteArray(100, '\0'));

    HealthCheck* window = openCheck();
    toolkit_->chooseFileNext(Here("STANDARD.PAL"));
    QTest::mouseClick(control<QPushButton>(window, "AgainstButton"), Qt::LeftButton);
    QCOMPARE(toolkit_->fileRequests().size(), 1);
    QCOMPARE(toolkit_->fileRequests().at(0).mode, FileChooserMode::Read);
    const QString differs = "entry 3 (R:3 G:0 B:2) differs from the reference's (R:3 G:0 B:63)";
    // The error, which the reference shows, before the warnings.
    const QStringList grouped = {"Errors", differs, "Warnings", kRepeat, kColumn};
    QCOMPARE(Lines(findings(window)), grouped);
    QCOMPARE(countText(window), QString("1 error, 2 warnings"));
    QVERIFY(control<QLabel>(window, "ReferenceName")->text().contains("STANDARD.PAL"));
    // Moving with the keys passes over the titles: from the error down to the
    // first warning, which is chosen.
    clickLine(window, differs);
    QCOMPARE(control<QLabel>(&main(), "ColLabel")->text(), QString("3"));
    QTest::keyClick(findings(window), Qt::Key_Down);
    QCOMPARE(findings(window)->currentItem()->text(), kRepeat);
    QCOMPARE(control<QLabel>(&main(), "ColLabel")->text(), QString("140"));

    // A file that is no palette is reported, and the reference stays.
    toolkit_->chooseFileNext(Here("SHORT.PAL"));
    QTest::mouseClick(control<QPushButton>(window, "AgainstButton"), Qt::LeftButton);
    QCOMPARE(toolkit_->messages().size(), 1);
    QCOMPARE(toolkit_->messages().at(0).title, QString("Error"));
    QVERIFY(toolkit_->messages().at(0).text.contains("SHORT.PAL"));
    QCOMPARE(Lines(findings(window)), grouped);

    // Cancelling the file chooser keeps it too.
    QTest::mouseClick(control<QPushButton>(window, "AgainstButton"), Qt::LeftButton);
    QCOMPARE(Lines(findings(window)), grouped);
}

void HealthCheckTest::theEntryBringsTheOpenWindowToTheFrontAndANewOneStartsAfresh() {
    HealthCheck* window = openCheck();
    Palette reference = CleanPalette();
    reference(3, Blue) = 0;
    window->checkAgainst(reference, "STANDARD.PAL");
    QCOMPARE(findings(window)->count(), 5);
    QCOMPARE(openCheck(), window); // the same window, reference and all
    QCOMPARE(findings(window)->count(), 5);

    QTest::keyClick(findings(window), Qt::Key_Escape);
    QTRY_VERIFY(!main().findChild<HealthCheck*>("HealthCheck")); // closed and discarded
    HealthCheck* fresh = openCheck();
    QCOMPARE(Lines(findings(fresh)), (QStringList{"Warnings", kRepeat, kColumn}));
    QVERIFY(!main().document().hasUnsavedChanges());
}

QTEST_MAIN(HealthCheckTest)
#include "HealthCheckTest.moc"
