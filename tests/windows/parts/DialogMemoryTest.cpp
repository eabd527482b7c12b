// What the tool dialogs remember: each opens with the values of its last run,
// Cancel keeps nothing, "Defaults" puts back the first opening's values, and
// values read back from the settings are taken as typed values are.
#include "document/Document.h"
#include "document/formats/DialogSettingsFile.h"
#include "support/FileSystemTraps.h"
#include "windows/support/ToolDialogs.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTest>

using namespace tintory;
using namespace tintory::testing;

namespace {

// A control's value as text: a field's text, a slider's value, "on" or "off".
QString ValueOf(const QWidget* control) {
    // The three widget classes do not derive from one another, so the order of these tests does
    // not matter. Radio buttons and check boxes are both abstract buttons and give "on" or "off".
    if (auto* field = qobject_cast<const QLineEdit*>(control))
        return field->text();
    if (auto* slider = qobject_cast<const QSlider*>(control))
        return QString::number(slider->value());
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->isChecked() ? "on" : "off";
    // qFatal ends the run, so a control of another kind cannot pass with an empty value, and no
    // return is needed after it.
    qFatal("no value in %s", qPrintable(control->objectName()));
}

// The counterpart of ValueOf for the same three kinds of control. Text that is no whole number
// sets a slider to 0 before its range is applied, and for a button anything but "on" means off.
void SetValue(QWidget* control, const QString& value) {
    if (auto* field = qobject_cast<QLineEdit*>(control))
        field->setText(value);
    else if (auto* slider = qobject_cast<QSlider*>(control))
        slider->setValue(value.toInt());
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setChecked(value == "on");
}

// "Name=value" pairs, in the order they are set.
using Changes = QStringList;

} // namespace

// Each row runs with a new editor. What carries over within a test are the settings, which the
// dialogs read on opening and write when they are run.
class DialogMemoryTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void theTestsKeepTheirSettingsApart();
    void aDialogOpensWithTheValuesOfItsLastRun_data();
    void aDialogOpensWithTheValuesOfItsLastRun();
    void keptValuesAreTakenAsTypedValuesAre_data();
    void keptValuesAreTakenAsTypedValuesAre();
    void settingsThatAreNoOrdinaryFileAreNeitherReadNorReplaced_data();
    void settingsThatAreNoOrdinaryFileAreNeitherReadNorReplaced();

private:
    // The dialog stays open after this returns, so a test can read and change its controls and
    // then close it with one of its buttons.
    DialogWindow* open(const QString& entry) {
        return OpenFromMenu(editor_->main(), entry.toUtf8().constData());
    }
    std::unique_ptr<ToolDialogEditor> editor_;
};

void DialogMemoryTest::init() {
    editor_ = std::make_unique<ToolDialogEditor>();
}

void DialogMemoryTest::cleanup() {
    editor_.reset();
}

void DialogMemoryTest::theTestsKeepTheirSettingsApart() {
    // Never the user's own file: each test's settings live in a folder of its own.
    const QString path = QSettings().fileName();
    QVERIFY2(path.startsWith(QDir::tempPath()), qPrintable(path));
    // The settings start out empty, so the first opening of a dialog in a test shows its built-in
    // values.
    QVERIFY(QSettings().allKeys().isEmpty());
    // The dialogs read and write the file QSettings does.
    QCOMPARE(DialogSettingsPath(), path);
}

// Each row names the menu entry, the buttons that run and cancel, the controls to change, and one
// settings key with the value the run should leave there. The changes must be written as ValueOf
// gives them back, because the lists are compared as text.
void DialogMemoryTest::aDialogOpensWithTheValuesOfItsLastRun_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("run");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<Changes>("changes");
    QTest::addColumn<QString>("key"); // one of the keys the run keeps, and its value
    QTest::addColumn<QString>("kept");
    QTest::newRow("Add tone") << "palette_tone"
                              << "Command3"
                              << "Command4"
                              << Changes{"Option1(0)=on", "Slider1=80",   "Text1=7",
                                         "Text2=2.5",     "Slider2(0)=1", "Slider2(1)=30",
                                         "Slider2(2)=63"}
                              << "PaletteTone/amount"
                              << "80";
    QTest::newRow("Desaturate") << "palette_desaturate"
                                << "Command3"
                                << "Command4" << Changes{"Text1=0", "Text2=100", "Slider1=35"}
                                << "Desaturate/last"
                                << "100";
    // The engine rule unticks the exclusion; ticked again, it comes back ticked.
    QTest::newRow("Calculate color map")
        << "colormap_calculate"
        << "Command1"
        << "Command2" << Changes{"Option1(1)=on", "Check4=on", "Text1=3",    "Text2=200",
                                 "Text4=1",       "Text3=30",  "Check1=off", "Check2=off"}
        << "ColorCalc/method"
        << "engine";
    QTest::newRow("Calculate color map, curve")
        << "colormap_calculate"
        << "Command1"
        << "Command2" << Changes{"Slider1=-35", "Check3=on", "Check4=off"} << "ColorCalc/gamma"
        << "-35";
    // The panel's colour is kept per channel on the slider's scale: blue at 40 is stored as 40,
    // not as four times that.
    QTest::newRow("Add haze") << "colormap_haze"
                              << "Command1"
                              << "Command2" << Changes{"Slider1=60", "Slider2(2)=40", "Text1=40",
                                                       "Text2=90",   "Check1=off",    "Check2=on"}
                              << "Haze/color/blue"
                              << "40";
    // A choice among options is kept as a word: Option1(1) is stored as "absolute".
    QTest::newRow("Zero-light filter")
        << "colormap_filter"
        << "Command1"
        << "Command2"
        << Changes{"Slider2(0)=12", "Text1=33", "Text2=44", "Check1=off", "Option1(1)=on"}
        << "Filter/mode"
        << "absolute";
    // Every registered tool of a range alone keeps its range.
    for (const ToolRow& row : ToolRows())
        if (row.rangeTool)
            QTest::newRow(row.formTitle)
                << row.menuName << row.runName << row.cancelName << Changes{"Text1=40", "Text2=100"}
                << QString(row.formName) + "/last"
                << "100";
}

