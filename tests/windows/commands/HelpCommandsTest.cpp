// The Help menu: the manual found where the program is installed (or beside
// its sources in a build) and handed to the desktop, and the About box.
#include "windows/commands/HelpCommands.h"
#include "windows/support/DocumentFixtures.h"
#include "windows/support/EditorFixture.h"
#include "windows/support/ScriptedToolkit.h"

#include <QAction>
#include <QFileInfo>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

using namespace tintory;
using namespace tintory::testing;

// Each test starts an editor in a scratch work folder and puts a ScriptedToolkit in place of the
// desktop, so message boxes and opened URLs are recorded instead of shown. The tests then trigger
// a Help entry, or call OpenManual with places of their own, and read the outcome from those
// records. Qt Test pairs the slot ending in _data with the slot of the same name and runs the
// latter once for each row.
class HelpCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void theHelpMenuFollowsColorMap();
    void aboutNamesVersionLicenceAndQt();
    void theManualOfABuildIsTheReadmeOfItsSources();
    void theManualIsTheFirstPlaceThatHoldsOne_data();
    void theManualIsTheFirstPlaceThatHoldsOne();
};

void HelpCommandsTest::theHelpMenuFollowsColorMap() {
    WorkFolder folder;
    StartedEditor editor;
    QStringList titles;
    for (QAction* menu : editor.main().menuBar()->actions())
        titles << menu->text();
    // Only the last two titles are compared, so menus may come and go before them, but a menu
    // added after Help fails here. The ampersands that mark the access keys are part of the text.
    QCOMPARE(titles.mid(titles.size() - 2), (QStringList{"&Color map", "&Help"}));
    QCOMPARE(MenuEntry(editor.main(), "help_manual")->text(), QString("&Manual"));
    QCOMPARE(MenuEntry(editor.main(), "help_about")->text(), QString("&About Tintory"));
}

void HelpCommandsTest::aboutNamesVersionLicenceAndQt() {
    WorkFolder folder;
    StartedEditor editor;
    ScriptedToolkit toolkit;
    MenuEntry(editor.main(), "help_about")->trigger();
    // The count comes first because a failed QCOMPARE leaves the function, so at(0) is not reached
    // on an empty list.
    QCOMPARE(toolkit.messages().size(), 1);
    const MessageRequest& about = toolkit.messages().at(0);
    QCOMPARE(about.title, QString("About Tintory"));
    QCOMPARE(about.buttons, MessageButtons::Ok);
    // The box is searched for fragments, which leaves the wording around them free. qVersion()
    // gives the version of the Qt library in use at run time, so that is the one the box must
    // name.
    for (const QString& part : {QString("Tintory Version 0.77 beta"), QString("MIT"),
                                QString("LICENSE"), QString("Qt version: ") + qVersion()})
        QVERIFY2(about.text.contains(part), qPrintable(about.text));
}

void HelpCommandsTest::theManualOfABuildIsTheReadmeOfItsSources() {
    // Run from the build folder, nothing is installed beside the program.
    WorkFolder folder;
    StartedEditor editor;
    ScriptedToolkit toolkit;
    MenuEntry(editor.main(), "help_manual")->trigger();
    QVERIFY(toolkit.messages().isEmpty());
    QCOMPARE(toolkit.openedUrls().size(), 1);
    const QUrl opened = toolkit.openedUrls().at(0);
    // Checked before toLocalFile(), which returns an empty path for a URL that is not a local
    // file.
    QVERIFY(opened.isLocalFile());
    const QFileInfo readme(opened.toLocalFile());
    QCOMPARE(readme.fileName(), QString("README.md"));
    QVERIFY(readme.isFile());
    QVERIFY(QFileInfo(readme.dir().filePath("LICENSE")).isFile()); // the sources' own
}

