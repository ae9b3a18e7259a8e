// Whole-file replacement: new content, kept permissions and links, nothing lost on failure.
#include "toolkit/files/safefilewriter.h"

#include <gtest/gtest.h>

#include "toolkit/files/hostfilesystem.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "support/childprocess.h"
#include "support/tempfolder.h"

namespace {

#ifdef _WIN32
constexpr const char* kNoModes = "Windows has no permission bits or umask";
constexpr const char* kNoLinks = "Windows lets only some users make symbolic links";
#else
// The result keeps the permission, setuid, setgid and sticky bits and drops the file type bits. If
// stat fails, that is reported as a test failure and the zeroed stat gives 0.
mode_t ModeOf(const std::string& path)
{
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}
#endif

// The old content is longer than the new, so a tail left over from the old bytes would show. The
// new content is 11 bytes and holds CRLF, a code page 932 character and a zero byte.
TEST(SafeFileWriterTest, ReplacesContentAndKeepsPermissions)
{
    TempFolder folder;
    const std::string name = reinterpret_cast<const char*>(u8"表示.def");
    folder.Write(name, "old content that is longer than the new one");
#ifdef _WIN32
    const std::wstring wide = TempFolder::FsPath(folder.Host(name)).wstring();
    ASSERT_TRUE(::SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_HIDDEN));
#else
    ASSERT_EQ(::chmod(folder.Host(name).c_str(), 0640), 0);
#endif

    SafeFileWriter::Failure failure;
    const std::string content("new\r\n\x95\x5C\0end", 11);
    EXPECT_TRUE(SafeFileWriter::Replace(folder.Program(name), content, &failure)) << failure.Text();
    EXPECT_EQ(folder.Read(name), content);
#ifdef _WIN32
    EXPECT_NE(::GetFileAttributesW(wide.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
#else
    EXPECT_EQ(ModeOf(folder.Host(name)), 0640u);
#endif
    // Only the target is left in the folder, so no temporary file remains after a write.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{name});

    EXPECT_TRUE(SafeFileWriter::Replace(folder.Program(name), "", &failure)) << failure.Text();
    EXPECT_EQ(folder.Read(name), "");
}

// A new file starts from 0666, and with umask 027 that is 0666 & ~027 = 0640. The old umask is put
// back straight after the write so that later tests run under it.
TEST(SafeFileWriterTest, NewFileGetsTheDefaultPermissionLessTheUmask)
{
#ifdef _WIN32
    GTEST_SKIP() << kNoModes;
#else
    TempFolder folder;
    const mode_t umask = ::umask(027);
    EXPECT_TRUE(SafeFileWriter::ReplaceHostFile(folder.Host("new.txt"), "x"));
    ::umask(umask);
    EXPECT_EQ(ModeOf(folder.Host("new.txt")), 0640u);
    EXPECT_EQ(folder.Read("new.txt"), "x");
#endif
}

// chain.def leads through link.def to real/target.def, and dangling.def names a file that does not
// exist yet. Writing through a link writes the final target and leaves every link a link. A
// dangling link gets its target created.
TEST(SafeFileWriterTest, LinksAreFollowedAndKept)
{
#ifdef _WIN32
    GTEST_SKIP() << kNoLinks;
#else
    TempFolder folder;
    ASSERT_EQ(::mkdir(folder.Host("real").c_str(), 0755), 0);
    folder.Write("real/target.def", "old");
    ASSERT_EQ(::symlink("real/target.def", folder.Host("link.def").c_str()), 0);
    ASSERT_EQ(::symlink("link.def", folder.Host("chain.def").c_str()), 0);
    ASSERT_EQ(::symlink("real/later.def", folder.Host("dangling.def").c_str()), 0);

    EXPECT_TRUE(SafeFileWriter::ReplaceHostFile(folder.Host("chain.def"), "new"));
    EXPECT_TRUE(SafeFileWriter::ReplaceHostFile(folder.Host("dangling.def"), "created"));

    EXPECT_EQ(folder.Read("real/target.def"), "new");
    EXPECT_EQ(folder.Read("real/later.def"), "created");
    for (const char* link : {"link.def", "chain.def", "dangling.def"}) {
        struct stat st {};
        ASSERT_EQ(::lstat(folder.Host(link).c_str(), &st), 0) << link;
        EXPECT_TRUE(S_ISLNK(st.st_mode)) << link;
    }
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"chain.def", "dangling.def", "link.def", "real"}));
#endif
}

