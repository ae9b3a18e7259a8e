// Plain file routines: handles, lengths, existence and deletion.
#include "toolkit/files/fileroutines.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/tempfolder.h"

namespace {

// Every test gets a fresh folder holding a five-byte file, a read-only file, a file with a
// non-ASCII name and a folder, plus a link and a dangling link where links are made.
class FileRoutinesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Write("file.txt", "12345");
        folder.Write("readonly.txt", "r");
        using std::filesystem::perms;
        // With every write bit removed, an existence test that asks for write access must fail on
        // this file.
        std::filesystem::permissions(folder.Host("readonly.txt"), perms::owner_read | perms::group_read | perms::others_read);
        folder.Write(reinterpret_cast<const char*>(u8"表示.txt"), "");
        ASSERT_TRUE(std::filesystem::create_directory(folder.Host("dir")));
        if (kLinks) {
            // Both targets are relative and resolve inside the folder; gone.txt is never made, so
            // dangling points at nothing.
            std::filesystem::create_symlink("file.txt", folder.Host("link"));
            std::filesystem::create_symlink("gone.txt", folder.Host("dangling"));
        }
    }

    // Windows lets only some users make symbolic links, so they are tested on POSIX only.
#ifdef _WIN32
    static constexpr bool kLinks = false;
#else
    static constexpr bool kLinks = true;
#endif

    TempFolder folder;
};

TEST_F(FileRoutinesTest, HandleLengthAndClose)
{
    const int handle = FileRoutines::OpenForReading(folder.Program("file.txt"));
    ASSERT_GE(handle, 0);
    EXPECT_EQ(FileRoutines::Length(handle), 5);
    // After Close the handle is no longer valid: both Length and a second Close return -1.
    EXPECT_EQ(FileRoutines::Close(handle), 0);
    EXPECT_EQ(FileRoutines::Length(handle), -1);
    EXPECT_EQ(FileRoutines::Close(handle), -1);

    EXPECT_EQ(FileRoutines::OpenForReading(folder.Program("missing.txt")), -1);
    // A folder is not opened for reading, and Length of the error handle -1 is -1 too.
    EXPECT_EQ(FileRoutines::OpenForReading(folder.Program("dir")), -1);
    EXPECT_EQ(FileRoutines::Length(-1), -1);
}

TEST_F(FileRoutinesTest, ExistenceTests)
{
    // Exists returns 0 when found and -1 otherwise; a dangling link counts as missing, and so does
    // any path that runs through a file.
    struct Case {
        const char* name;
        int exists;         // Exists with existence only
        int writable;       // Exists with the write-access request
        bool hasAttributes;
        bool link = false;
    } cases[] = {
        {"file.txt", 0, 0, true},
        {reinterpret_cast<const char*>(u8"表示.txt"), 0, 0, true},
        {"readonly.txt", 0, -1, true},
        {"dir", 0, 0, true},
        {"link", 0, 0, true, true},
        {"dangling", -1, -1, false, true},
        {"missing.txt", -1, -1, false},
        {"file.txt/below", -1, -1, false},
    };
    for (const auto& c : cases) {
        // Link rows are skipped where the fixture made no links.
        if (c.link && !kLinks) {
            continue;
        }
        const WString path = folder.Program(c.name);
        EXPECT_EQ(FileRoutines::Exists(path), c.exists) << c.name;
        EXPECT_EQ(FileRoutines::Exists(path, FileRoutines::writeAccess), c.writable) << c.name;
        EXPECT_EQ(FileRoutines::HasAttributes(path), c.hasAttributes) << c.name;
    }
}

TEST_F(FileRoutinesTest, DeleteRemovesFilesOnly)
{
    EXPECT_TRUE(FileRoutines::Delete(folder.Program("file.txt")));
    EXPECT_FALSE(folder.Exists("file.txt"));
    // A second Delete of the same file fails, and Delete never removes a folder.
    EXPECT_FALSE(FileRoutines::Delete(folder.Program("file.txt")));
    EXPECT_FALSE(FileRoutines::Delete(folder.Program("dir")));
    EXPECT_TRUE(folder.Exists("dir"));
}

TEST_F(FileRoutinesTest, DeletingALinkKeepsWhatItPointsTo)
{
    if (!kLinks) {
        GTEST_SKIP() << "Windows lets only some users make symbolic links";
    }
    // Only the link goes; its target keeps its five bytes.
    EXPECT_TRUE(FileRoutines::Delete(folder.Program("link")));
    EXPECT_FALSE(folder.Exists("link"));
    EXPECT_EQ(folder.Read("file.txt"), "12345");
}

}  // namespace
