#include "document/LinkedFilePath.h"
#include "DocumentTestSupport.h"

#include <QDir>

namespace tintory {
namespace {

class LinkedFilePathTest : public testing::TemporaryWorkingFolder {};

TEST_F(LinkedFilePathTest, ReplacesTheLastThreeCharactersAndFollowsTheCaseOnDisk) {
    for (const char* name :
         {"SECBASE.PAL", "SECBASE.CMP", "talay.pal", "talay.cmp", "Mixed.PAL", "mixed.cmp"})
        writeBytes(file(name), "x");
    ASSERT_TRUE(QDir(path()).mkdir("folder.cmp"));
    ASSERT_TRUE(QDir(path()).mkdir("sub"));
    writeBytes(file("sub/robotics.cmp"), "x");

    const struct {
        QString path;
        QString extension;
        QString linked;
    } cases[] = {
        {file("SECBASE.PAL"), "CMP", file("SECBASE.CMP")},
        {file("SECBASE.CMP"), "PAL", file("SECBASE.PAL")},
        // a lower-case pair links to its own lower-case partner
        {file("talay.pal"), "CMP", file("talay.cmp")},
        {file("talay.cmp"), "PAL", file("talay.pal")},
        // only the extension's case may differ, not the stem's
        {file("Mixed.PAL"), "CMP", file("Mixed.CMP")},
        // no partner at all: the plain rule, naming a missing file
        {file("nothing.pal"), "CMP", file("nothing.CMP")},
        // a folder is no partner
        {file("folder.pal"), "CMP", file("folder.CMP")},
        // relative paths stay relative; a bare name links in the current directory
        {"sub/robotics.PAL", "CMP", "sub/robotics.cmp"},
        {"talay.pal", "CMP", "talay.cmp"},
        // whatever the last three characters are, and however short the text
        {file("talay.xyz"), "CMP", file("talay.cmp")},
        {"ab", "CMP", "CMP"},
        {"", "PAL", "PAL"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LinkedFilePath(c.path, c.extension), c.linked) << c.path.toStdString();
}

} // namespace
} // namespace tintory
