// Records of a save cut short that tintory-cli did not write, beside the files
// a command reads (as a mod's archive can ship them): every command reads on,
// says in one line that the record was left alone, and touches nothing the
// record names.
#include "cli/CliTestSupport.h"
#include "document/archive/GobArchive.h"
#include "document/storage/CommitRecord.h"

namespace tintory {
namespace {

using testing::PseudoRandomBytes;

class ForgedRecordsBesideInputs : public testing::CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        QDir().mkpath(file("mod"));
        QDir().mkpath(file("victim"));
        writeBytes("mod/SECBASE.PAL", PseudoRandomBytes(768, 5));
        writeBytes("mod/SECBASE.CMP", PseudoRandomBytes(8320, 6));
        writeBytes("mod/OTHER.CMP", PseudoRandomBytes(8320, 7));
        writeBytes("mod/A.GOB", GobArchiveBytes({{{"README.TXT", "x"}}}));
        for (const char* name : {"victim/KEEP.TXT", "victim/.KEEP.TXT.tintory-1-a"})
            writeBytes(name, "the user's own\n");
    }

    // Beside every file of mod/: the four-line record of older versions,
    // naming files of victim/ as the new content, or a record of the present
    // form whose partner lies in victim/ and does not name it back.
    void plant(bool oldForm) {
        for (const char* name : {"SECBASE.PAL", "SECBASE.CMP", "OTHER.CMP", "A.GOB"}) {
            const QString target = file(QString("mod/") + name);
            const QString victim = file("victim/KEEP.TXT");
            QByteArray bytes;
            if (oldForm) {
                bytes = "Tintory pair commit\n" + target.toUtf8() + "\n" +
                        file("victim/KEEP.TXT").toUtf8() + "\n" + victim.toUtf8() + "\n" +
                        file("victim/.KEEP.TXT.tintory-1-a").toUtf8() + "\n";
            } else {
                CommitRecord record;
                record.writer = 1;
                record.members = {{target, PreparedNamePrefix(target) + "1-a"},
                                  {victim, PreparedNamePrefix(victim) + "1-a"}};
                bytes = CommitRecordBytes(record);
                writeBytes(CommitRecordPath(victim).mid(file("").size()), "not a record\n");
            }
            writeBytes(CommitRecordPath(target).mid(file("").size()), bytes);
        }
    }
    QStringList everything() const {
        QStringList all;
        for (const char* folder : {"mod", "victim"})
            for (const QString& name :
                 QDir(file(folder)).entryList(QDir::Files | QDir::Hidden, QDir::Name))
                all << QString(folder) + "/" + name + ":" +
                           readBytes(QString(folder) + "/" + name).toHex();
        return all;
    }
};

TEST_F(ForgedRecordsBesideInputs, EveryCommandReadsOnAndTouchesNothing) {
    const QList<QStringList> commands = {
        {"check", "mod/SECBASE.PAL", "mod/SECBASE.CMP"},
        {"diff", "mod/SECBASE.CMP", "mod/OTHER.CMP"},
        {"render", "mod/SECBASE.PAL", "mod/SECBASE.CMP", "-o", "OUT.png"},
        {"gob", "list", "mod/A.GOB"},
    };
    for (const bool oldForm : {true, false}) {
        plant(oldForm);
        for (const QStringList& command : commands) {
            const std::string shown = command.join(' ').toStdString();
            const QStringList before = everything();
            const testing::CliRun result = run(command);
            EXPECT_NE(result.exitCode, -1) << shown;
            EXPECT_NE(result.exitCode, 2) << shown << result.err.toStdString();
            EXPECT_EQ(everything(), before) << shown;
            EXPECT_TRUE(result.err.contains("was left alone")) << shown << result.err.toStdString();
            EXPECT_FALSE(result.err.contains("finished")) << shown;
            EXPECT_FALSE(result.err.contains("undone")) << shown;
        }
    }
}

} // namespace
} // namespace tintory
