// Resolving each target's definition file from the mail client's INI file.
#include "settings/definitionfiles.h"

#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace {

TEST(DefinitionFilesTest, IniFolderKeepsDriveAndFolder)
{
    // The folder keeps everything up to and including the last backslash. A name with no backslash
    // gives an empty folder.
    EXPECT_STREQ(IniFolder("C:\\kori\\KORIMAIL.ini").GetText(), "C:\\kori\\");
    EXPECT_STREQ(IniFolder("\\kori\\KORIMAIL.ini").GetText(), "\\kori\\");
    EXPECT_STREQ(IniFolder("KORIMAIL.ini").GetText(), "");
}

// Targets 1 to 4 read their keys only from [Global Parameters].
TEST(DefinitionFilesTest, ValuesAndDefaults)
{
    TempFolder folder;
    folder.Write("KORIMAIL.ini",
                 "[Global Parameters]\r\n"
                 "FolderDefFile=myfolders.def\r\n"
                 "CompsDefFile=D:\\mail\\send.def\r\n"
                 "ReplCompsDefFile=sub\\reply.def\r\n"
                 "[Other]\r\n"
                 "ForwCompsDefFile=elsewhere.def\r\n");
    const WString ini = folder.Program("KORIMAIL.ini");
    const WString dir = IniFolder(ini);
    // A bare name is joined to the INI's folder. A value with a drive, or with a relative folder,
    // is returned untouched, without joining.
    EXPECT_EQ(ResolveDefinitionFile(ini, 1), dir + "myfolders.def");  // bare name: INI folder
    EXPECT_STREQ(ResolveDefinitionFile(ini, 2).GetText(), "D:\\mail\\send.def");  // used as it stands
    EXPECT_STREQ(ResolveDefinitionFile(ini, 3).GetText(), "sub\\reply.def");     // relative folder too
    // The key stands under [Other], so it is not seen, and the default name is used instead.
    EXPECT_EQ(ResolveDefinitionFile(ini, 4), dir + "Forward.def");  // key only in another section
    // Target numbers outside 1 to 4 give an empty path.
    EXPECT_TRUE(ResolveDefinitionFile(ini, 0).IsEmpty());
    EXPECT_TRUE(ResolveDefinitionFile(ini, 5).IsEmpty());
}

TEST(DefinitionFilesTest, MissingIniGivesDefaultNamesInItsFolder)
{
    const char* const names[] = {"folders.def", "send.def", "reply.def", "Forward.def"};
    for (int target = 1; target <= 4; ++target) {
        // When no INI file exists, each target still gets its default name, placed in the folder
        // of the INI path.
        EXPECT_EQ(ResolveDefinitionFile("\\kori\\KORIMAIL.ini", target), WString("\\kori\\") + names[target - 1]);
        EXPECT_EQ(ResolveDefinitionFile("C:\\kori\\KORIMAIL.ini", target), WString("C:\\kori\\") + names[target - 1]);
    }
}

}  // namespace
