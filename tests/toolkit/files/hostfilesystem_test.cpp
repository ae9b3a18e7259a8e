// The host's file calls under the portable file code, on each platform.
#include "toolkit/files/hostfilesystem.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "support/tempfolder.h"

namespace {

#ifdef _WIN32
constexpr const char* kNullDevice = "NUL";
#else
// The null device exists but is not a regular file, so OpenRegularFile refuses it with ENXIO.
constexpr const char* kNullDevice = "/dev/null";
#endif

TEST(HostFileSystemTest, OpensOnlyRegularFiles)
{
    TempFolder folder;
    folder.Write("file", "x");

    // An empty OpenMode opens for reading, as ReadSeekAndSize relies on.
    const int handle = HostFileSystem::OpenRegularFile(folder.Host("file"), {}, 0);
    EXPECT_GE(handle, 0);
#ifndef _WIN32
    // The handle handed back must be blocking: no O_NONBLOCK flag may be left on it.
    EXPECT_EQ(::fcntl(handle, F_GETFL) & O_NONBLOCK, 0);
#endif
    EXPECT_TRUE(HostFileSystem::Close(handle));

    // errno is cleared before each refused open so that each check sees the code from that call
    // alone.
    errno = 0;
    EXPECT_EQ(HostFileSystem::OpenRegularFile(folder.Path(), {}, 0), -1);
    EXPECT_EQ(errno, EISDIR);
    errno = 0;
    EXPECT_EQ(HostFileSystem::OpenRegularFile(kNullDevice, {}, 0), -1);
    EXPECT_EQ(errno, ENXIO);
    errno = 0;
    EXPECT_EQ(HostFileSystem::OpenRegularFile(folder.Host("missing"), {}, 0), -1);
    EXPECT_EQ(errno, ENOENT);
#ifndef _WIN32
    // A pipe without writer would block a plain open for reading.
    ASSERT_EQ(::mkfifo(folder.Host("pipe").c_str(), 0600), 0);
    // The call must return -1 and not block, both for reading and for writing, while no other end
    // is open.
    EXPECT_EQ(HostFileSystem::OpenRegularFile(folder.Host("pipe"), {}, 0), -1);
    EXPECT_EQ(HostFileSystem::OpenRegularFile(folder.Host("pipe"), {HostFileSystem::Access::write}, 0), -1);
#endif
}

TEST(HostFileSystemTest, ReadSeekAndSize)
{
    TempFolder folder;
    folder.Write("file", "0123456789");
    const int handle = HostFileSystem::OpenRegularFile(folder.Host("file"), {}, 0);
    ASSERT_GE(handle, 0);
    EXPECT_EQ(HostFileSystem::Size(handle), 10);
    char buffer[16] = {};
    EXPECT_EQ(HostFileSystem::Read(handle, buffer, 4), 4);
    EXPECT_EQ(std::string(buffer, 4), "0123");
    // A seek by 0 from the current position reports where the 4-byte read stopped.
    EXPECT_EQ(HostFileSystem::Seek(handle, 0, HostFileSystem::Origin::current), 4);
    // From the end of 10 bytes, -3 gives 7, so only "789" remains and the read after it returns 0
    // at the end.
    EXPECT_EQ(HostFileSystem::Seek(handle, -3, HostFileSystem::Origin::end), 7);
    EXPECT_EQ(HostFileSystem::Read(handle, buffer, 16), 3);
    EXPECT_EQ(std::string(buffer, 3), "789");
    EXPECT_EQ(HostFileSystem::Read(handle, buffer, 16), 0);
    // A negative absolute position fails with -1.
    EXPECT_EQ(HostFileSystem::Seek(handle, -1, HostFileSystem::Origin::start), -1);
    EXPECT_EQ(HostFileSystem::Seek(handle, 2, HostFileSystem::Origin::start), 2);
    EXPECT_TRUE(HostFileSystem::Close(handle));
    EXPECT_FALSE(HostFileSystem::Close(-1));
    EXPECT_EQ(HostFileSystem::Size(-1), -1);
}

TEST(HostFileSystemTest, NamesInAFolder)
{
    TempFolder folder;
    folder.Write("b.txt", "");
    folder.Write("\xE8\xA1\xA8.txt", "");  // 表.txt
    std::filesystem::create_directory(folder.Host("dir"));
    // FolderNames leaves out "." and ".." and has no fixed order, hence the sort.
    std::vector<std::string> names = HostFileSystem::FolderNames(folder.Path());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"b.txt", "dir", "\xE8\xA1\xA8.txt"}));
    // A missing folder gives an empty list, not a failure.
    EXPECT_TRUE(HostFileSystem::FolderNames(folder.Host("missing")).empty());

    EXPECT_TRUE(HostFileSystem::Exists(folder.Host("\xE8\xA1\xA8.txt")));
    EXPECT_TRUE(HostFileSystem::Exists(folder.Host("dir")));
    EXPECT_FALSE(HostFileSystem::Exists(folder.Host("c.txt")));
    // MakeFolder is true for a folder that already exists, and false when the parent is missing,
    // as it makes no intermediate folders.
    EXPECT_TRUE(HostFileSystem::MakeFolder(folder.Host("dir")));
    EXPECT_TRUE(HostFileSystem::MakeFolder(folder.Host("new")));
    EXPECT_TRUE(HostFileSystem::Exists(folder.Host("new")));
    EXPECT_FALSE(HostFileSystem::MakeFolder(folder.Host("missing/new")));
}

