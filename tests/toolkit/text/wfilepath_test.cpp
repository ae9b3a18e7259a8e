// Drive, directory, base name and extension of paths, counted in characters.
#include "toolkit/text/wfilepath.h"

#include <gtest/gtest.h>

namespace {

// nullptr in an expectation means the part is null (absent).
struct PathCase {
    // Code page 932 bytes, so a 0x5C trail byte belongs to its character and is no separator.
    const char* path;
    // nullptr expects a null part; "" expects a present but empty one, as the base name of
    // "dir\\.x" shows.
    const char* drive;
    const char* directory;
    const char* baseName;
    const char* extension;
};

// GetText of a null part yields an empty text, so only IsNull tells absent from empty; path and
// part name label each failure.
void ExpectPart(const WString& part, const char* expected, const char* path, const char* what)
{
    if (expected == nullptr) {
        EXPECT_TRUE(part.IsNull()) << path << ": " << what << " is '" << part.GetText() << "'";
    } else {
        EXPECT_FALSE(part.IsNull()) << path << ": " << what;
        EXPECT_STREQ(part.GetText(), expected) << path << ": " << what;
    }
}

TEST(WFilePathTest, Parts)
{
    // Only the last dot starts an extension: "a..b" gives "a." and ".b"; "a." has no extension;
    // ".ini" has no base name; dots in directory names never count.
    const PathCase cases[] = {
        {"C:\\kori\\folders.def", "C:", "\\kori\\", "folders", ".def"},
        {"C:", "C:", nullptr, nullptr, nullptr},
        {"folders.def", nullptr, nullptr, "folders", ".def"},
        {"C:\\kori\\", "C:", "\\kori\\", nullptr, nullptr},
        {"dir\\.x", nullptr, "dir\\", "", ".x"},
        {"a.", nullptr, nullptr, "a.", nullptr},
        {".ini", nullptr, nullptr, nullptr, ".ini"},
        {"a..b", nullptr, nullptr, "a.", ".b"},
        {"C:\\dir.x\\file", "C:", "\\dir.x\\", "file", nullptr},
        {"\\\\server\\share\\x.txt", nullptr, "\\\\server\\share\\", "x", ".txt"},
        {"\\kori\\KORIMAIL.ini", nullptr, "\\kori\\", "KORIMAIL", ".ini"},
        {"/home/u/mail.txt", nullptr, "/home/u/", "mail", ".txt"},
        {"C:\\my mail\\a.txt\"", "C:", "\\my mail\\", "a", ".txt\""},
        {"C:\\\x95\x5C\\a.txt", "C:", "\\\x95\x5C\\", "a", ".txt"},  // C:\表\a.txt
        {"\x95\x5C.txt", nullptr, nullptr, "\x95\x5C", ".txt"},      // 表.txt: 0x5C is no separator
        {"", nullptr, nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const WFilePath path(c.path);
        ExpectPart(path.GetDrive(), c.drive, c.path, "drive");
        ExpectPart(path.GetDirectory(), c.directory, c.path, "directory");
        ExpectPart(path.GetBaseName(), c.baseName, c.path, "base name");
        ExpectPart(path.GetExtension(), c.extension, c.path, "extension");
    }
}

TEST(WFilePathTest, CopyKeepsPartsAndIsAWString)
{
    const WFilePath original("C:\\kori\\KORIMAIL.ini");
    const WFilePath copy = original;
    EXPECT_EQ(copy.GetBaseName(), WString("KORIMAIL"));
    // The binding compiles because WFilePath derives from or converts to WString; the text is the
    // whole path.
    const WString& text = copy;
    EXPECT_EQ(text, WString("C:\\kori\\KORIMAIL.ini"));
    // A default path gives null parts, not empty ones.
    EXPECT_TRUE(WFilePath().GetExtension().IsNull());
    EXPECT_EQ(WFilePath(WString("a.txt")).GetExtension(), WString(".txt"));
}

}  // namespace
