// Program paths as host file names.
#include "toolkit/hostpath.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/tempfolder.h"

namespace {

std::string Utf8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

TEST(HostPathTest, MapsCodePage932AndSeparators)
{
    struct Case {
        const char* cp932;
        std::string host;
    } cases[] = {
        {"\\kori\\KORIMAIL.ini", "/kori/KORIMAIL.ini"},
        // 表 is 0x95 0x5C: its trail byte is no separator.
        {"C:\\\x95\x5C\\a.txt", Utf8(u8"C:/表/a.txt")},
        {"\x95\x5C\x8E\xA6\\x", Utf8(u8"表示/x")},
        {"\\\\server\\share\\x.txt", "//server/share/x.txt"},
        {"already/slashed", "already/slashed"},
        // A lead byte at the very end is no character, and the backslash before it is one.
        {"a\\\x95", Utf8(u8"a/\uFFFD")},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HostPath::FromWString(WString(c.cp932)), c.host) << c.cp932;
    }
}

TEST(HostPathTest, OpensOnlyRegularFiles)
{
    TempFolder folder;
    folder.Write("file", "x");
    ASSERT_EQ(::mkfifo(folder.Host("pipe").c_str(), 0600), 0);

    const int fd = HostPath::OpenRegularFile(folder.Host("file"), O_RDONLY, 0);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
    ::close(fd);

    errno = 0;
    EXPECT_EQ(HostPath::OpenRegularFile(folder.Path(), O_RDONLY, 0), -1);
    EXPECT_EQ(errno, EISDIR);
    // A pipe without writer would block a plain open for reading.
    EXPECT_EQ(HostPath::OpenRegularFile(folder.Host("pipe"), O_RDONLY, 0), -1);
    EXPECT_EQ(HostPath::OpenRegularFile(folder.Host("pipe"), O_WRONLY, 0), -1);
    EXPECT_EQ(HostPath::OpenRegularFile(folder.Host("missing"), O_RDONLY, 0), -1);
    EXPECT_EQ(errno, ENOENT);
}

}  // namespace
