// Drive letters of the Windows layer: found in a prefix, and Windows paths read and written
// through them.
#include "toolkit/files/drivemap.h"
#include "toolkit/files/fstream.h"
#include "toolkit/files/hostpath.h"

#include "support/fakeprefix.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

std::string Utf8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// A host path as code page 932 bytes with backslashes, as the client writes it after "Z:".
std::string Backslashed(std::string path)
{
    for (char& c : path) {
        if (c == '/') {
            c = '\\';
        }
    }
    return path;
}

TEST(DriveMapTest, ThePrefixIsTheNearestFolderWithDosdevicesAndItsLinksAreTheDrives)
{
    MOK_SKIP_WITHOUT_WINDOWS_LAYER();
    TempFolder folder;
    const FakePrefix prefix(folder);
    std::filesystem::create_directories(prefix.DriveC("kori"));
    std::filesystem::create_directories(folder.Host("cdrom"));
    prefix.Link("D:", folder.Host("cdrom"));  // absolute, and upper case as some tools write it
    prefix.Link("c::", "/dev/null");         // the raw device of a drive is no drive
    prefix.Link("com1", "/dev/ttyS0");

    EXPECT_EQ(DriveMap::FindPrefix(prefix.DriveC("kori/KORIMAIL.ini")), prefix.Path());
    EXPECT_EQ(DriveMap::FindPrefix(prefix.DriveC("kori/../kori/x/y")), prefix.Path());
    EXPECT_EQ(DriveMap::FindPrefix(folder.Host("cdrom/KORIMAIL.ini")), "");

    const DriveMap drives = DriveMap::ReadPrefix(prefix.Path());
    EXPECT_EQ(drives.Prefix(), prefix.Path());
    EXPECT_EQ(drives.Folder('c'), prefix.DriveC());
    EXPECT_EQ(drives.Folder('C'), prefix.DriveC());
    EXPECT_EQ(drives.Folder('Z'), "/");
    EXPECT_EQ(drives.Folder('d'), folder.Host("cdrom"));
    EXPECT_EQ(drives.Folder('E'), "");
    EXPECT_EQ(std::filesystem::read_symlink(prefix.Path() + "/dosdevices/c:"), "../drive_c") << "read, never written";
}

TEST(DriveMapTest, OnlyAWindowsPathFindsThePrefixInWineprefixElseHome)
{
    MOK_SKIP_WITHOUT_WINDOWS_LAYER();
    TempFolder folder;
    const FakePrefix named(folder, "named");
    const FakePrefix home(folder, "home/.wine");
    std::filesystem::create_directories(folder.Host("plain"));
    const struct {
        const char* what;
        std::optional<std::string> wineprefix;
        std::string home;
        std::string expected;
    } cases[] = {
        {"WINEPREFIX names a prefix", named.Path(), folder.Host("home"), named.Path()},
        {"no WINEPREFIX: ~/.wine", std::nullopt, folder.Host("home"), home.Path()},
        {"WINEPREFIX names no prefix: not replaced by ~/.wine", folder.Host("plain"), folder.Host("home"), ""},
        {"neither", std::nullopt, folder.Host("plain"), ""},
    };
    for (const auto& c : cases) {
        const ScopedEnvironment wineprefix("WINEPREFIX", c.wineprefix);
        const ScopedEnvironment homeFolder("HOME", c.home);
        EXPECT_EQ(DriveMap::DefaultPrefix(), c.expected) << c.what;
    }
}

TEST(DriveMapTest, DrivesSetByHandTakeLettersOfEitherCaseAndAbsoluteFoldersOnly)
{
    MOK_SKIP_WITHOUT_WINDOWS_LAYER();
    DriveMap drives;
    EXPECT_TRUE(drives.IsEmpty());
    EXPECT_TRUE(drives.Set('e', "/mnt/windows/"));
    EXPECT_EQ(drives.Folder('E'), "/mnt/windows");
    EXPECT_FALSE(drives.Set('1', "/mnt"));
    EXPECT_FALSE(drives.Set('F', "mnt/relative"));
    EXPECT_EQ(drives.Folder('F'), "");
    EXPECT_FALSE(drives.IsEmpty());
}

