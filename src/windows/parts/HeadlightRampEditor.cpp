/*
 * Offers a headlight ramp for editing as a drawing, as a table of numbers, by presets and from
 * another file. Every route ends in the signal edited() with a whole ramp. The presets, the file
 * and the table leave the view's ramp as it is, so the receiver must pass an accepted ramp to
 * setRamp(), which updates view and table together. The view's ramp is the one that typed values
 * are checked against.
 */
#include "windows/parts/HeadlightRampEditor.h"

#include "document/formats/DocumentFiles.h"
#include "document/formats/HeadlightRampFile.h"
#include "toolkit/FileChooser.h"
#include "toolkit/MessageBox.h"
#include "tools/picture/HeadlightRampEdit.h"
#include "windows/parts/HeadlightRampView.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tintory {

namespace {

// Step and cell convert by this width: step 37 is row 4, column 5, as 4 * 8 + 5 = 37. It must
// divide the ramp's size evenly, or the last steps would have no cell.
constexpr int kTableColumns = 8;

QPushButton* PresetButton(const QString& name, const QString& text, const QString& tip,
                          QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    return button;
}

} // namespace

HeadlightRampEditor::HeadlightRampEditor(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    view_ = new HeadlightRampView(this);
    view_->setObjectName("HeadlightRamp");
    // The view's signal is passed on unchanged, so an edit in the drawing reaches the receiver
    // just as a preset does.
    connect(view_, &HeadlightRampView::edited, this, &HeadlightRampEditor::edited);
    layout->addWidget(view_);

    auto* presets = new QHBoxLayout;
    auto* standard = PresetButton("RampStandard", "Standard",
                                  "The ramp Tintory writes for a colour map without one.", this);
    auto* quarter = PresetButton("RampQuarter", "floor(i / 4)",
                                 "One light more every four steps, 0 to 31.", this);
    auto* fromFile = PresetButton("RampFromFile", "From file...",
                                  "Copy the ramp of another colour map file.", this);
    connect(standard, &QPushButton::clicked, this, [this] { emit edited(StandardColorMapTail()); });
    connect(quarter, &QPushButton::clicked, this, [this] { emit edited(QuarterRamp()); });
    connect(fromFile, &QPushButton::clicked, this, &HeadlightRampEditor::copyFromFile);
    for (QPushButton* button : {standard, quarter, fromFile})
        presets->addWidget(button);
    layout->addLayout(presets);

    table_ = new QTableWidget(kHeadlightRampSize / kTableColumns, kTableColumns, this);
    table_->setObjectName("RampTable");
    table_->setToolTip("The 128 values of the ramp, 8 steps a row; type a value of 0..31 that "
                       "keeps the ramp from decreasing.");
    // A row is labelled with its first step and a column with the offset to add: row 32, column 5
    // is step 37.
    QStringList rows;
    for (int row = 0; row < table_->rowCount(); ++row)
        rows << QString::number(row * kTableColumns);
    table_->setVerticalHeaderLabels(rows);
    QStringList columns;
    for (int column = 0; column < kTableColumns; ++column)
        columns << QString::number(column);
    table_->setHorizontalHeaderLabels(columns);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Narrow columns of two digits in a smaller type, so all eight fit the light
    // preview's side column.
    QFont small = table_->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    table_->setFont(small);
    table_->setTextElideMode(Qt::ElideNone);
    table_->horizontalHeader()->setMinimumSectionSize(
        table_->fontMetrics().horizontalAdvance("00") + 4);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
    // Room for at least four of the 16 rows; the others are reached by scrolling.
    table_->setMinimumHeight(4 * (table_->fontMetrics().height() + 4));
    for (int row = 0; row < table_->rowCount(); ++row)
        for (int column = 0; column < kTableColumns; ++column) {
            // item() returns null for a cell that was never given one, and setRamp() and typed()
            // use its result unchecked.
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            table_->setItem(row, column, item);
        }
    // Connected after the cells are filled, because setItem() also reports a changed cell and
    // would call typed() on empty text.
    connect(table_, &QTableWidget::cellChanged, this, &HeadlightRampEditor::typed);
    layout->addWidget(table_);
}

void HeadlightRampEditor::setRamp(const HeadlightRamp& ramp) {
    view_->setRamp(ramp);
    // Each setText() below reports a changed cell just as typing does. The flag makes typed()
    // ignore these, or filling the table would send out edits of its own.
    filling_ = true;
    for (int step = 0; step < kHeadlightRampSize; ++step)
        table_->item(step / kTableColumns, step % kTableColumns)
            ->setText(QString::number(ramp[step]));
    filling_ = false;
}

void HeadlightRampEditor::typed(int row, int column) {
    if (filling_)
        return;
    const int step = row * kTableColumns + column;
    // A copy, so a refused value never touches the view's ramp.
    HeadlightRamp ramp = view_->ramp();
    bool whole = false;
    // " 12 " reads as 12, while "12.5" or an empty cell leaves `whole` false and is refused with
    // the step's number.
    const int value = table_->item(row, column)->text().trimmed().toInt(&whole);
    std::optional<std::string> refusal =
        whole ? RampValueRefusal(ramp, step, value)
              : "Step " + std::to_string(step) + ": type a whole number of 0..31.";
    if (refusal) {
        // Writes the old number back into the cell before the message appears, so the table agrees
        // with the view again.
        setRamp(ramp);
        ShowMessage(this, {QString::fromStdString(*refusal), "Error", MessageButtons::Ok,
                           MessageIcon::Error});
        return;
    }
    // Retyping the present value is no edit, so the receiver hears nothing.
    if (value == ramp[step])
        return;
    ramp[step] = uint8_t(value);
    emit edited(ramp);
}

void HeadlightRampEditor::copyFromFile() {
    const auto choice = ChooseFile(this, {FileChooserMode::Read,
                                          "Copy the headlight ramp of",
                                          startFolder_,
                                          {"Colour maps (*.CMP *.cmp)", "All files (*)"}});
    // Empty when the user cancels the chooser, which ends the command without a message.
    if (!choice)
        return;
    const HeadlightRampRead read = ReadHeadlightRampFile(choice->path);
    // A file that yields no ramp brings its own error text, and the present ramp stays.
    if (!read.ramp) {
        ShowMessage(this, {read.error, "Error", MessageButtons::Ok, MessageIcon::Error});
        return;
    }
    emit edited(*read.ramp);
}

} // namespace tintory
