// A rewrite guarded against other writers: the writers' lock beside the file, and a change
// between the read and the rename that stops the replacement.
#include "toolkit/files/filerewrite.h"

#include "toolkit/files/hostfilesystem.h"

#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

namespace {

// kOld is the file's content at the read, and kNew puts one rule line before it, so a replacement
// that went through would leave content that differs from what any Change writes.
const std::string kOld = "/^FROM:.*a/ C:\\kori\\a.fld\r\n";
const std::string kNew = "/^TO:.*b/ C:\\kori\\b.fld\r\n" + kOld;

// One way another writer alters rules.def after Begin has read it; existsAtRead says whether the
// file is there before that read.
struct Change {
    const char* what;
    bool existsAtRead;
    std::function<void(const TempFolder&)> make;
};

// Every way another writer can have changed the file between the read and the rename.
const Change kChanges[] = {
    {"a line appended", true, [](const TempFolder& f) { f.Write("rules.def", kOld + "/^CC:.*c/ C:\\c.fld\r\n"); }},
    {"the same size, the time put back", true,
     [](const TempFolder& f) {
         const auto path = TempFolder::FsPath(f.Host("rules.def"));
         // The modification time is saved before the write and put back after it, and only byte 5
         // is changed, so size and time both match the read; the rewrite must still report the
         // change.
         const auto time = std::filesystem::last_write_time(path);
         std::string same = kOld;
         same[5] = 'X';
         f.Write("rules.def", same);
         std::filesystem::last_write_time(path, time);
     }},
    {"removed", true, [](const TempFolder& f) { std::filesystem::remove(TempFolder::FsPath(f.Host("rules.def"))); }},
    {"made while missing", false, [](const TempFolder& f) { f.Write("rules.def", "/^CC:.*c/ C:\\c.fld\r\n"); }},
};

// Each Change runs in a fresh folder: Begin reads, the change is made, Replace must refuse, and a
// new Read followed by Replace must succeed.
TEST(FileRewriteTest, AChangeSinceTheReadStopsTheReplacementAndANewReadGoesThrough)
{
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.what);
        TempFolder folder;
        if (change.existsAtRead) {
            folder.Write("rules.def", kOld);
        }
        FileRewrite rewrite(folder.Host("rules.def"));
        ASSERT_EQ(rewrite.Begin(), FileRewrite::Result::done) << rewrite.LastFailure().Text();
        EXPECT_EQ(rewrite.Exists(), change.existsAtRead);
        EXPECT_EQ(rewrite.Content(), change.existsAtRead ? kOld : "");
        change.make(folder);
        // What the other writer left is captured before Replace, so the checks after the refused
        // Replace can show it was neither removed nor overwritten.
        const bool there = folder.Exists("rules.def");
        const std::string theirs = folder.Read("rules.def");

        EXPECT_EQ(rewrite.Replace(kNew), FileRewrite::Result::changed);
        EXPECT_EQ(rewrite.LastFailure().kind, SafeFileWriter::Failure::Kind::changed);
        EXPECT_EQ(folder.Exists("rules.def"), there);
        EXPECT_EQ(folder.Read("rules.def"), theirs);

        // Read takes in the other writer's content again; only after this does a Replace carrying
        // that content go through.
        ASSERT_EQ(rewrite.Read(), FileRewrite::Result::done);
        EXPECT_EQ(rewrite.Content(), theirs);
        EXPECT_EQ(rewrite.Replace("mine\r\n" + theirs), FileRewrite::Result::done) << rewrite.LastFailure().Text();
        EXPECT_EQ(folder.Read("rules.def"), "mine\r\n" + theirs);
        // Only the lock file stays beside it.
        EXPECT_EQ(folder.Names(), (std::vector<std::string>{".rules.def.mok.lock", "rules.def"}));
    }
}

TEST(FileRewriteTest, TheLockIsTakenInTurnAndItsFileIsNoLeftover)
{
    TempFolder folder;
    folder.Write("rules.def", kOld);
    std::optional<FileRewrite> first(std::in_place, folder.Host("rules.def"));
    ASSERT_EQ(first->Begin(), FileRewrite::Result::done);

    // A second writer tries the same lock while the first FileRewrite still holds it from Begin.
    WriterLock second;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(second.Take(folder.Host("rules.def"), std::chrono::milliseconds(200)), WriterLock::Result::busy);
    // Busy is reported only after the whole 200 ms wait.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));

    ASSERT_EQ(first->Replace(kNew), FileRewrite::Result::done);
    // A safe write cleans up leftovers, never the lock file, held or not.
    EXPECT_EQ(SafeFileWriter::RemoveLeftovers(folder.Host("rules.def"), std::chrono::seconds(0)), 0);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{".rules.def.mok.lock", "rules.def"}));
    // Destroying the first FileRewrite releases its lock, so a zero-wait Take succeeds at once.
    first.reset();
    EXPECT_EQ(second.Take(folder.Host("rules.def"), std::chrono::milliseconds(0)), WriterLock::Result::taken);
    EXPECT_EQ(folder.Read("rules.def"), kNew);
}

TEST(FileRewriteTest, LockFileNamesStayWithinTheHostsLimit)
{
    // A lock name is a dot, the file name and ".mok.lock".
    EXPECT_EQ(WriterLock::LockFileName("folders.def"), ".folders.def.mok.lock");
    // For a 300-byte name the lock name is cut to 255 bytes and still keeps its suffix.
    const std::string lockName = WriterLock::LockFileName(std::string(300, 'n'));
    EXPECT_EQ(lockName.size(), 255u);
    EXPECT_TRUE(lockName.ends_with(".mok.lock"));
    TempFolder folder;
    // The plain lock name here would be 1 + 250 + 9 = 260 bytes; the rewrite must still take its
    // lock and replace the file.
    FileRewrite rewrite(folder.Host(std::string(250, 'n')));
    EXPECT_EQ(rewrite.Begin(), FileRewrite::Result::done) << rewrite.LastFailure().Text();
    EXPECT_EQ(rewrite.Replace("new"), FileRewrite::Result::done) << rewrite.LastFailure().Text();
}

}  // namespace
