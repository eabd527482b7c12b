#include "document/formats/LinkedFilePath.h"
#include "document/DocumentTestSupport.h"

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

TEST_F(LinkedFilePathTest, DroppedFilesMakeAPairByTheLinkingRule) {
    for (const char* name : {"talay.pal", "talay.cmp", "ARC.PAL"})
        writeBytes(file(name), "x");
    const struct {
        const char* shown;
        QStringList paths;
        std::optional<FilePair> pair;
    } cases[] = {
        {"a palette alone", {file("talay.pal")}, FilePair{file("talay.pal"), file("talay.cmp")}},
        {"a colour map alone", {file("talay.cmp")}, FilePair{file("talay.pal"), file("talay.cmp")}},
        {"both, of different stems",
         {file("talay.cmp"), file("ARC.PAL")},
         FilePair{file("ARC.PAL"), file("talay.cmp")}},
        {"the first of each kind",
         {file("a.txt"), file("ARC.PAL"), file("talay.pal")},
         FilePair{file("ARC.PAL"), file("ARC.CMP")}},
        {"neither kind", {file("a.txt"), file("b.png")}, std::nullopt},
        {"nothing", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<FilePair> pair = PairOfFiles(c.paths);
        ASSERT_EQ(pair.has_value(), c.pair.has_value()) << c.shown;
        if (!pair)
            continue;
        EXPECT_EQ(pair->palette, c.pair->palette) << c.shown;
        EXPECT_EQ(pair->colorMap, c.pair->colorMap) << c.shown;
    }
}

} // namespace
} // namespace tintory
