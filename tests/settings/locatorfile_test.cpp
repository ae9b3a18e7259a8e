// The locator file and the rule a path must pass to be remembered as the mail client's INI.
#include "settings/locatorfile.h"

#include "support/childprocess.h"
#include "support/tempfolder.h"
#include "toolkit/files/processservices.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

#ifdef _WIN32
constexpr const char* kProgramName = "settings_tests.exe";
#else
constexpr const char* kProgramName = "settings_tests";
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

// A program outside /usr, as this test program is, keeps the locator file beside itself.
TEST(LocatorFileTest, LocatorLiesBesideAProgramOutsideUsr)
{
    const WString path = LocatorPath();
    EXPECT_EQ(path, ProcessServices::ProgramDirectory() + "mokxxx.ini");
#ifdef _WIN32
    EXPECT_NE(path.Find("\\tests\\"), -1) << path.GetText();
#else
    EXPECT_NE(path.Find("/tests/"), -1) << path.GetText();
#endif
}

}  // namespace
