// The settings folder rule, and the first start of the installed program taking over the
// settings the earlier package kept.
#include "settings/settingsfolder.h"

#include "support/fakeprefix.h"
#include "support/tempfolder.h"
#include "toolkit/text/cp932.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

namespace {

TEST(SettingsFolderTest, OnlyAProgramUnderUsrKeepsItsSettingsInTheConfigurationFolder)
{
    const struct {
        const char* program;
        UserFolders user;
        const char* settings;
    } cases[] = {
        {"/usr/lib/mok/", {"", "/home/aki"}, "/home/aki/.config/mok/"},
        {"/usr/lib/mok/", {"/home/aki/conf", "/home/aki"}, "/home/aki/conf/mok/"},
        {"/usr/lib/mok/", {"/home/aki/conf/", "/home/aki/"}, "/home/aki/conf/mok/"},
        {"/usr/local/lib/mok/", {"", "/home/aki"}, "/home/aki/.config/mok/"},
        // A relative XDG_CONFIG_HOME is to be ignored.
        {"/usr/lib/mok/", {"conf", "/home/aki"}, "/home/aki/.config/mok/"},
        // The superuser, who could write into /usr, still gets a folder of his own.
        {"/usr/lib/mok/", {"", "/root"}, "/root/.config/mok/"},
        // A per-user install and portable copies keep their settings beside them.
        {"/home/aki/.local/lib/mok/", {"/home/aki/conf", "/home/aki"}, "/home/aki/.local/lib/mok/"},
        {"/media/stick/mok/", {"", "/home/aki"}, "/media/stick/mok/"},
        {"/opt/mok/", {"", "/home/aki"}, "/opt/mok/"},
        {"/usrdata/mok/", {"", "/home/aki"}, "/usrdata/mok/"},
        {"/home/aki/usr/mok/", {"", "/home/aki"}, "/home/aki/usr/mok/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SettingsFolder::For(WString(c.program), c.user), WString(c.settings))
            << c.program << " with XDG_CONFIG_HOME=" << c.user.configHome << " HOME=" << c.user.home;
    }
}

// The user's folders as Windows gives them to a 64-bit program; aki's user name is 表示 in
// the case that names a Japanese user (表 ends in the byte 0x5C).
UserFolders WindowsUser(const std::string& name = "aki")
{
    UserFolders user;
    user.appData = "C:\\Users\\" + name + "\\AppData\\Roaming";
    user.localAppData = "C:\\Users\\" + name + "\\AppData\\Local";
    user.programFiles = {"C:\\Program Files", "C:\\Program Files", "C:\\Program Files (x86)"};
    return user;
}

std::string Utf8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// A Windows name as the program holds it, the same on every host.
WString Cp932Text(const std::string& utf8)
{
    std::string bytes;
    EXPECT_TRUE(Cp932::FromUtf8(utf8, bytes)) << utf8;
    return WString::FromBytes(bytes);
}

TEST(SettingsFolderTest, OnWindowsTheInstalledProgramKeepsItsSettingsInTheApplicationData)
{
    const std::string roaming = "C:\\Users\\aki\\AppData\\Roaming\\mok\\";
    UserFolders noAppData = WindowsUser();
    noAppData.appData.clear();
    UserFolders relativeAppData = WindowsUser();
    relativeAppData.appData = "Roaming";
    UserFolders slashes = WindowsUser();
    slashes.appData = "C:/Users/aki/AppData/Roaming/";
    slashes.localAppData = "C:/Users/aki/AppData/Local/";
    UserFolders otherDrive = WindowsUser();
    otherDrive.programFiles = {Utf8(u8"D:\\表")};
    const struct {
        std::string program;
        UserFolders user;
        std::string settings;  // empty: beside the program
    } cases[] = {
        // The installer's folder and Program Files, in any case of letters.
        {"C:\\Users\\aki\\AppData\\Local\\Programs\\mok\\", WindowsUser(), roaming},
        {"c:\\users\\AKI\\appdata\\local\\programs\\Mok\\", WindowsUser(), roaming},
        {"C:\\Program Files\\mok\\", WindowsUser(), roaming},
        {"C:\\PROGRAM FILES\\Tools\\mok\\", WindowsUser(), roaming},
        {"C:\\Program Files (x86)\\mok\\", WindowsUser(), roaming},
        {"C:/Users/aki/AppData/Local/Programs/mok/", slashes, "C:/Users/aki/AppData/Roaming/mok/"},
        {Utf8(u8"D:\\表\\mok\\"), otherDrive, roaming},
        {Utf8(u8"C:\\Users\\表示\\AppData\\Local\\Programs\\mok\\"), WindowsUser(Utf8(u8"表示")),
         Utf8(u8"C:\\Users\\表示\\AppData\\Roaming\\mok\\")},
        // The zip's copy anywhere else keeps its settings beside it, as before.
        {"C:\\Users\\aki\\Documents\\mok\\", WindowsUser(), ""},
        {"E:\\mok\\", WindowsUser(), ""},
        {"C:\\Users\\aki\\AppData\\Local\\Programs\\other\\", WindowsUser(), ""},
        {"C:\\Users\\aki\\AppData\\Local\\Programs\\mok2\\", WindowsUser(), ""},
        {"C:\\Program Files Extra\\mok\\", WindowsUser(), ""},
        {Utf8(u8"D:\\表示\\mok\\"), otherDrive, ""},
        {"C:\\Users\\aki\\AppData\\Local\\Programs\\mok\\", UserFolders{}, ""},
        // Without an absolute APPDATA there is no better place than beside the program.
        {"C:\\Program Files\\mok\\", noAppData, ""},
        {"C:\\Program Files\\mok\\", relativeAppData, ""},
    };
    for (const auto& c : cases) {
        const WString program = Cp932Text(c.program);
        const WString expected = c.settings.empty() ? program : Cp932Text(c.settings);
        EXPECT_EQ(SettingsFolder::For(program, c.user), expected) << c.program << " APPDATA=" << c.user.appData;
    }
}

#ifndef _WIN32
// A service or a cleaned environment may start the program with HOME empty, unset or
// relative: the home folder is then the one of the user's account entry, never the root.
TEST(SettingsFolderTest, WithoutHomeTheHomeFolderOfTheUsersAccountIsTaken)
{
    const passwd* account = ::getpwuid(::getuid());
    ASSERT_TRUE(account != nullptr && account->pw_dir[0] == '/');
    const std::string accountHome = account->pw_dir;
    const std::string settings = accountHome + (accountHome.ends_with('/') ? "" : "/") + ".config/mok/";
    const ScopedEnvironment configHome("XDG_CONFIG_HOME", std::nullopt);
    for (const auto& home : {std::optional<std::string>(""), std::optional<std::string>(), std::optional<std::string>("aki")}) {
        const ScopedEnvironment homeVariable("HOME", home);
        const UserFolders user = SettingsFolder::CurrentUser();
        EXPECT_EQ(user.home, accountHome) << "HOME=" << home.value_or("(unset)");
        EXPECT_EQ(SettingsFolder::For(WString("/usr/lib/mok/"), user).Bytes(), settings);
    }
    const ScopedEnvironment homeVariable("HOME", "/home/aki");
    EXPECT_EQ(SettingsFolder::CurrentUser().home, "/home/aki");
}
#endif

class TakeOverTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directory(folder.Host("old")); }

