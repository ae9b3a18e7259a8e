// The drives the mail client's paths are read through, and target paths as the client
// must see them.
#include "settings/clientdrives.h"

#include "settings/definitionfiles.h"
#include "settings/recs.h"
#include "support/fakeprefix.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

// Each test gets a temporary folder with a fake prefix built inside it. WINEPREFIX is pointed at
// that temporary folder, which is not itself a prefix, so only the cases that set their own value
// see one.
class ClientDrivesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test is skipped where the macro finds no Windows layer, before anything is made on
        // disk.
        MOK_SKIP_WITHOUT_WINDOWS_LAYER();
        // The prefix's drive C gets a kori folder, so INI paths under drive C have a real folder
        // to point into.
        std::filesystem::create_directories(prefix.DriveC("kori"));
    }

    // The locator is handed over as the host path's own bytes, not converted to a Windows name.
    WString Locator() const { return WString::FromBytes(folder.Host("mokxxx.ini")); }
    void WriteLocator(const std::string& drives) const
    {
        // The INI location is left empty, so only the drives text decides the map. An empty
        // argument writes no [Drives] section at all.
        folder.Write("mokxxx.ini", "[Global]\r\nKorimailiniPlace=\r\n" + drives);
    }

    TempFolder folder;
    FakePrefix prefix{folder};
    // No prefix unless a case names one: the machine's own ~/.wine stays out of it.
    ScopedEnvironment wineprefix{"WINEPREFIX", folder.Path()};
    ScopedDrives drives;
};

// Each row gives a WINEPREFIX, a [Drives] text and an INI path, then the host folder expected for
// C:, Z: and D:. An empty string means that letter maps to no folder.
TEST_F(ClientDrivesTest, DrivesComeFromThePrefixOfTheIniFileAndTheLocatorsDrivesSection)
{
    std::filesystem::create_directories(folder.Host("mnt/windows"));
    std::filesystem::create_directories(folder.Host("share"));
    const std::string mnt = folder.Host("mnt/windows");
    const std::string prefixIni = prefix.DriveC("kori/KORIMAIL.ini");
    const struct {
        const char* what;
        std::optional<std::string> wineprefix;  // nullopt: as the fixture set it (no prefix)
        std::string drivesSection;
        std::string iniPath;
        std::string c;
        std::string z;
        std::string d;
    } cases[] = {
        {"a host INI path inside a prefix", std::nullopt, "", prefixIni, prefix.DriveC(), "/", ""},
        {"a host INI path outside any prefix: host paths as before", prefix.Path(), "", folder.Host("kori/KORIMAIL.ini"),
         "", "", ""},
        {"a Windows INI path: WINEPREFIX", prefix.Path(), "", "C:\\kori\\KORIMAIL.ini", prefix.DriveC(), "/", ""},
        {"the default path, a Windows path too", prefix.Path(), "", "\\kori\\KORIMAIL.ini", prefix.DriveC(), "/", ""},
        {"[Drives] without a prefix, keys of either case", std::nullopt,
         "[Drives]\r\nc=" + mnt + "/\r\nD=" + folder.Host("share") + "\r\n", "C:\\kori\\KORIMAIL.ini", mnt, "",
         folder.Host("share")},
        {"[Drives] over the prefix's letters", std::nullopt, "[Drives]\r\nC=" + mnt + "\r\n", prefixIni, mnt, "/", ""},
        {"only host folders count", std::nullopt, "[Drives]\r\nC=relative\r\nD=C:\\share\r\n", prefixIni,
         prefix.DriveC(), "/", ""},
    };
    for (const auto& c : cases) {
        // The scoped value holds for this iteration only. A row's nullopt falls back to the
        // temporary folder, which stands for no prefix.
        const ScopedEnvironment env("WINEPREFIX", c.wineprefix.value_or(folder.Path()));
        WriteLocator(c.drivesSection);
        // The rows show how the map is formed. A host INI path inside a prefix finds that prefix
        // even without WINEPREFIX. A host path outside any prefix gives no letters, even with
        // WINEPREFIX set. A Windows path, with a drive or from the root, uses WINEPREFIX. [Drives]
        // keys match in either case, and the trailing slash on c= is dropped. [Drives] values
        // override the prefix's letters, but relative or Windows-style values are ignored.
        const DriveMap map = DrivesFor(Locator(), WString::FromBytes(c.iniPath));
        EXPECT_EQ(map.Folder('C'), c.c) << c.what;
        EXPECT_EQ(map.Folder('Z'), c.z) << c.what;
        EXPECT_EQ(map.Folder('D'), c.d) << c.what;
    }
}

