// Every control of the tool forms at its designed place, with its caption or
// first value: Add tone, Desaturate, Swap entries, and the form each tool of
// a range alone gets from its row.
#include "windows/support/ToolDialogs.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace tintory;
using namespace tintory::testing;

// Checks the geometry and first contents of the tool dialogs, one control per data row. Qt Test
// finds the slots by name: the `_data` slot fills the table, then `init`, the test body and
// `cleanup` run once for every row in it. Each row therefore opens its dialog from the menu of a
// fresh editor, and a failure names one control of one form. Three forms are listed by hand, while
// the rest are derived from the tool rows.
class ToolFormLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void controlsStandWhereTheyBelong_data();
    void controlsStandWhereTheyBelong();

private:
    // Holds an editor only between `init` and `cleanup`.
    std::unique_ptr<ToolDialogEditor> editor_;
};

void ToolFormLayoutTest::init() {
    editor_ = std::make_unique<ToolDialogEditor>();
}

// Runs even when a check has ended the test early. Destroying the editor here, rather than by the
// next assignment in `init`, keeps two editors from existing at once.
void ToolFormLayoutTest::cleanup() {
    editor_.reset();
}

void ToolFormLayoutTest::controlsStandWhereTheyBelong_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("caption");
    // Inside this function the name hides the `Control<...>()` lookup that the test body uses.
    struct Control {
        const char* name;
        QRect place;
        QString caption;
    };
    // Builds row names such as "Add tone, Option1(0)", so titles must differ between forms to keep
    // failures distinguishable.
    const auto add = [](const char* entry, const char* title, const QList<Control>& controls) {
        for (const Control& c : controls)
            QTest::addRow("%s, %s", title, c.name)
                << QString(entry) << QString(title) << QString(c.name) << c.place << c.caption;
    };
    // Rectangles are x, y, width, height. An ampersand marks the shortcut letter and is part of
    // the text a button returns, so it belongs in the expected caption. Sliders carry an empty
    // caption, which is not compared.
    add("palette_tone", "Add tone",
        {
            {"Option1(0)", QRect(8, 8, 220, 13), "&Add specified color to the palette"},
            {"Option1(1)", QRect(8, 28, 220, 13), "&Subtract specified color from the palette"},
            {"Option1(2)", QRect(8, 48, 159, 13), "Calculate &median of amount:"},
            {"Slider1", QRect(164, 48, 161, 17), ""},
            {"Label1", QRect(296, 32, 25, 13), "50%"},
            {"Label2", QRect(12, 76, 81, 13), "Range of colors:"},
            {"Text1", QRect(96, 72, 45, 21), "32"},
            {"Label3", QRect(144, 76, 13, 13), "to"},
            {"Text2", QRect(156, 72, 45, 21), "255"},
            {"Command1", QRect(208, 72, 53, 21), "32-255"},
            {"Command2", QRect(268, 72, 53, 21), "0-255"},
            {"Frame1", QRect(12, 100, 309, 109), "Color"},
            {"Command4", QRect(160, 216, 77, 33), "Cancel"},
            {"Command3", QRect(244, 216, 77, 33), "Add &Tone"},
        });
    add("palette_desaturate", "Desaturate",
        {
            {"Label1", QRect(12, 12, 81, 13), "Range of colors:"},
            {"Text1", QRect(96, 8, 45, 21), "32"},
            {"Label2", QRect(144, 12, 13, 13), "to"},
            {"Text2", QRect(156, 8, 45, 21), "255"},
            {"Command1", QRect(208, 8, 53, 21), "32-255"},
            {"Command2", QRect(268, 8, 53, 21), "0-255"},
            {"Label3", QRect(12, 44, 41, 13), "Amount"},
            {"Slider1", QRect(56, 40, 229, 21), ""},
            {"Label4", QRect(292, 44, 29, 13), "100%"},
            {"Defaults", QRect(12, 72, 77, 33), "Defaults"},
            {"Command4", QRect(160, 72, 77, 33), "Cancel"},
            {"Command3", QRect(244, 72, 77, 33), "Desaturate"},
        });
    add("palette_swap", "Swap entries",
        {
            {"Label1", QRect(12, 12, 81, 13), "Swap entry"},
            {"Text1", QRect(96, 8, 45, 21), "32"},
            {"Label2", QRect(146, 12, 28, 13), "with"},
            {"Text2", QRect(176, 8, 45, 21), "33"},
            {"Defaults", QRect(12, 40, 77, 33), "Defaults"},
            {"Command2", QRect(160, 40, 77, 33), "Cancel"},
            {"Command1", QRect(244, 40, 77, 33), "&Swap"},
        });
    // The range row of Desaturate, and the buttons below it as in Swap entries.
    for (const ToolRow& row : ToolRows()) {
        if (!row.rangeTool)
            continue;
        // Nine rows per tool: only the starting range, the names of the two lower buttons and the
        // run caption vary.
        add(row.menuName, row.formTitle,
            {
                {"Label1", QRect(12, 12, 81, 13), "Range of colors:"},
                {"Text1", QRect(96, 8, 45, 21), QString::number(row.initialRange.first)},
                {"Label2", QRect(144, 12, 13, 13), "to"},
                {"Text2", QRect(156, 8, 45, 21), QString::number(row.initialRange.last)},
                {"Command1", QRect(208, 8, 53, 21), "32-255"},
                {"Command2", QRect(268, 8, 53, 21), "0-255"},
                {"Defaults", QRect(12, 40, 77, 33), "Defaults"},
                {row.cancelName, QRect(160, 40, 77, 33), "Cancel"},
                {row.runName, QRect(244, 40, 77, 33), row.runCaption},
            });
    }
}

void ToolFormLayoutTest::controlsStandWhereTheyBelong() {
    QFETCH(QString, entry);
    QFETCH(QString, title);
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    DialogWindow* dialog = OpenFromMenu(editor_->main(), entry.toUtf8().constData());
    // A failed check returns from the slot, so the lines below never use a null dialog.
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), title);
    QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
    auto* control = Control<QWidget>(dialog, name.toUtf8().constData());
    QCOMPARE(PlaceInDialog(control), place);
    // The whole control must lie inside the client area: Slider1 of Add tone, at x 164 and 161
    // wide, needs a dialog at least 325 pixels wide.
    QVERIFY(dialog->rect().contains(PlaceInDialog(control)));
    // The casts are independent, and a control matching none of them, such as a slider, is checked
    // for its place alone.
    if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->text(), caption);
        // The designed width must also hold the text in the font in use; "to", for instance, has
        // 13 pixels.
        QVERIFY(label->width() >= label->sizeHint().width());
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        QCOMPARE(button->text(), caption);
    if (auto* field = qobject_cast<QLineEdit*>(control))
        QCOMPARE(field->text(), caption);
    if (auto* frame = qobject_cast<QGroupBox*>(control))
        QCOMPARE(frame->title(), caption);
}

// Supplies `main` with the application object that widgets require. The moc output is included
// below because the class is declared in a source file.
QTEST_MAIN(ToolFormLayoutTest)
#include "ToolFormLayoutTest.moc"
