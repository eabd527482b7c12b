/*
 * Runs the pair check on the document's palette and colour map and lists the findings under two
 * titles. The constructor, a change of the document and a new reference palette all lead to
 * check(), which rebuilds findings_, the list and the counts together. A finding's row carries its
 * index into findings_ as item data, which choose() reads back to emit the entry or cell to show.
 */
#include "windows/secondary/HealthCheck.h"

#include "document/Document.h"
#include "document/formats/DocumentFiles.h"
#include "toolkit/FileChooser.h"
#include "toolkit/MessageBox.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tintory {

namespace {

const QString kNoReference = "Entries 0..31 are not compared: no reference palette.";

QString CountText(int count, const char* noun) {
    return QString("%1 %2%3").arg(count).arg(noun).arg(count == 1 ? "" : "s");
}

// "No findings", "1 error", "2 warnings", "1 error, 2 warnings".
QString CountText(int errors, int warnings) {
    QStringList parts;
    if (errors > 0)
        parts << CountText(errors, "error");
    if (warnings > 0)
        parts << CountText(warnings, "warning");
    return parts.isEmpty() ? "No findings" : parts.join(", ");
}

// The title of a group of findings: shown, never chosen.
QListWidgetItem* GroupTitle(const QString& title) {
    auto* item = new QListWidgetItem(title);
    // Without flags the row is disabled and cannot be selected. It also gets no item data, by
    // which choose() tells it from a finding.
    item->setFlags(Qt::NoItemFlags);
    QFont font = item->font();
    font.setBold(true);
    item->setFont(font);
    return item;
}

QPushButton* MakeButton(const char* name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

} // namespace

HealthCheck::HealthCheck(QWidget& owner, const Document& document)
    : QWidget(&owner, Qt::Window), state_(document.state()) {
    setObjectName("HealthCheck");
    setWindowTitle("Check palette and colour map");
    // Leaves this window out of those Qt counts when it decides whether the last window has closed
    // and the program should end.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    referenceName_ = new QLabel(kNoReference, this);
    referenceName_->setObjectName("ReferenceName");
    auto* against = MakeButton("AgainstButton", "&Against...", this);
    top->addWidget(referenceName_, 1);
    top->addWidget(against);
    layout->addLayout(top);

    list_ = new QListWidget(this);
    list_->setObjectName("Findings");
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(list_, 1);

    auto* bottom = new QHBoxLayout;
    count_ = new QLabel(this);
    count_->setObjectName("FindingCount");
    auto* close = MakeButton("Command1", "&Close", this);
    bottom->addWidget(count_, 1);
    bottom->addWidget(close);
    layout->addLayout(bottom);
    // Wide enough for the longest line, a darker light with both entries.
    resize(720, 380);

    connect(against, &QPushButton::clicked, this, &HealthCheck::chooseReference);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // A click on the finding already chosen shows it again (the pointer over
    // a view may have changed the inspector since).
    connect(list_, &QListWidget::currentRowChanged, this, &HealthCheck::choose);
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { choose(list_->row(item)); });
    connect(&document, &Document::changed, this, &HealthCheck::check);
    // The first check fills the list and the count, so it has to follow the creation of both
    // labels and the list.
    check();
}

// The reference is kept in reference_, so the checks after later document changes compare with it
// too.
void HealthCheck::checkAgainst(const Palette& reference, const QString& name) {
    reference_ = reference;
    referenceName_->setText("Entries 0..31 compared with " + name);
    check();
}

void HealthCheck::chooseReference() {
    const auto choice = ChooseFile(this, {FileChooserMode::Read,
                                          "Check against palette",
                                          state_.PaletteFolder,
                                          {"Palettes (*.pal *.PAL)", "All files (*)"}});
    if (!choice)
        return;
    const PaletteRead read = ReadPaletteFile(choice->path);
    if (!read.palette) {
        ReportFileError(this, read.error);
        return;
    }
    checkAgainst(*read.palette, SplitPath(choice->path).fileName);
}

void HealthCheck::check() {
    // The reference is optional: a null pointer stands for none chosen.
    findings_ =
        CheckPalettePair(state_.Palette, state_.ColorMap, reference_ ? &*reference_ : nullptr);
    // Sorting comes before the rows are made, for two reasons: the rows store positions in the
    // sorted vector, and a title is added at the first finding of its severity, so mixed
    // severities would end up under the wrong title.
    OrderBySeverity(findings_);
    const QSignalBlocker quiet(list_); // a new list chooses nothing by itself
    list_->clear();
    int counts[2] = {0, 0}; // errors, warnings
    for (size_t i = 0; i < findings_.size(); ++i) {
        const FindingSeverity severity = SeverityOf(findings_[i].kind);
        // The count is still 0 at the first finding of a severity, which is when its title goes
        // in. Two errors and one warning make five rows: a title, findings 0 and 1, a title,
        // finding 2. Row numbers and finding indices therefore differ, hence the item data.
        if (counts[int(severity)]++ == 0)
            list_->addItem(GroupTitle(severity == FindingSeverity::Error ? "Errors" : "Warnings"));
        auto* item = new QListWidgetItem(QString::fromStdString(PairFindingText(findings_[i])));
        item->setData(Qt::UserRole, int(i));
        list_->addItem(item);
    }
    count_->setText(
        CountText(counts[int(FindingSeverity::Error)], counts[int(FindingSeverity::Warning)]));
}

// Takes a row of the list, not an index into findings_. A click on another row can lead here
// twice, by the row change and by the click; both times the same finding is emitted.
void HealthCheck::choose(int row) {
    const QListWidgetItem* item = list_->item(row);
    // item() gives null for row -1, which the list reports when nothing is current.
    if (!item || !item->data(Qt::UserRole).isValid())
        return; // no row, or a group's title
    const PairFinding& finding = findings_[size_t(item->data(Qt::UserRole).toInt())];
    if (finding.pointsAtCell())
        emit cellChosen(finding.index, finding.light);
    else
        emit entryChosen(finding.index);
}

void HealthCheck::keyPressEvent(QKeyEvent* event) {
    // A bare Escape closes the window; with a modifier held the key goes on to QWidget.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace tintory