void HelpCommandsTest::theManualIsTheFirstPlaceThatHoldsOne_data() {
    // The names and types of these columns must match the QFETCH lines of the test, which look
    // them up while it runs.
    QTest::addColumn<QStringList>("present"); // under the prefix
    QTest::addColumn<bool>("desktopOpens");
    QTest::addColumn<QString>("opened"); // under the prefix; empty: nothing
    QTest::addColumn<QString>("error");  // the start of the Error box; empty: none
    QTest::addColumn<bool>("ownWindow"); // the README shown in the editor's own window
    const QString readme("share/doc/tintory/README.md");
    const QString page("share/man/man1/tintory.1.gz");
    // The page is listed before the README on purpose: this list is only the order in which the
    // files are written, so the README can win only through the order of the places.
    QTest::newRow("installed README first")
        << QStringList{page, readme} << true << readme << "" << false;
    QTest::newRow("else the manual page") << QStringList{page} << true << page << "" << false;
    // The slash at the end makes the test create a folder instead of a file, so a place must be a
    // regular file to count, not merely exist.
    QTest::newRow("a folder named like the README is none")
        << QStringList{readme + "/"} << true << ""
        << "No manual was found." << false;
    QTest::newRow("nothing installed") << QStringList{} << true << ""
                                       << "No manual was found." << false;
    // The README stays in the "opened" column because the desktop is asked first and the request
    // is recorded even though it fails.
    QTest::newRow("the desktop cannot show it: a window of the editor's own")
        << QStringList{readme} << false << readme << "" << true;
    // A manual page gets no window of the editor's own, so the failed request ends in an Error
    // box. Only the start of the message is given here.
    QTest::newRow("the desktop cannot show the manual page, and there is no README")
        << QStringList{page} << false << page << "The manual " << false;
}

void HelpCommandsTest::theManualIsTheFirstPlaceThatHoldsOne() {
    QFETCH(QStringList, present);
    QFETCH(bool, desktopOpens);
    QFETCH(QString, opened);
    QFETCH(QString, error);
    QFETCH(bool, ownWindow);
    WorkFolder folder;
    StartedEditor editor;
    ScriptedToolkit toolkit;
    if (!desktopOpens)
        toolkit.failUrlOpening();
    // The files go under usr/, the folder above the usr/bin that is passed as the program's folder
    // below; that is how the prefix is found from the program.
    for (const QString& file : present) {
        if (file.endsWith('/'))
            QVERIFY(QDir().mkpath(Here("usr/" + file)));
        else
            WriteFile(Here("usr/" + file), "# The manual\n\nOpen a *palette*.\n");
    }
    // The second argument is a README that this test never writes. It lets the rows with nothing
    // installed run out of places, instead of falling back on a real file.
    const QStringList places = ManualPlaces(Here("usr/bin"), Here("missing/README.md"));
    QCOMPARE(places.last(), Here("missing/README.md")); // looked at last
    OpenManual(editor.main(), places);

    // The whole list is compared, so a second attempt with another place after a failed one would
    // also be caught.
    QCOMPARE(toolkit.openedUrls(), opened.isEmpty()
                                       ? QList<QUrl>{}
                                       : QList<QUrl>{QUrl::fromLocalFile(Here("usr/" + opened))});
    // The window is looked up among the descendants of the main window, so it must be parented
    // there. The QPointer turns null when the window is destroyed, which the check after Escape
    // depends on.
    QPointer<QWidget> window = editor.main().findChild<QWidget*>("ManualWindow");
    QCOMPARE(window != nullptr, ownWindow);
    if (window) {
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QString("Tintory manual"));
        auto* text = window->findChild<QTextBrowser*>("ManualText");
        QVERIFY(text->isReadOnly());
        // The heading mark and the asterisks of the written file are gone, which shows that the
        // README is rendered as Markdown and not shown as raw text.
        QCOMPARE(text->toPlainText(), QString("The manual\nOpen a palette."));
        OpenManual(editor.main(), places); // again: the same window
        QCOMPARE(editor.main().findChildren<QWidget*>("ManualWindow").size(), 1);
        QVERIFY(QTest::qWaitForWindowActive(window));
        // The key goes to the text inside, where a reader's focus would be, and must still close
        // the whole window.
        QTest::keyClick(text, Qt::Key_Escape);
        // Hiding would not be enough, since the pointer clears only on destruction. QTRY_VERIFY
        // keeps the event loop running meanwhile, so a deletion put off until later can happen.
        QTRY_VERIFY(!window); // closed and gone
    }
    if (error.isEmpty()) {
        QVERIFY(toolkit.messages().isEmpty());
        return;
    }
    QCOMPARE(toolkit.messages().size(), 1);
    QCOMPARE(toolkit.messages().at(0).title, QString("Error"));
    QCOMPARE(toolkit.messages().at(0).icon, MessageIcon::Error);
    QVERIFY2(toolkit.messages().at(0).text.startsWith(error),
             qPrintable(toolkit.messages().at(0).text));
    if (opened.isEmpty()) // the places looked at are named
        QVERIFY(toolkit.messages().at(0).text.contains(Here("usr/share/doc/tintory/README.md")));
}

QTEST_MAIN(HelpCommandsTest)
#include "HelpCommandsTest.moc"
