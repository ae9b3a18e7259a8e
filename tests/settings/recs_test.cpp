// Existence tests, the locator template and putting a rule line in front of a file.
#include "settings/recs.h"

#include "support/tempfolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Exists returns 0 for anything present, file or folder, and -1 for a missing or empty path. It
// also keeps the last result in exists_result.
TEST(RecsTest, ExistsAsksOnlyForAttributes)
{
    TempFolder folder;
    folder.Write("a.fld", "");
    std::filesystem::create_directory(folder.Host("dir"));
    Recs recs;
    EXPECT_EQ(recs.Exists(folder.Program("a.fld")), 0);
    EXPECT_EQ(recs.Exists(folder.Program("dir")), 0);
    EXPECT_EQ(recs.Exists(folder.Program("missing.fld")), -1);
    EXPECT_EQ(recs.exists_result, -1);
    EXPECT_EQ(recs.Exists(""), -1);
}

TEST(RecsTest, LocatorTemplateIsWrittenOnlyWhenNothingIsThere)
{
    TempFolder folder;
    Recs recs;
    recs.CreateLocatorFile(folder.Program("mokxxx.ini"));
    EXPECT_EQ(folder.Read("mokxxx.ini"), "[Global]\r\nKorimailiniPlace=");
    // The template is [Global]\r\n (10 bytes) plus KorimailiniPlace= (17 bytes). That makes 27
    // bytes, with no final line end.
    EXPECT_EQ(folder.Read("mokxxx.ini").size(), 27u);

    folder.Write("mokxxx.ini", "[Global]\r\nKorimailiniPlace=C:\\kori\\KORIMAIL.ini\r\n");
    // A file that is already there is left byte for byte, so a stored location survives.
    recs.CreateLocatorFile(folder.Program("mokxxx.ini"));
    EXPECT_EQ(folder.Read("mokxxx.ini"), "[Global]\r\nKorimailiniPlace=C:\\kori\\KORIMAIL.ini\r\n");
}

TEST(RecsTest, InsertFirstLinePutsTheLineInFrontByteForByte)
{
    TempFolder folder;
    // Old content with CP932 text, a lone LF, no final line end and a NUL byte.
    const char kOld[] = "/^FROM:.*\x95\x5C/ C:\\kori\\a.fld\r\nsecond\nthird\0x";
    // The literal holds a NUL, so its size comes from sizeof minus the terminator. Building from
    // the char pointer alone would stop at the NUL.
    const std::string old(kOld, sizeof kOld - 1);
    folder.Write("folders.def", old);
    const WString line("/^SUBJECT:.*a\\.b/ C:\\kori\\x.fld\r\n");
    Recs recs;
    ASSERT_TRUE(recs.InsertFirstLine(line, folder.Program("folders.def")));
    EXPECT_EQ(folder.Read("folders.def"), std::string(line.GetText()) + old);
    // line_length and file_length record the inserted line's bytes and the old file's size, as
    // they were at the insert.
    EXPECT_EQ(recs.line_length, line.GetByteLength());
    EXPECT_EQ(recs.file_length, static_cast<std::int64_t>(old.size()));
    // Nothing else is left in the folder but the writers' lock file, which stays.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{".folders.def.mok.lock", "folders.def"}));
}

TEST(RecsTest, InsertIntoAnEmptyOrMissingFileLeavesTheLineAlone)
{
    TempFolder folder;
    folder.Write("empty.def", "");
    const WString line("/^TO:.*x/  C:\\kori\\y.cmp\r\n");
    Recs recs;
    // Into an empty or missing file, the result is exactly the line, with nothing before or after
    // it.
    ASSERT_TRUE(recs.InsertFirstLine(line, folder.Program("empty.def")));
    EXPECT_EQ(folder.Read("empty.def"), line.GetText());
    ASSERT_TRUE(recs.InsertFirstLine(line, folder.Program("new.def")));
    EXPECT_EQ(folder.Read("new.def"), line.GetText());
}

TEST(RecsTest, InsertFailsWithoutChangingAnything)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.Host("folders.def"));
    folder.Write("plain", "x");
    Recs recs;
    const WString line("/^TO:.*x/ C:\\a.fld\r\n");
    // Each failure case, whether the target is a folder, has a missing parent, or has a file as
    // parent, leaves the folder as it was. No lock file is left either.
    EXPECT_FALSE(recs.InsertFirstLine(line, folder.Program("folders.def")));   // a folder
    EXPECT_FALSE(recs.InsertFirstLine(line, folder.Program("nofolder/f.def")));  // no folder
    EXPECT_FALSE(recs.InsertFirstLine(line, folder.Program("plain/f.def")));    // a file as folder
    EXPECT_TRUE(std::filesystem::is_directory(folder.Host("folders.def")));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"folders.def", "plain"}));
    EXPECT_EQ(folder.Read("plain"), "x");
}

}  // namespace