void DialogMemoryTest::aDialogOpensWithTheValuesOfItsLastRun() {
    QFETCH(QString, entry);
    QFETCH(QString, run);
    QFETCH(QString, cancel);
    QFETCH(Changes, changes);
    QFETCH(QString, key);
    QFETCH(QString, kept);
    // Reads just the controls named in the changes and writes them in the same "Name=value" form
    // and order, so the result can be compared with the list itself.
    const auto valuesIn = [&changes](const DialogWindow* dialog) {
        QStringList values;
        for (const QString& change : changes) {
            const QString name = change.section('=', 0, 0);
            values << name + "=" + ValueOf(Control<QWidget>(dialog, name.toUtf8().constData()));
        }
        return values;
    };
    const auto change = [](DialogWindow* dialog, const QStringList& values) {
        // The changes are made in list order, which matters where one control sets another:
        // Option1(1)=on comes before Check4=on, so the tick is set last and stays.
        for (const QString& value : values)
            SetValue(Control<QWidget>(dialog, value.section('=', 0, 0).toUtf8().constData()),
                     value.section('=', 1));
    };
    const auto click = [](DialogWindow* dialog, const QString& name) {
        QTest::mouseClick(Control<QPushButton>(dialog, name.toUtf8().constData()), Qt::LeftButton);
    };

    // A QPointer turns null when its dialog is deleted, and that is how the waits below notice
    // that it has gone.
    QPointer<DialogWindow> dialog = open(entry);
    // Taken before anything is changed or stored, so these are the built-in values that "Defaults"
    // has to bring back.
    const QStringList firstRun = valuesIn(dialog);
    // If the changes were the values the dialog opens with anyway, the test could not tell a
    // remembered value from a default.
    QVERIFY(firstRun != changes);
    change(dialog, changes);
    // Checks that the controls took the values as given, with none cut to a range or altered by a
    // later change.
    QCOMPARE(valuesIn(dialog), changes);
    click(dialog, run);
    // The dialog may be deleted only once events are handled, so this waits instead of checking at
    // once.
    QTRY_VERIFY(!dialog);
    QCOMPARE(QSettings().value(key).toString(), kept);

    // The next opening shows the run's values; Cancel keeps none of what is changed then.
    dialog = open(entry);
    QCOMPARE(valuesIn(dialog), changes);
    // Puts the first values back before Cancel. The opening after it must still show the values of
    // the run.
    change(dialog, firstRun);
    click(dialog, cancel);
    QTRY_VERIFY(!dialog);
    dialog = open(entry);
    QCOMPARE(valuesIn(dialog), changes);

    // "Defaults" puts back the first opening's values, and a run keeps them.
    click(dialog, "Defaults");
    QCOMPARE(valuesIn(dialog), firstRun);
    // "Defaults" only fills in the controls. The dialog stays open, and the values are kept by the
    // run that follows.
    QVERIFY(DialogWindow::current());
    click(dialog, run);
    QTRY_VERIFY(!dialog);
    dialog = open(entry);
    QCOMPARE(valuesIn(dialog), firstRun);
}

