// Program paths as host file names.
#include "toolkit/files/hostpath.h"

#include "toolkit/files/hostfilesystem.h"

#include <gtest/gtest.h>

#include <filesystem>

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

// Several host names have the same code page 932 bytes (〜 is U+301C or U+FF5E): a name
// that came from the host names its own file again, and a typed or stored path finds the
// file with its bytes when the usual name is missing.
TEST(HostPathTest, HostNamesKeepTheirFile)
{
    TempFolder folder;
    folder.MakeFolder(Utf8(u8"x\u301Cy"));
    folder.Write(Utf8(u8"x\u301Cy/a.fld"), "wave dash");
    folder.Write(Utf8(u8"b\uFF5E.fld"), "fullwidth tilde");
    folder.Write(Utf8(u8"b\u301C.fld"), "wave dash");

    // Chosen on the host: the same file again, and its folder too.
    WString chosen;
    ASSERT_TRUE(HostPath::ToWString(folder.Host(Utf8(u8"b\u301C.fld")), chosen));
    EXPECT_EQ(chosen.Bytes(), folder.Path() + "/b\x81\x60.fld");
    EXPECT_EQ(HostPath::FromWString(chosen), folder.Host(Utf8(u8"b\u301C.fld")));

    // Never seen: the usual name where it exists, else the name with the same bytes,
    // through folders too; a name nothing matches stays the usual one (a file to be made).
    const std::string unseen = folder.Path() + "/x\x81\x60y/a.fld";
    EXPECT_EQ(HostPath::FromBytes(unseen), folder.Host(Utf8(u8"x\u301Cy/a.fld")));
    EXPECT_EQ(HostPath::FromBytes(folder.Path() + "\\x\x81\x60y\\new.fld"), folder.Host(Utf8(u8"x\u301Cy/new.fld")));
    EXPECT_EQ(HostPath::FromBytes(folder.Path() + "/z\x81\x60/new.fld"), folder.Host(Utf8(u8"z\uFF5E/new.fld")));
}

// Two files whose names have the same bytes: the one chosen last is the one named, whichever
// spelling it has, and so is the folder it was chosen in.
TEST(HostPathTest, TheFileChosenLastIsTheFileNamed)
{
    TempFolder folder;
    for (const char8_t* name : {u8"d\u301C", u8"d\uFF5E"}) {
        folder.MakeFolder(Utf8(name));
        for (const char8_t* file : {u8"/x\u301Cy.fld", u8"/x\uFF5Ey.fld"}) {
            folder.Write(Utf8(name) + Utf8(file), "");
        }
    }
    const char8_t* const choices[] = {u8"d\u301C/x\u301Cy.fld", u8"d\uFF5E/x\uFF5Ey.fld", u8"d\u301C/x\uFF5Ey.fld",
                                      u8"d\uFF5E/x\u301Cy.fld", u8"d\u301C/x\u301Cy.fld"};
    for (const char8_t* choice : choices) {
        WString chosen;
        ASSERT_TRUE(HostPath::ToWString(folder.Host(Utf8(choice)), chosen));
        EXPECT_EQ(chosen.Bytes(), folder.Path() + "/d\x81\x60/x\x81\x60y.fld");
        EXPECT_EQ(HostPath::FromWString(chosen), folder.Host(Utf8(choice)));
        const std::string chosenFolder = Utf8(choice).substr(0, Utf8(choice).find('/'));
        EXPECT_EQ(HostPath::FromBytes(folder.Path() + "/d\x81\x60/new.fld"), folder.Host(chosenFolder + "/new.fld"));
    }
}

TEST(HostPathTest, NamesCodePage932CannotHoldAreRefusedOrKeptNeverShortened)
{
    TempFolder folder;
    folder.Write("a.fld", "neighbour");
    folder.Write(Utf8(u8"a\U0001F600.fld"), "chosen");
    WString path("kept");
    RefusedHostName refused;
    EXPECT_FALSE(HostPath::ToWString(folder.Host(Utf8(u8"a\U0001F600.fld")), path, &refused));
    EXPECT_EQ(path, WString("kept"));
    EXPECT_EQ(refused.bad.codePoint, U'\U0001F600');
    EXPECT_EQ(refused.shownName.Bytes(), folder.Path() + "/a?.fld");

    // The program's own folder is never refused, and still names its files.
    folder.MakeFolder(Utf8(u8"caf\u00E9"));
    folder.Write(Utf8(u8"caf\u00E9/mokxxx.ini"), "settings");
    const WString programFolder = HostPath::ToWStringKeeping(folder.Host(Utf8(u8"caf\u00E9/")));
    EXPECT_EQ(programFolder.Bytes(), folder.Path() + "/caf\xFF/");
    EXPECT_EQ(HostPath::FromWString(programFolder + "mokxxx.ini"), folder.Host(Utf8(u8"caf\u00E9/mokxxx.ini")));
    EXPECT_NE(HostPath::FromBytes(folder.Path() + "/caf"), folder.Host(Utf8(u8"caf\u00E9")));
}

// On a host where '\\' is an ordinary character of a name, a program path would take it for
// a separator and name another file: such a name is refused where it enters (the program's
// own folder keeps naming its files).
TEST(HostPathTest, ABackslashInsideAHostNameIsRefusedNeverASeparator)
{
    if (HostFileSystem::backslashSeparates) {
        GTEST_SKIP() << "no host name holds a backslash here";
    }
    TempFolder folder;
    folder.MakeFolder("a");
    folder.Write("a/b.fld", "neighbour");
    folder.Write("a\\b.fld", "chosen");
    WString path("kept");
    RefusedHostName refused;
    EXPECT_FALSE(HostPath::ToWString(folder.Host(Utf8(u8"a\\b\U0001F600.fld")), path, &refused));
    EXPECT_EQ(path, WString("kept"));
    EXPECT_TRUE(refused.separator) << "the first character at fault is named";
    EXPECT_EQ(refused.bad.codePoint, U'\\');
    EXPECT_EQ(refused.shownName.Bytes(), folder.Path() + "/a\\b?.fld");
    EXPECT_FALSE(HostPath::ToWString(folder.Host(Utf8(u8"\U0001F600\\.fld")), path, &refused));
    EXPECT_FALSE(refused.separator);
    EXPECT_EQ(refused.bad.codePoint, U'\U0001F600');

    folder.MakeFolder("we\\ird");
    folder.Write("we\\ird/mokxxx.ini", "settings");
    const WString programFolder = HostPath::ToWStringKeeping(folder.Host("we\\ird/"));
    EXPECT_EQ(programFolder.Bytes(), folder.Path() + "/we\xFFird/");
    EXPECT_EQ(HostPath::FromWString(programFolder + "mokxxx.ini"), folder.Host("we\\ird/mokxxx.ini"));
}

}  // namespace