// Each refused target must report its errno and the file at fault, and it must leave every name
// and byte in the folder as it was.
TEST(SafeFileWriterTest, RefusedTargetsStayAsTheyWere)
{
    TempFolder folder;
    folder.Write("plain", "not a folder");
    ASSERT_TRUE(std::filesystem::create_directory(folder.Host("dir.def")));
#ifdef _WIN32
    // Windows reports a file on the way as a missing path.
    constexpr int kNotAFolder = ENOENT;
    std::vector<std::string> names = {"dir.def", "plain"};
#else
    constexpr int kNotAFolder = ENOTDIR;
    ASSERT_EQ(::symlink("loop2", folder.Host("loop1").c_str()), 0);
    ASSERT_EQ(::symlink("loop1", folder.Host("loop2").c_str()), 0);
    std::vector<std::string> names = {"dir.def", "loop1", "loop2", "plain"};
#endif
    struct Case {
        const char* name;
        int error;
        bool link = false;
    } cases[] = {
        {"plain/file.def", kNotAFolder},
        {"dir.def", EISDIR},
        {"no folder/file.def", ENOENT},
        {"loop1", ELOOP, true},
    };
    for (const auto& c : cases) {
        // The looping link exists only where four names were made, so on Windows, where names has
        // two entries, that case is skipped.
        if (c.link && names.size() == 2) {
            continue;
        }
        SafeFileWriter::Failure failure;
        EXPECT_FALSE(SafeFileWriter::ReplaceHostFile(folder.Host(c.name), "new", &failure)) << c.name;
        EXPECT_EQ(failure.error, c.error) << c.name << ": " << failure.Text();
        EXPECT_FALSE(failure.file.empty()) << c.name;
    }
    EXPECT_EQ(folder.Read("plain"), "not a folder");
    EXPECT_EQ(folder.Names(), names);
}

// A size limit stops the write halfway: the old file must stay byte for byte, and the
// half-written new file must go. Run in a child so the limit does not reach the tests.
TEST(SafeFileWriterTest, SizeLimitLeavesTheOldFileAndNoTemporary)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no file size limit for a process";
#else
    TempFolder folder;
    const std::string old = "[Global]\r\nold rules\r\n";
    folder.Write("rules.def", old);
    const std::string content(4096, 'n');

    // The limit is set only in the forked child so that the test process never runs under it.
    // SIGXFSZ is ignored so that going past 1024 bytes makes the write fail with EFBIG rather than
    // kill the child.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1024, 1024};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            ::_exit(3);
        }
        SafeFileWriter::Failure failure;
        const bool written = SafeFileWriter::ReplaceHostFile(folder.Host("rules.def"), content, &failure);
        ::_exit(written ? 1 : failure.error == EFBIG && failure.action == "writing" ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: written anyway, 2: another failure, 3: no limit";
    // The parent checks that the old file is unchanged and that no temporary file is left.
    EXPECT_EQ(folder.Read("rules.def"), old);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"rules.def"});
#endif
}

