// The command-line argument text and the program's own folder.
#include "toolkit/files/processservices.h"

#include <gtest/gtest.h>

namespace {

TEST(ProcessServicesTest, CommandArgumentsOf)
{
    struct Case {
        const char* line;
        const char* arguments;
    } cases[] = {
        {"\"C:\\Program Files\\mok.exe\" a.txt", "a.txt"},
        {"\"C:\\Program Files\\mok.exe\" C:\\mail\\a.txt", "C:\\mail\\a.txt"},
        {"x.exe", ""},
        {"x.exe  a", " a"},
        {"x.exe \"C:\\my mail\\a.txt\"", "\"C:\\my mail\\a.txt\""},
        {"x.exe a b", "a b"},
        {"\"C:\\no end", ""},
        {"\"C:\\a b\"c d", "d"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(ProcessServices::CommandArgumentsOf(WString(c.line)).GetText(), c.arguments) << c.line;
    }
}

TEST(ProcessServicesTest, ComposeCommandLineFromArgv)
{
    EXPECT_STREQ(ProcessServices::ComposeCommandLine({"/opt/my tools/mok", "/tmp/a.txt"}).GetText(),
                 "\"/opt/my tools/mok\" /tmp/a.txt");
    EXPECT_STREQ(ProcessServices::ComposeCommandLine({"/usr/bin/mok"}).GetText(), "/usr/bin/mok");
    // Host names are UTF-8; the program sees them as code page 932.
    EXPECT_EQ(ProcessServices::ComposeCommandLine({"mok", "/tmp/表.txt"}), WString("mok /tmp/\x95\x5C.txt"));
    // Composition and splitting together: an argument with a blank comes back whole.
    EXPECT_STREQ(ProcessServices::CommandArgumentsOf(
                     ProcessServices::ComposeCommandLine({"/a b/mok", "/tmp/my mail.txt"})).GetText(),
                 "/tmp/my mail.txt");
}

TEST(ProcessServicesTest, ProgramDirectoryIsTheExecutablesFolder)
{
    const WString dir = ProcessServices::ProgramDirectory();
    ASSERT_FALSE(dir.IsEmpty());
#ifdef _WIN32
    // Drive and folder, as Windows names them.
    EXPECT_EQ(dir.GetChar(1), ':') << dir.GetText();
    EXPECT_EQ(dir.GetChar(dir.GetLength() - 1), '\\');
    EXPECT_NE(dir.Find("\\tests\\"), -1) << dir.GetText();
#else
    EXPECT_EQ(dir.GetChar(0), '/');
    EXPECT_EQ(dir.GetChar(dir.GetLength() - 1), '/');
    // This test binary lies in the build's tests folder.
    EXPECT_NE(dir.Find("/tests/"), -1) << dir.GetText();
#endif
}

TEST(ProcessServicesTest, CommandArgumentsAreThisProcesssArguments)
{
    std::string expected;
    const std::vector<std::string> argv = ::testing::internal::GetArgvs();
    for (std::size_t i = 1; i < argv.size(); ++i) {
        expected += (i > 1 ? " " : "") + argv[i];
    }
    EXPECT_STREQ(ProcessServices::GetCommandArguments().GetText(), expected.c_str());
}

}  // namespace
