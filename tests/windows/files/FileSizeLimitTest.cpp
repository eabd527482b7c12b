// The editor's Save under a file size limit (a shell's `ulimit -f`): the
// system's SIGXFSZ, whose default ends the program, must not end the editor
// and lose the edit; the save fails with "File too large" named in a box.
#include "document/Document.h"
#include "windows/support/DocumentFixtures.h"
#include "windows/support/EditorFixture.h"
#include "windows/support/ScriptedToolkit.h"

#include <QAction>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tintory;
using namespace tintory::testing;

class FileSizeLimitTest : public QObject {
    Q_OBJECT
private slots:
    void aSaveBeyondTheLimitIsToldAndTheEditKept();
};

void FileSizeLimitTest::aSaveBeyondTheLimitIsToldAndTheEditKept() {
    WorkFolder folder;
    StartedEditor editor;
    LoadLevelDocument(editor.main(), editor.state);
    editor.main().document().apply("Edit", [](GlobalModule& state) { state.ColorMap(0, 0) = 77; });
    // Saved in a child process, under the limit with the signal's default, as
    // a user's shell would start the editor; its exit status says what it saw.
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        struct rlimit limit {};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 4096; // the palette fits, the colour map does not
        setrlimit(RLIMIT_FSIZE, &limit);
        ScriptedToolkit toolkit;
        MenuEntry(editor.main(), "file_save")->trigger();
        const bool told = toolkit.messages().size() == 1 &&
                          toolkit.messages()[0].text.contains(Here("LEVEL.CMP")) &&
                          toolkit.messages()[0].text.contains("File too large");
        const bool kept = editor.main().document().hasUnsavedChanges() &&
                          FileBytes(Here("LEVEL.PAL")) == PaletteFileBytes(1) &&
                          FileBytes(Here("LEVEL.CMP")) == ColorMapFileBytes(1);
        ::_exit(told ? (kept ? 0 : 4) : 3);
    }
    QVERIFY(child > 0);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(WIFEXITED(status),
             qPrintable(QString("the editor ended by signal %1").arg(WTERMSIG(status))));
    QCOMPARE(WEXITSTATUS(status), 0); // 3: no box with the reason; 4: files or edit changed
}

QTEST_MAIN(FileSizeLimitTest)
#include "FileSizeLimitTest.moc"