TEST(SafeFileWriterTest, ReadOnlyFolderLeavesTheOldFile)
{
#ifdef _WIN32
    GTEST_SKIP() << "a folder's read-only attribute does not keep new files out on Windows";
#else
    if (::geteuid() == 0) {
        GTEST_SKIP() << "the superuser may write into a read-only folder";
    }
    TempFolder folder;
    ASSERT_EQ(::mkdir(folder.Host("locked").c_str(), 0755), 0);
    folder.Write("locked/rules.def", "old");
    // With mode 0500 no temporary file can be made in the folder, so the write fails with EACCES
    // before the old file is touched. Write permission is given back before the content is
    // checked.
    ASSERT_EQ(::chmod(folder.Host("locked").c_str(), 0500), 0);
    SafeFileWriter::Failure failure;
    EXPECT_FALSE(SafeFileWriter::ReplaceHostFile(folder.Host("locked/rules.def"), "new", &failure));
    EXPECT_EQ(failure.error, EACCES) << failure.Text();
    ::chmod(folder.Host("locked").c_str(), 0755);
    EXPECT_EQ(folder.Read("locked/rules.def"), "old");
#endif
}

// A killed writer's lock dies with it, so its leftover goes at the next write however
// young it is; a file whose writer still holds it stays, however old.
TEST(SafeFileWriterTest, LeftoversNoWriterHoldsAreRemoved)
{
    TempFolder folder;
    folder.Write("rules.def", "old");
    // The temporary names are the prefix followed by six more characters, as in "Dead12".
    const std::string prefix = SafeFileWriter::TemporaryPrefix("rules.def");
    EXPECT_EQ(prefix, ".rules.def.mok-");
    const std::string abandoned = prefix + "Dead12";
    const std::string othersOld = ".other.def.mok-Old123";
    // The file named abandoned is held by no writer. The file othersOld has the prefix of a
    // different target, so writing rules.def must never remove it, however old it is.
    for (const std::string& name : {abandoned, othersOld}) {
        folder.Write(name, "partial");
    }
    // Held the way a writer holds its new file.
    std::vector<int> writers;
    std::vector<std::string> held;
    for (int i = 0; i < 2; ++i) {
        std::string name;
        writers.push_back(HostFileSystem::CreateLockedFile(folder.Host(prefix), 6, name));
        ASSERT_GE(writers.back(), 0);
        EXPECT_EQ(HostFileSystem::Write(writers.back(), "partial", 7), 7);
        // The held names are made relative to the folder by dropping its path and the '/' after
        // it.
        held.push_back(name.substr(folder.Path().size() + 1));
    }
    const auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    // held[1] is made an hour old, yet it stays while its handle is open, because age alone does
    // not remove a held file.
    for (const std::string& name : {held[1], othersOld}) {
        std::filesystem::last_write_time(folder.Host(name), hourAgo);
    }

    EXPECT_TRUE(SafeFileWriter::ReplaceHostFile(folder.Host("rules.def"), "new"));
    std::vector<std::string> expected = {othersOld, held[0], held[1], "rules.def"};
    // The expected names are sorted to match the order that Names gives.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folder.Names(), expected);
    EXPECT_EQ(folder.Read("rules.def"), "new");

    for (int handle : writers) {
        HostFileSystem::Close(handle);
    }
    // Once the handles are closed, both held files belong to no writer, so the call returns the
    // count 2, and othersOld still stays.
    EXPECT_EQ(SafeFileWriter::RemoveLeftovers(folder.Host("rules.def"), SafeFileWriter::leftoverAge), 2);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{othersOld, "rules.def"}));
}

// Started by the test below from this program: makes a new file as a writer does and ends
// without giving it up, as a writer that is killed does.
TEST(SafeFileWriterChild, DISABLED_DieHoldingANewFile)
{
    // The test is disabled so that it runs only when the test below starts this program with the
    // filter and the flag for running disabled tests.
    const char* prefix = std::getenv("MOK_TEST_PREFIX");
    ASSERT_NE(prefix, nullptr);
    std::string name;
    const int handle = HostFileSystem::CreateLockedFile(prefix, 6, name);
    const bool written = handle >= 0 && HostFileSystem::Write(handle, "partial", 7) == 7;
    // std::_Exit ends the process without closing the handle or doing any cleanup, so the new file
    // stays behind with no live writer.
    std::_Exit(written ? 0 : 2);
}