// A number beyond a slider's range goes to the nearer end, so 500 becomes 100 and -3 becomes 0.
// Text that is no whole number leaves the slider's default: "7.5" gives 100, not 7 or 8. A field
// takes the number its text starts with, "12" from "  12abc", or 0 if there is none, while "1e999"
// is too large for a number and leaves the default of 32.
void DialogMemoryTest::keptValuesAreTakenAsTypedValuesAre_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("shown");
    const struct {
        const char* row;
        const char* entry;
        const char* key;
        const char* stored;
        const char* control;
        const char* shown;
    } rows[] = {
        {"amount above the slider", "palette_tone", "PaletteTone/amount", "500", "Slider1", "100"},
        {"amount below the slider", "palette_tone", "PaletteTone/amount", "-3", "Slider1", "0"},
        {"amount not a number", "palette_tone", "PaletteTone/amount", "abc", "Slider1", "50"},
        {"amount not whole", "palette_desaturate", "Desaturate/amount", "7.5", "Slider1", "100"},
        {"unknown mode", "palette_tone", "PaletteTone/mode", "median", "Option1(2)", "on"},
        {"known mode", "palette_tone", "PaletteTone/mode", "add", "Option1(0)", "on"},
        {"field with a number first", "palette_tone", "PaletteTone/first", "  12abc", "Text1",
         "12"},
        {"field without a number", "palette_tone", "PaletteTone/first", "hello", "Text1", "0"},
        {"field beyond every number", "palette_desaturate", "Desaturate/first", "1e999", "Text1",
         "32"},
        {"fractional end", "palette_desaturate", "Desaturate/last", "2.50", "Text2", "2.5"},
        {"panel slider above 63", "palette_tone", "PaletteTone/tone/green", "64", "Slider2(1)",
         "63"},
        {"gamma beyond its range", "colormap_calculate", "ColorCalc/gamma", "1000", "Slider1",
         "100"},
        {"check box neither on nor off", "colormap_calculate", "ColorCalc/reverse", "maybe",
         "Check3", "off"},
        {"check box off", "colormap_haze", "Haze/ignoreLowColors", "false", "Check1", "off"},
        {"filter mode", "colormap_filter", "Filter/mode", "absolute", "Option1(1)", "on"},
    };
    for (const auto& r : rows)
        QTest::newRow(r.row) << r.entry << r.key << r.stored << r.control << r.shown;
}

void DialogMemoryTest::keptValuesAreTakenAsTypedValuesAre() {
    QFETCH(QString, entry);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QString, control);
    QFETCH(QString, shown);
    // Stored before the dialog opens, as that is when it reads its values. The temporary QSettings
    // writes the change out when it is destroyed at the end of the statement.
    QSettings().setValue(key, stored);
    DialogWindow* dialog = open(entry);
    QVERIFY(dialog);
    QCOMPARE(ValueOf(Control<QWidget>(dialog, control.toUtf8().constData())), shown);
}

void DialogMemoryTest::settingsThatAreNoOrdinaryFileAreNeitherReadNorReplaced_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("folder") << "folder";
    QTest::newRow("oversized file") << "large";
}

void DialogMemoryTest::settingsThatAreNoOrdinaryFileAreNeitherReadNorReplaced() {
    QFETCH(QString, kind);
    const QString path = DialogSettingsPath();
    // Makes only the folder above the path. The path itself must stay free for the FIFO, folder or
    // file made below.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    std::unique_ptr<WatchedFifo> fifo;
    // A kept amount of 80, beyond the 64 KiB read.
    const QByteArray large = "[PaletteTone]\namount=80\n" + QByteArray(70 * 1024, ';') + "\n";
    if (kind == "fifo") {
        fifo = std::make_unique<WatchedFifo>(path);
        QVERIFY(fifo->made());
    } else if (kind == "folder") {
        QVERIFY(QDir().mkdir(path));
    } else {
        // The block ends before the dialog opens, so the file is closed and complete on disk by
        // then.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(large) == large.size());
    }
    // Opens the tone dialog, leaves it open and gives its amount, or an empty text if no dialog
    // came up. The callers below find the open dialog through DialogWindow::current().
    const auto amountShown = [this] {
        QPointer<DialogWindow> dialog = open("palette_tone");
        return dialog ? ValueOf(Control<QWidget>(dialog, "Slider1")) : QString();
    };

    // The dialog opens with its defaults and runs, keeping nothing.
    QCOMPARE(amountShown(), QString("50"));
    QPointer<DialogWindow> dialog = DialogWindow::current();
    // 70 is neither the default of 50 nor the 80 in the oversized file, so the amount shown at the
    // next opening tells where it came from.
    SetValue(Control<QWidget>(dialog, "Slider1"), "70");
    QTest::mouseClick(Control<QPushButton>(dialog, "Command3"), Qt::LeftButton);
    QTRY_VERIFY(!dialog);
    // Still 50: the run did not keep its 70, and the 80 in the large file was not taken either.
    QCOMPARE(amountShown(), QString("50"));
    DialogWindow::current()->close();

    // For each kind, what stood at the path must still be there. The FIFO must not even have been
    // opened, since opening one can block until the other end is opened.
    if (fifo) {
        QVERIFY(!fifo->opened());
        QVERIFY(IsSpecialFile(path));
    } else if (kind == "folder") {
        QVERIFY(QFileInfo(path).isDir());
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compares every byte, so even adding to the file or rewriting it with the same amount in
        // another form would show.
        QCOMPARE(file.readAll(), large);
    }
}

QTEST_MAIN(DialogMemoryTest)
#include "DialogMemoryTest.moc"
