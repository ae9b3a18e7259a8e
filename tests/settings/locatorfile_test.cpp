// The locator file and the rule a path must pass to be remembered as the mail client's INI.
#include "settings/locatorfile.h"

#include "support/tempfolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
constexpr const char* kProgramName = "settings_tests.exe";

std::filesystem::path ThisProgram()
{
    wchar_t path[MAX_PATH + 1] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH + 1);
    return path;
}

// Runs program with the environment variables set; its exit code, or -1.
int RunProgram(const std::filesystem::path& program, const std::vector<std::pair<const char*, std::string>>& variables)
{
    for (const auto& [name, value] : variables) {
        ::SetEnvironmentVariableW(std::filesystem::path(name).wstring().c_str(),
                                  TempFolder::FsPath(value).wstring().c_str());
    }
    std::wstring line = L"\"" + program.wstring() + L"\"";
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process {};
    const bool started = ::CreateProcessW(program.wstring().c_str(), line.data(), nullptr, nullptr, FALSE, 0,
                                          nullptr, nullptr, &startup, &process);
    for (const auto& variable : variables) {
        ::SetEnvironmentVariableW(std::filesystem::path(variable.first).wstring().c_str(), nullptr);
    }
    if (!started) {
        return -1;
    }
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    ::GetExitCodeProcess(process.hProcess, &code);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return static_cast<int>(code);
}
#else
constexpr const char* kProgramName = "settings_tests";

std::filesystem::path ThisProgram()
{
    return "/proc/self/exe";
}

int RunProgram(const std::filesystem::path& program, const std::vector<std::pair<const char*, std::string>>& variables)
{
    const pid_t child = fork();
    if (child == 0) {
        for (const auto& [name, value] : variables) {
            setenv(name, value.c_str(), 1);
        }
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
#endif

TEST(LocatorFileTest, AcceptanceRule)
{
    TempFolder folder;
    for (const char* name : {"korimail.ini", "Korimail.ini", "KORIMAIL.ini", "KORIMAIL.INI", "KoriMail.ini",
                             "KORIMAIL.ini.bak", "mail.ini"}) {
        folder.Write(name, "[Global Parameters]\r\n");
    }
    std::filesystem::create_directory(folder.Host("dir"));
    std::filesystem::create_directory(folder.Host("dir/KORIMAIL.ini"));

    const struct {
        std::string name;
        bool accepted;
    } cases[] = {
        {"korimail.ini", true},
        {"Korimail.ini", true},
        {"KORIMAIL.ini", true},
        {"dir/KORIMAIL.ini", true},   // a folder of that name passes: only existence is asked
        {"KORIMAIL.INI", false},      // extension compared case-sensitively
        {"KoriMail.ini", false},      // base name too
        {"KORIMAIL.ini ", false},     // a trailing blank belongs to the extension
        {"mail.ini", false},
        {"missing/KORIMAIL.ini", false},
        {"", false},
    };
    for (const auto& c : cases) {
        const WString path = c.name.empty() ? WString("") : folder.Program(c.name);
        EXPECT_EQ(IsAcceptedIniPath(path), c.accepted) << "'" << c.name << "'";
    }
}

TEST(LocatorFileTest, ReadsTheDefaultUntilAValueIsWritten)
{
    TempFolder folder;
    const WString locator = folder.Program("mokxxx.ini");
    EXPECT_STREQ(ReadIniLocation(locator).GetText(), "\\kori\\KORIMAIL.ini");

    // The template alone holds an empty value, which is read as such.
    folder.Write("mokxxx.ini", "[Global]\r\nKorimailiniPlace=");
    EXPECT_STREQ(ReadIniLocation(locator).GetText(), "");

    // A value is stored exactly as typed, Japanese folder names included.
    const WString typed("C:\\\x83\x81\x81\x5B\x83\x8B\\KORIMAIL.ini");  // C:\メール\KORIMAIL.ini
    ASSERT_TRUE(WriteIniLocation(locator, typed));
    EXPECT_EQ(ReadIniLocation(locator), typed);
    EXPECT_EQ(folder.Read("mokxxx.ini"), std::string("[Global]\r\nKorimailiniPlace=") + typed.GetText() + "\r\n");
}

// Started by the test below from a copy of this program: writes where its locator file
// says the INI file is.
TEST(LocatorFileChild, DISABLED_ReportIniLocation)
{
    const char* out = std::getenv("MOK_TEST_OUT");
    ASSERT_NE(out, nullptr);
    std::ofstream(TempFolder::FsPath(out), std::ios::binary) << ReadIniLocation(LocatorPath()).GetText();
}

// A folder name code page 932 cannot hold (é) is common; the program installed there still
// reads the settings beside it.
TEST(LocatorFileTest, AProgramInAFolderCodePage932CannotNameFindsItsSettings)
{
    TempFolder folder;
    const std::string programFolder = reinterpret_cast<const char*>(u8"caf\u00E9");
    folder.MakeFolder(programFolder);
    const std::filesystem::path program = TempFolder::FsPath(folder.Host(programFolder + "/" + kProgramName));
    std::filesystem::copy_file(ThisProgram(), program);
    folder.Write(programFolder + "/mokxxx.ini", "[Global]\r\nKorimailiniPlace=C:\\kori\\KORIMAIL.ini\r\n");

    ASSERT_EQ(RunProgram(program, {{"MOK_TEST_OUT", folder.Host("location.out")},
                                   {"GTEST_FILTER", "LocatorFileChild.DISABLED_ReportIniLocation"},
                                   {"GTEST_ALSO_RUN_DISABLED_TESTS", "1"}}),
              0);
    EXPECT_EQ(folder.Read("location.out"), "C:\\kori\\KORIMAIL.ini");
}

TEST(LocatorFileTest, LocatorLiesBesideTheProgram)
{
    const WString path = LocatorPath();
    EXPECT_EQ(path, ProgramDirectory() + "mokxxx.ini");
#ifdef _WIN32
    EXPECT_NE(ProgramDirectory().Find("\\tests\\"), -1) << ProgramDirectory().GetText();
#else
    EXPECT_NE(ProgramDirectory().Find("/tests/"), -1) << ProgramDirectory().GetText();
#endif
}

}  // namespace