namespace {

TEST(RecsTest, RemoveFirstLineTakesBackOnlyTheRegisteredLine)
{
    // mine is the registered line. other stands for a rule put in front of it later, and rest has
    // a CP932 line plus a last line with no end.
    const std::string mine = "/^SUBJECT:.*a\\.b/ C:\\kori\\x.fld\r\n";
    const std::string other = "/^FROM:.*boss/ C:\\kori\\boss.fld\r\n";
    const std::string rest = std::string("/^TO:.*\x95\x5C/ C:\\kori\\t.fld\r\nlast line without end");
    const struct {
        const char* what;
        std::string before;
        Recs::RemoveResult result;
        std::string after;
    } cases[] = {
        {"first line", mine + rest, Recs::RemoveResult::Removed, rest},
        {"only line", mine, Recs::RemoveResult::Removed, ""},
        {"another rule put in front since", other + mine + rest, Recs::RemoveResult::Removed, other + rest},
        {"the same rule twice: the first goes", mine + rest + "\r\n" + mine, Recs::RemoveResult::Removed,
         rest + "\r\n" + mine},
        {"not at a line start", "x" + mine, Recs::RemoveResult::LineNotFound, "x" + mine},
        {"only a part of it", mine.substr(0, 10) + "\r\n", Recs::RemoveResult::LineNotFound, mine.substr(0, 10) + "\r\n"},
        {"removed by hand", other + rest, Recs::RemoveResult::LineNotFound, other + rest},
        {"no line end at all", "no LF", Recs::RemoveResult::LineNotFound, "no LF"},
        {"empty", "", Recs::RemoveResult::LineNotFound, ""},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        folder.Write("folders.def", c.before);
        Recs recs;
        // A line that is there as a whole line is the one that can be taken back.
        EXPECT_EQ(recs.HoldsLine(folder.Program("folders.def"), WString(mine.c_str())),
                  c.result == Recs::RemoveResult::Removed) << c.what;
        EXPECT_EQ(recs.RemoveRegisteredLine(folder.Program("folders.def"), WString(mine.c_str())), c.result) << c.what;
        EXPECT_EQ(folder.Read("folders.def"), c.after) << c.what;
    }
}

TEST(RecsTest, RemoveFirstLineGoesByPosition)
{
    const struct {
        std::string before;
        Recs::RemoveResult result;
        std::string after;
    } cases[] = {
        {"first\nsecond\r\n", Recs::RemoveResult::Removed, "second\r\n"},  // LF alone: that line and its LF
        {"first\r\n\x95\x5C\r\n", Recs::RemoveResult::Removed, "\x95\x5C\r\n"},
        {"\n", Recs::RemoveResult::Removed, ""},
        {"no line end", Recs::RemoveResult::LineNotFound, "no line end"},
        {"", Recs::RemoveResult::LineNotFound, ""},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        folder.Write("reply.def", c.before);
        Recs recs;
        EXPECT_EQ(recs.RemoveFirstLine(folder.Program("reply.def")), c.result) << c.before;
        EXPECT_EQ(folder.Read("reply.def"), c.after) << c.before;
    }
}

TEST(RecsTest, RemoveFromWhatCannotBeReadChangesNothing)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.Host("dir.def"));
    Recs recs;
    const WString line("/^TO:.*x/ C:\\a.fld\r\n");
    // Both removals report Failed for a missing file or a folder.
    for (const char* name : {"missing.def", "dir.def"}) {
        EXPECT_EQ(recs.RemoveRegisteredLine(folder.Program(name), line), Recs::RemoveResult::Failed) << name;
        EXPECT_EQ(recs.RemoveFirstLine(folder.Program(name)), Recs::RemoveResult::Failed) << name;
    }
    // Unlike a successful insert, a failed removal leaves no lock file behind.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"dir.def"});
}

TEST(RecsTest, InsertThenRemoveRestoresTheFile)
{
    TempFolder folder;
    const std::string old = "/^CC:.*\x81\x40/  C:\\kori\\c.cmp\r\n";
    folder.Write("send.def", old);
    const WString line("/^TO:.*x/  C:\\kori\\y.cmp\r\n");
    Recs recs;
    // The insert followed by removing the same line gives back the old bytes exactly, CP932 text
    // and all.
    ASSERT_TRUE(recs.InsertFirstLine(line, folder.Program("send.def")));
    ASSERT_EQ(recs.RemoveRegisteredLine(folder.Program("send.def"), line), Recs::RemoveResult::Removed);
    EXPECT_EQ(folder.Read("send.def"), old);
}

}  // namespace