TEST(HostFileSystemTest, AbsoluteNames)
{
    // Each name with the expected IsAbsolute result on each platform: "C:a.def" names a place on a
    // drive relative to that drive's current folder, so it is absolute on neither, and "//server"
    // starts with a slash on POSIX.
    struct Case {
        const char* name;
        bool posix;
        bool windows;
    } cases[] = {
        {"/home/u/a.def", true, false},
        {"C:/kori/a.def", false, true},
        {"C:\\kori\\a.def", false, true},
        {"//server/share/a.def", true, true},
        {"C:a.def", false, false},
        {"kori/a.def", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
#ifdef _WIN32
        EXPECT_EQ(HostFileSystem::IsAbsolute(c.name), c.windows) << c.name;
#else
        EXPECT_EQ(HostFileSystem::IsAbsolute(c.name), c.posix) << c.name;
#endif
    }
}


// AppendTo opens the named file for writing in append mode and writes every byte; a failed ASSERT
// here leaves only this helper, not the test.
void AppendTo(const std::string& name, std::string_view bytes)
{
    HostFileSystem::OpenMode append;
    append.access = HostFileSystem::Access::write;
    append.append = true;
    const int handle = HostFileSystem::OpenRegularFile(name, append, 0);
    ASSERT_GE(handle, 0) << name;
    EXPECT_EQ(HostFileSystem::Write(handle, bytes.data(), static_cast<std::int64_t>(bytes.size())),
              static_cast<std::int64_t>(bytes.size()));
    EXPECT_TRUE(HostFileSystem::Close(handle));
}

// A rewrite compares the stamp of a name with the one its read took from the open file.
TEST(HostFileSystemTest, TheStampOfANameIsTheOpenFilesSizeAndTime)
{
    TempFolder folder;
    folder.Write("file", "abc");
    const int handle = HostFileSystem::OpenRegularFile(folder.Host("file"), {}, 0);
    ASSERT_GE(handle, 0);
    std::int64_t time = 0;
    // The time taken from the open handle is the one Stamp of the name must match.
    ASSERT_TRUE(HostFileSystem::ModificationTime(handle, time));
    EXPECT_TRUE(HostFileSystem::Close(handle));

    std::int64_t namedSize = -1;
    std::int64_t namedTime = 0;
    ASSERT_TRUE(HostFileSystem::Stamp(folder.Host("file"), namedSize, namedTime));
    EXPECT_EQ(namedSize, 3);
    EXPECT_EQ(namedTime, time);
    AppendTo(folder.Host("file"), "d");
    ASSERT_TRUE(HostFileSystem::Stamp(folder.Host("file"), namedSize, namedTime));
    EXPECT_EQ(namedSize, 4);
    // After the append the time may stay equal where the clock's resolution is coarse, so only
    // "not earlier" is required.
    EXPECT_GE(namedTime, time);
    // Stamp of a missing name returns false.
    EXPECT_FALSE(HostFileSystem::Stamp(folder.Host("missing"), namedSize, namedTime));
}

// Where names cannot be swapped, a rewrite gives the old file a second name before renaming
// the new one over it: what is appended in between must still be there under that name.
TEST(HostFileSystemTest, ASecondNameKeepsTheOldFileThroughARenameOver)
{
    TempFolder folder;
    folder.Write("file", "old");
    folder.Write("new", "new");
    const std::string prefix = folder.Host(".file.mok-");
    std::string aside;
    // LinkAside gives the file a second name made of the prefix and 6 more characters, handed back
    // in aside.
    const bool linked = HostFileSystem::LinkAside(folder.Host("file"), prefix, 6, aside);
#ifndef _WIN32
    // POSIX swaps the two names in one step instead.
    EXPECT_FALSE(linked);
    // On POSIX LinkAside fails with ENOSYS.
    EXPECT_EQ(errno, ENOSYS);
#else
    ASSERT_TRUE(linked);
    EXPECT_EQ(aside.size(), prefix.size() + 6);
    EXPECT_TRUE(aside.starts_with(prefix)) << aside;
    std::string second;
    // A second call on the same file picks a different name; it is deleted so only the first
    // remains.
    EXPECT_TRUE(HostFileSystem::LinkAside(folder.Host("file"), prefix, 6, second));
    EXPECT_NE(second, aside);
    EXPECT_TRUE(HostFileSystem::Delete(second));

    // Both names refer to one file, so the byte appended through "file" must show under the aside
    // name after "new" is renamed over "file".
    AppendTo(folder.Host("file"), "+");
    ASSERT_TRUE(HostFileSystem::RenameOver(folder.Host("new"), folder.Host("file")));
    EXPECT_EQ(folder.Read("file"), "new");
    const std::string asideName = aside.substr(folder.Path().size() + 1);
    EXPECT_EQ(folder.Read(asideName), "old+");
    // And it goes back.
    ASSERT_TRUE(HostFileSystem::RenameOver(aside, folder.Host("file")));
    EXPECT_EQ(folder.Read("file"), "old+");
    EXPECT_FALSE(HostFileSystem::Exists(aside));
#endif
}

}  // namespace