// The host drops a dead writer's lock: its leftover goes at the next write, however young.
// A writer killed while the old file had its second name leaves that name behind: the next
// write removes it, and the file itself, the same file under the other name, stays.
TEST(SafeFileWriterTest, ASecondNameLeftBehindGoesWithTheNextWrite)
{
    TempFolder folder;
    folder.Write("rules.def", "old");
    std::string aside;
    // LinkAside gives rules.def a second name under the temporary prefix, which is the state a
    // writer killed at that moment leaves behind.
    if (!HostFileSystem::LinkAside(folder.Host("rules.def"), folder.Host(SafeFileWriter::TemporaryPrefix("rules.def")), 6,
                                   aside)) {
        GTEST_SKIP() << "no second names on this host: it swaps names instead";
    }
    // Only the second name is removed. The content is reached through rules.def and still reads
    // "old".
    EXPECT_EQ(SafeFileWriter::RemoveLeftovers(folder.Host("rules.def"), SafeFileWriter::leftoverAge), 1);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"rules.def"});
    EXPECT_EQ(folder.Read("rules.def"), "old");
}

TEST(SafeFileWriterTest, ALeftoverOfAWriterThatDiedGoesAtOnce)
{
    TempFolder folder;
    folder.Write("rules.def", "old");
    ASSERT_EQ(RunProgram(ThisProgram(), {{"MOK_TEST_PREFIX", folder.Host(SafeFileWriter::TemporaryPrefix("rules.def"))},
                                        {"GTEST_FILTER", "SafeFileWriterChild.DISABLED_DieHoldingANewFile"},
                                        {"GTEST_ALSO_RUN_DISABLED_TESTS", "1"}}),
              0);
    // The two names are rules.def and the child's leftover, and the leftover is removed at once,
    // though it is young, because its lock ended with the child.
    ASSERT_EQ(folder.Names().size(), 2u);
    EXPECT_EQ(SafeFileWriter::RemoveLeftovers(folder.Host("rules.def"), SafeFileWriter::leftoverAge), 1);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"rules.def"});
}

TEST(SafeFileWriterTest, LongNamesStillGetATemporaryFile)
{
    TempFolder folder;
    // With a 250-byte name, "." plus the name plus ".mok-" would already be 256 bytes before the
    // six more characters, so the prefix must take a shorter form to fit within 255.
    const std::string name(250, 'n');
    folder.Write(name, "old");
    EXPECT_LE(SafeFileWriter::TemporaryPrefix(name).size() + 6, 255u);
    SafeFileWriter::Failure failure;
    EXPECT_TRUE(SafeFileWriter::ReplaceHostFile(folder.Host(name), "new", &failure)) << failure.Text();
    EXPECT_EQ(folder.Read(name), "new");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{name});
}

TEST(SafeFileWriterTest, ReadAllTakesEveryByte)
{
    TempFolder folder;
    // The content holds a zero byte and more than 200000 bytes, so reading it cannot stop at the
    // first zero byte or at a single buffer.
    const std::string content = std::string("a\0\x95\x5C\r\n", 6) + std::string(200000, 'z');
    folder.Write("f", content);
    ASSERT_TRUE(std::filesystem::create_directory(folder.Host("dir")));

    // The stale text must be replaced in full, not added to.
    std::string bytes = "stale";
    EXPECT_TRUE(SafeFileWriter::ReadAll(folder.Program("f"), bytes));
    EXPECT_TRUE(bytes == content);

    SafeFileWriter::Failure failure;
    EXPECT_FALSE(SafeFileWriter::ReadAll(folder.Program("missing"), bytes, &failure));
    EXPECT_EQ(failure.error, ENOENT);
    EXPECT_FALSE(SafeFileWriter::ReadAll(folder.Program("dir"), bytes, &failure));
    EXPECT_EQ(failure.error, EISDIR);
    // A failed read reports its errno and leaves the string as it was before.
    EXPECT_TRUE(bytes == content);
}

}  // namespace
