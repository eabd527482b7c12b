#include "windows/support/EditorFixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace tintory::testing {

WorkFolder::WorkFolder() : previous_(QDir::currentPath()) {
    QDir::setCurrent(folder_.path());
}

WorkFolder::~WorkFolder() {
    QDir::setCurrent(previous_);
}

void WorkFolder::write(const QString& name, const QByteArray& bytes) const {
    QFile file(QDir(folder_.path()).filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the test file %s", qPrintable(name));
}

StartedEditor::StartedEditor() {
    intro.load();
    if (!QTest::qWaitForWindowExposed(&main()))
        qFatal("the main window was not shown");
}

void SetClientSize(Main& window, int width, int height) {
    // The menu bar's height is known only once laid out; adjust until it fits.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QSize client = window.centralWidget()->size();
        const QSize wanted(width, height);
        if (client == wanted)
            return;
        window.resize(window.size() + (wanted - client));
        QCoreApplication::processEvents();
    }
}

} // namespace tintory::testing