    WString Old() const { return folder.Program("old/"); }
    WString New() const { return folder.Program("config/mok/"); }

    TempFolder folder;
};

TEST_F(TakeOverTest, FirstStartCopiesTheSettingsTheOldFolderHolds)
{
    folder.Write("old/mokxxx.ini", "[Global]\r\nKorimailiniPlace=C:\\kori\\KORIMAIL.ini\r\n");
    folder.Write("old/select.rdf", "SUBJECT:\r\nX-ML:\r\n");
    folder.Write("old/mok", "the old program");

    ASSERT_TRUE(SettingsFolder::TakeOver(New(), Old()));
    EXPECT_EQ(folder.Read("config/mok/mokxxx.ini"), folder.Read("old/mokxxx.ini"));
    EXPECT_EQ(folder.Read("config/mok/select.rdf"), folder.Read("old/select.rdf"));
    EXPECT_FALSE(folder.Exists("config/mok/noselect.rdf")) << "the old folder had none";
    EXPECT_FALSE(folder.Exists("config/mok/mok")) << "only settings, never the program";
    EXPECT_TRUE(folder.Exists("old/select.rdf")) << "copied, not moved";

#ifndef _WIN32  // Windows has no permission bits
    struct stat st {};
    ASSERT_EQ(::stat(folder.Host("config/mok").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u) << "a new folder is the user's alone";
#endif
}

TEST_F(TakeOverTest, AFolderThatHoldsAnySettingsFileIsLeftAsItIs)
{
    folder.Write("old/mokxxx.ini", "old locator");
    folder.Write("old/select.rdf", "OLD:\r\n");
    std::filesystem::create_directories(folder.Host("config/mok"));
    folder.Write("config/mok/noselect.rdf", "NEW:\r\n");

    ASSERT_TRUE(SettingsFolder::TakeOver(New(), Old()));
    EXPECT_FALSE(folder.Exists("config/mok/mokxxx.ini"));
    EXPECT_FALSE(folder.Exists("config/mok/select.rdf"));
    EXPECT_EQ(folder.Read("config/mok/noselect.rdf"), "NEW:\r\n");
}

TEST_F(TakeOverTest, WithoutEarlierSettingsTheFolderIsOnlyCreated)
{
    ASSERT_TRUE(SettingsFolder::TakeOver(New(), folder.Program("nowhere/")));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Host("config/mok")));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Host("config/mok")));
}

TEST_F(TakeOverTest, AFileInPlaceOfTheFolderFails)
{
    folder.Write("config", "not a folder");
    folder.Write("old/select.rdf", "OLD:\r\n");
    EXPECT_FALSE(SettingsFolder::TakeOver(New(), Old()));
    EXPECT_EQ(folder.Read("config"), "not a folder");
}

}  // namespace
