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
constexpr const char* kNullDevice = "/dev/null";
#endif

TEST(HostFileSystemTest, OpensOnlyRegularFiles)
{
    TempFolder folder;
    folder.Write("file", "x");

    const int handle = HostFileSystem::OpenRegularFile(folder.Host("file"), {}, 0);
    EXPECT_GE(handle, 0);
#ifndef _WIN32
    EXPECT_EQ(::fcntl(handle, F_GETFL) & O_NONBLOCK, 0);
#endif
    EXPECT_TRUE(HostFileSystem::Close(handle));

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
    EXPECT_EQ(HostFileSystem::Seek(handle, 0, HostFileSystem::Origin::current), 4);
    EXPECT_EQ(HostFileSystem::Seek(handle, -3, HostFileSystem::Origin::end), 7);
    EXPECT_EQ(HostFileSystem::Read(handle, buffer, 16), 3);
    EXPECT_EQ(std::string(buffer, 3), "789");
    EXPECT_EQ(HostFileSystem::Read(handle, buffer, 16), 0);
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
    std::vector<std::string> names = HostFileSystem::FolderNames(folder.Path());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"b.txt", "dir", "\xE8\xA1\xA8.txt"}));
    EXPECT_TRUE(HostFileSystem::FolderNames(folder.Host("missing")).empty());

    EXPECT_TRUE(HostFileSystem::Exists(folder.Host("\xE8\xA1\xA8.txt")));
    EXPECT_TRUE(HostFileSystem::Exists(folder.Host("dir")));
    EXPECT_FALSE(HostFileSystem::Exists(folder.Host("c.txt")));
    EXPECT_TRUE(HostFileSystem::MakeFolder(folder.Host("dir")));
    EXPECT_TRUE(HostFileSystem::MakeFolder(folder.Host("new")));
    EXPECT_TRUE(HostFileSystem::Exists(folder.Host("new")));
    EXPECT_FALSE(HostFileSystem::MakeFolder(folder.Host("missing/new")));
}

TEST(HostFileSystemTest, AbsoluteNames)
{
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

}  // namespace