// Reading: every program path goes through HostPath, which reads a Windows path through
// the current drives.
TEST(DriveMapTest, WindowsPathsNameTheirHostFilesAsTheLayerFindsThem)
{
    MOK_SKIP_WITHOUT_WINDOWS_LAYER();
    TempFolder folder;
    const FakePrefix prefix(folder);
    std::filesystem::create_directories(prefix.DriveC("kori"));
    std::filesystem::create_directories(prefix.DriveC(Utf8(u8"表")));
    std::filesystem::create_directories(prefix.DriveC("Both"));
    std::filesystem::create_directories(prefix.DriveC("both"));
    folder.Write("prefix/drive_c/kori/folders.def", "");
    const ScopedDrives drives(DriveMap::ReadPrefix(prefix.Path()));

    const std::string kori = prefix.DriveC("kori");
    const struct {
        std::string cp932;
        std::string host;
    } cases[] = {
        {"C:\\KORI\\Folders.def", kori + "/folders.def"},
        {"c:\\kori\\folders.def", kori + "/folders.def"},
        {"\\KORI\\FOLDERS.DEF", kori + "/folders.def"},  // the current drive is C:
        {"C:\\kori\\", kori + "/"},
        {"C:", prefix.DriveC()},
        // A file yet to be made keeps its name; its folder is found.
        {"C:\\Kori\\New.def", kori + "/New.def"},
        {"C:\\nowhere\\x.def", prefix.DriveC("nowhere/x.def")},
        // The trail byte 0x5C of 表 is no separator.
        {"C:\\\x95\x5C\\x.fld", prefix.DriveC(Utf8(u8"表/x.fld"))},
        // The exact name first; else the first without regard to case, in byte order.
        {"C:\\both\\x", prefix.DriveC("both/x")},
        {"C:\\BOTH\\x", prefix.DriveC("Both/x")},
        {"Z:" + Backslashed(kori) + "\\folders.def", kori + "/folders.def"},
        // Case is not folded outside a drive's path: host names are exact.
        {folder.Path() + "/prefix/drive_c/KORI/folders.def", folder.Path() + "/prefix/drive_c/KORI/folders.def"},
        // ".." stops at the drive's root, as the layer's does; "." is no folder.
        {"C:\\..\\x.fld", prefix.DriveC("x.fld")},
        {"\\..\\..\\kori\\.\\folders.def", kori + "/folders.def"},
        {"C:\\kori\\..\\..\\KORI\\folders.def", kori + "/folders.def"},
        {"C:\\kori\\..", prefix.DriveC()},
        {"Z:\\..\\" + Backslashed(kori).substr(1) + "\\folders.def", kori + "/folders.def"},
        {"D:\\x", "D:/x"},  // not mapped
        {"\\\\server\\share\\x", "//server/share/x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HostPath::FromWString(WString::FromBytes(c.cp932)), c.host) << c.cp932;
    }

    // Writing stops at the root too.
    fstream stream;
    ASSERT_TRUE(stream.open(WString("C:\\..\\..\\new.fld"), fstream::out | fstream::binary));
    stream.close();
    EXPECT_TRUE(folder.Exists("prefix/drive_c/new.fld"));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"prefix"});
}

// Writing: a host name as the Windows path the client opens.
TEST(DriveMapTest, HostNamesBecomeWindowsPathsOnTheDriveThatHoldsThemMostClosely)
{
    MOK_SKIP_WITHOUT_WINDOWS_LAYER();
    TempFolder folder;
    const FakePrefix prefix(folder);
    std::filesystem::create_directories(prefix.DriveC("kori"));
    std::filesystem::create_directory_symlink(prefix.Path(), folder.Host("alias"));
    const DriveMap drives = DriveMap::ReadPrefix(prefix.Path());
    DriveMap noRoot;
    noRoot.Set('C', prefix.DriveC());

    const struct {
        const DriveMap* drives;
        std::string host;
        std::optional<std::string> windows;
    } cases[] = {
        {&drives, prefix.DriveC("kori/folder/inbox.fld"), "C:\\kori\\folder\\inbox.fld"},
        {&drives, prefix.DriveC(), "C:\\"},
        {&drives, prefix.DriveC("kori/../kori/x.fld"), "C:\\kori\\x.fld"},
        {&drives, folder.Host("alias/drive_c/kori/x.fld"), "C:\\kori\\x.fld"},  // a linked folder on the way
        {&drives, prefix.DriveC(Utf8(u8"表/x.fld")), "C:\\\x95\x5C\\x.fld"},
        {&drives, folder.Host("outside/x.cmp"), "Z:" + Backslashed(folder.Host("outside/x.cmp"))},
        {&drives, folder.Host(Utf8(u8"a\U0001F600.fld")), std::nullopt},  // no code page 932 form
        {&drives, "relative/x.fld", std::nullopt},
        {&noRoot, folder.Host("outside/x.cmp"), std::nullopt},
        {&noRoot, prefix.DriveC("drive_cx.fld"), "C:\\drive_cx.fld"},
        {&noRoot, prefix.DriveC() + "x/y.fld", std::nullopt},  // drive_cx is not inside drive_c
    };
    for (const auto& c : cases) {
        std::string windows = "untouched";
        const bool converted = c.drives->ToWindowsPath(c.host, windows);
        EXPECT_EQ(converted, c.windows.has_value()) << c.host;
        if (c.windows) {
            EXPECT_EQ(windows, *c.windows) << c.host;
        }
    }
}

// The client asks the layer for the name its bytes read back as; a host name with the same
// bytes only is found by Mok, never by the client.
TEST(DriveMapTest, TheLayerOpensTheNameTheBytesReadBackAs)
{
    MOK_SKIP_WITHOUT_WINDOWS_LAYER();
    TempFolder folder;
    const FakePrefix prefix(folder);
    std::filesystem::create_directories(prefix.DriveC("Kori"));
    folder.Write(Utf8(u8"prefix/drive_c/Kori/x\u301Cy.fld"), "");
    const ScopedDrives drives(DriveMap::ReadPrefix(prefix.Path()));

    const std::string wave = "C:\\kori\\x\x81\x60y.fld";
    EXPECT_EQ(HostPath::FromBytes(wave), prefix.DriveC(Utf8(u8"Kori/x\u301Cy.fld")));
    std::string layer;
    ASSERT_TRUE(HostPath::AsTheLayerOpens(wave, layer));
    EXPECT_EQ(layer, prefix.DriveC(Utf8(u8"Kori/x\uFF5Ey.fld"))) << "the folder by case, the name as read back";
    EXPECT_FALSE(HostPath::AsTheLayerOpens("D:\\x", layer)) << "no such drive";
    EXPECT_FALSE(HostPath::AsTheLayerOpens("relative\\x", layer));
}

}  // namespace
