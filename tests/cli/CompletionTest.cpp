// The bash completion of tintory-cli and tintory, run in bash as the shell
// runs it on Tab, against the built programs' own help.
#include "cli/CliTestSupport.h"
#include "document/archive/GobArchive.h"

namespace tintory {
namespace {

class Completion : public testing::CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        for (const char* name :
             {"A.PAL", "b.pal", "C.CMP", "notes.txt", "wall.png", "GUARD.FME", "trooper.wax"})
            writeBytes(name, QByteArray("x"));
        writeBytes("L.GOB", GobArchiveBytes({{{"SECBASE.PAL", QByteArray(768, '\0')},
                                              {"WALL.BM", QByteArray(10, '\0')}}}));
        ASSERT_TRUE(QDir(file("")).mkdir("sub"));
    }

    // The words bash offers for the last of `words`, sorted, one space apart.
    QString offered(QStringList words) const {
        const QString program = words.first() == "tintory" ? TINTORY_EDITOR_PATH : TINTORY_CLI_PATH;
        words.first() = program;
        QString script = "source '" TINTORY_COMPLETION_PATH "'\nCOMP_WORDS=(";
        for (const QString& word : words)
            script += " '" + word + "'";
        script += QString(")\nCOMP_CWORD=%1\n").arg(words.size() - 1);
        script += QString("complete -p %1 | sed 's/.* -F \\([^ ]*\\) .*/\\1/' > function\n")
                      .arg(words.first() == TINTORY_EDITOR_PATH ? "tintory" : "tintory-cli");
        script += "$(cat function)\nprintf '%s\\n' \"${COMPREPLY[@]}\" | sort | paste -sd ' '\n";
        QProcess bash;
        bash.setWorkingDirectory(file(""));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        bash.setProcessEnvironment(environment);
        bash.start("bash", {"--norc", "-c", script});
        if (!bash.waitForFinished(60000))
            return "(bash did not finish)";
        QFile::remove(file("function"));
        return QString::fromLocal8Bit(bash.readAllStandardOutput()).trimmed() +
               QString::fromLocal8Bit(bash.readAllStandardError()).trimmed();
    }
};

TEST_F(Completion, OffersCommandsOptionsValuesAndFilesByTheirKind) {
    const struct {
        QStringList words;
        QString offered;
    } cases[] = {
        {{"tintory-cli", "ca"}, "calc"},
        {{"tintory-cli", "to"}, "tone"},
        {{"tintory-cli", "help", "ha"}, "haze"},
        {{"tintory-cli", "gob", "ex"}, "extract"},
        {{"tintory-cli", "calc", "--ra"}, "--range"},
        {{"tintory-cli", "haze", "--co"}, "--color --colors"},
        {{"tintory-cli", "tone", "--mode", ""}, "add blend subtract"},
        {{"tintory-cli", "calc", "--method", ""}, "curve engine"},
        // A number, a range or a colour: nothing to offer.
        {{"tintory-cli", "haze", "--color", ""}, ""},
        // Palettes (in either case) and archives for PALETTE, and folders.
        {{"tintory-cli", "calc", ""}, "A.PAL L.GOB b.pal sub"},
        // The second argument is a colour map, after an option and its value.
        {{"tintory-cli", "calc", "--range", "1-2", "A.PAL", ""}, "C.CMP L.GOB sub"},
        {{"tintory-cli", "calc", "-o", ""}, "C.CMP L.GOB sub"},
        {{"tintory-cli", "render", "A.PAL", "-o", ""}, "sub wall.png"},
        // Every kind of picture preview draws: sprites too.
        {{"tintory-cli", "preview", "A.PAL", "C.CMP", ""},
         "GUARD.FME L.GOB sub trooper.wax wall.png"},
        {{"tintory-cli", "gob", "extract", "-o", ""}, "sub"},
        {{"tintory-cli", "gob", "list", ""}, "L.GOB sub"},
        // The entries of the archive being extracted from.
        {{"tintory-cli", "gob", "extract", "L.GOB", ""}, "SECBASE.PAL WALL.BM"},
        {{"tintory", "--v"}, "--version"},
        {{"tintory", ""}, "A.PAL C.CMP L.GOB b.pal sub"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(offered(c.words), c.offered) << c.words.join(' ').toStdString();
}

} // namespace
} // namespace tintory
