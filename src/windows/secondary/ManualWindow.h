#pragma once
// The manual in a window of the editor's own, for a desktop with no program
// to show it: the README's text, formatted and read only, in a window titled
// "Tintory manual" beside the main window. One at a time: asked again, the
// window open comes to the front with the text read anew. It closes with
// Escape or its close box and goes with the main window.

#include <QWidget>

class QTextBrowser;

namespace tintory {

class ManualWindow : public QWidget {
    Q_OBJECT
public:
    // Shows `markdown` (the text of the manual at `path`) over `owner`, the main window.
    static ManualWindow* show(QWidget& owner, const QString& markdown, const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit ManualWindow(QWidget& owner);

    QTextBrowser* text_ = nullptr;
};

} // namespace tintory