// The INI file names its definition files as Windows paths, in another case than on disk;
// they are read and written where the client finds them.
TEST_F(ClientDrivesTest, DefinitionFilesNamedByWindowsPathsAreTheClientsFiles)
{
    // The INI names the folders file as C:\KORI\Folders.def, while on disk it is kori/folders.def.
    // So the resolving below has to find the file regardless of case.
    folder.Write("prefix/drive_c/kori/KORIMAIL.ini",
                 "[Global Parameters]\r\nFolderDefFile=C:\\KORI\\Folders.def\r\nCompsDefFile=D:\\send.def\r\n");
    folder.Write("prefix/drive_c/kori/folders.def", "old\r\n");
    const WString ini = WString::FromBytes(prefix.DriveC("kori/KORIMAIL.ini"));
    WriteLocator("");
    // The resolving, placing and Recs writes below are expected to go through the drives set here,
    // so this call comes before them.
    UseDrivesOf(Locator(), ini);

    // The resolved name is the INI's value exactly as written, still a Windows path.
    const WString folders = ResolveDefinitionFile(ini, 1);
    EXPECT_STREQ(folders.GetText(), "C:\\KORI\\Folders.def");
    WString file;
    EXPECT_EQ(PlaceOfDefinitionFile(ini, 1, file), DefinitionPlace::Known);
    // The prefix has no D:, so the file's place is unknown. The out parameter still receives the
    // Windows path as named.
    EXPECT_EQ(PlaceOfDefinitionFile(ini, 2, file), DefinitionPlace::DriveUnknown) << "D: is no drive of this prefix";
    EXPECT_STREQ(file.GetText(), "D:\\send.def");
    Recs recs;
    // The line is written into the existing lowercase file, in front of its old content, not into
    // a new file.
    ASSERT_TRUE(recs.InsertFirstLine("new\r\n", folders));
    EXPECT_EQ(folder.Read("prefix/drive_c/kori/folders.def"), "new\r\nold\r\n");
    EXPECT_EQ(recs.RemoveRegisteredLine(folders, "new\r\n"), Recs::RemoveResult::Removed);
    EXPECT_EQ(folder.Read("prefix/drive_c/kori/folders.def"), "old\r\n");
    // Because the case-differing folder was matched, no KORI folder is made beside kori.
    EXPECT_FALSE(folder.Exists("prefix/drive_c/KORI")) << "no second folder made";
}

TEST_F(ClientDrivesTest, TargetPathsBecomeWhatTheClientOpens)
{
    const std::string outside = folder.Host("outside/x.cmp");
    // A map holding only C: is used, so any path outside drive_c falls on no drive.
    DriveMap onlyC;
    onlyC.Set('C', prefix.DriveC());
    const struct {
        const char* what;
        DriveMap drives;
        std::string path;
        ClientPath result;
        std::string windows;
    } cases[] = {
        {"no drives: as today", DriveMap(), prefix.DriveC("kori/x.fld"), ClientPath::AsItStands, ""},
        {"on drive C:", DriveMap::ReadPrefix(prefix.Path()), prefix.DriveC("kori/x.fld"), ClientPath::Converted,
         "C:\\kori\\x.fld"},
        {"on the root drive Z:", DriveMap::ReadPrefix(prefix.Path()), outside, ClientPath::Converted,
         "Z:" + outside},
        {"on no drive", onlyC, outside, ClientPath::OnNoDrive, ""},
        {"a Windows path stands", onlyC, "C:\\kori\\x.fld", ClientPath::AsItStands, ""},
        {"a path from the current drive's root stands", onlyC, "\\kori\\x.fld", ClientPath::AsItStands, ""},
        {"a relative name is no place for the client", onlyC, "x.fld", ClientPath::Relative, ""},
        {"nor one with a folder", onlyC, "kori\\x.fld", ClientPath::Relative, ""},
        {"nor one relative to a drive", onlyC, "C:x.fld", ClientPath::Relative, ""},
        {"without drives it stands", DriveMap(), "x.fld", ClientPath::AsItStands, ""},
    };
    // Each row installs its map as the current one before asking. So the rows do not depend on
    // each other's drives.
    for (const auto& c : cases) {
        DriveMap::SetCurrent(c.drives);
        // The out string is set beforehand, so the test can check that only a Converted result
        // writes to it.
        WString windows("untouched");
        // Relative names, including C:x.fld, are refused only when drives are known. With an empty
        // map, a path stands as given.
        EXPECT_EQ(ClientPathOf(WString::FromBytes(c.path), windows), c.result) << c.what;
        if (c.result == ClientPath::Converted) {
            std::string expected = c.windows;
            for (char& ch : expected) {
                // The expected text is built with forward slashes and turned into backslashes
                // here. For example, "Z:" + "/t/outside/x.cmp" becomes "Z:\t\outside\x.cmp".
                ch = ch == '/' ? '\\' : ch;
            }
            EXPECT_EQ(windows.Bytes(), expected) << c.what;
        } else {
            EXPECT_EQ(windows, WString("untouched")) << c.what;
        }
    }
}

}  // namespace
