/*
 * Shows Markdown text in a child window that is built on the first request and reused while it
 * lives. Closing deletes it, so a later request starts again from the constructor.
 */
#include "windows/secondary/ManualWindow.h"

#include "toolkit/ControlLooks.h"

#include <QDir>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tintory {

ManualWindow::ManualWindow(QWidget& owner) : QWidget(&owner, Qt::Window) {
    // show() finds the open window by this name, so the two strings must stay equal.
    setObjectName("ManualWindow");
    setWindowTitle("Tintory manual");
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    text_ = new QTextBrowser(this);
    text_->setObjectName("ManualText");
    // Links lead nowhere outside: the desktop has no program to follow them.
    text_->setOpenLinks(false);
    layout->addWidget(text_);
    resize(760, 640);
}

void ManualWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

ManualWindow* ManualWindow::show(QWidget& owner, const QString& markdown, const QString& path) {
    // Searching direct children is enough, because the constructor makes the window a child of its
    // owner.
    auto* window = owner.findChild<ManualWindow*>("ManualWindow", Qt::FindDirectChildrenOnly);
    if (!window) {
        window = new ManualWindow(owner);
        PlaceBeside(window, &owner);
    }
    window->text_->setMarkdown(markdown);
    window->setToolTip(QDir::toNativeSeparators(path));
    ShowInFrontOf(window, owner);
    return window;
}

} // namespace tintory
