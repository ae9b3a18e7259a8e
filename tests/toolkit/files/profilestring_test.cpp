// Settings files: reading values with defaults, writing them back byte-faithfully.
#include "toolkit/files/profilestring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "support/tempfolder.h"

namespace {

// Comments, odd spacing, quotes, LF-only lines, code page 932 and a key before any section.
const std::string kSample =
    "; written by hand\r\n"
    "top=before any section\r\n"
    "[Global]\r\n"
    "KorimailiniPlace=C:\\kori\\KORIMAIL.ini\r\n"
    "  Spaced  =   padded value   \r\n"
    "quoted=\"  kept blanks  \"\r\n"
    "single='x'\r\n"
    "mismatched=\"x'\r\n"
    "empty=\r\n"
    "dup=first\r\n"
    "dup=second\r\n"
    "\x83\x41=katakana a\r\n"  // ア: the trail byte is 'A'
    "\r\n"
    "[ Global Parameters ]\n"
    "FolderDefFile=\x95\x5C\x8E\xA6\\folders.def\n"  // 表示\folders.def
    "[Other]\r\n"
    "KorimailiniPlace=other";

// Section and key names match without regard to case, and a value loses its surrounding blanks and
// one pair of matching quotes, while mismatched quotes stay. Only the first of two equal keys is
// read. A key above every section is found neither with an empty section name nor under the first
// section.
TEST(ProfileStringTest, ReadsValuesAndDefaults)
{
    TempFolder folder;
    folder.Write("sample.ini", kSample);
    // The file is named by its program path, the form every profile call below takes.
    const WString file = folder.Program("sample.ini");
    struct Case {
        const char* section;
        const char* key;
        const char* defaultValue;
        const char* expected;
    } cases[] = {
        {"Global", "KorimailiniPlace", "d", "C:\\kori\\KORIMAIL.ini"},
        {"GLOBAL", "korimailiniplace", "d", "C:\\kori\\KORIMAIL.ini"},
        {"Global", "spaced", "d", "padded value"},
        {"Global", "quoted", "d", "  kept blanks  "},
        {"Global", "single", "d", "x"},
        {"Global", "mismatched", "d", "\"x'"},
        {"Global", "empty", "d", ""},
        {"Global", "dup", "d", "first"},
        {"Global", "\x83\x41", "d", "katakana a"},
        {"Global", "\x83\x61", "d", "d"},  // folding the trail byte would find ア
        {"global parameters", "FolderDefFile", "d", "\x95\x5C\x8E\xA6\\folders.def"},
        {"Other", "KorimailiniPlace", "d", "other"},
        {"Global", "missing", "\\kori\\KORIMAIL.ini", "\\kori\\KORIMAIL.ini"},
        {"Global", "missing", "", ""},
        {"Missing", "KorimailiniPlace", "d", "d"},
        {"", "top", "d", "d"},
        {"Global", "top", "d", "d"},
    };
    // A found value and a default must both come back as non-null strings, so each case checks
    // both the text and IsNull.
    for (const auto& c : cases) {
        const WString value = ReadProfileString(WString(c.section), WString(c.key), WString(c.defaultValue), file);
        EXPECT_STREQ(value.GetText(), c.expected) << c.section << "/" << c.key;
        EXPECT_FALSE(value.IsNull()) << c.section << "/" << c.key;
    }

    // A null default still gives an empty, non-null result.
    const WString none = ReadProfileString("Global", "KorimailiniPlace", WString(), file);
    EXPECT_FALSE(none.IsNull());
    EXPECT_TRUE(none.IsEmpty());
}

// Files written by other programs and by hand, read and written as the platform's own
// profile functions and so the mail client read them.
TEST(ProfileStringTest, FilesFromOtherEditorsReadAndWriteAsTheClientSeesThem)
{
    // Each case reads one key, writes it, compares the whole file with afterWrite and reads the
    // key again, so one row shows how reading and writing agree on the same bytes. Two rows show
    // that only the first copy of a repeated section is used: a key found only in the later copy
    // reads as the default, and the write goes to the first copy.
    const struct {
        const char* name;
        std::string content;
        const char* section;
        const char* key;
        const char* read;          // what ReadProfileString gives ("d" is the default)
        const char* written;       // value written to the same key
        std::string afterWrite;    // the whole file then
    } cases[] = {
        {"CR only", "[s]\ra=1\rb=2\r", "s", "b", "2", "9", "[s]\ra=1\rb=9\r"},
        {"a lone CR", "[s]\r\na=1\rb=2\r\n", "s", "b", "2", "9", "[s]\r\na=1\rb=9\r\n"},
        {"CR only, key added", "[s]\ra=1\r[t]\rx=0\r", "s", "c", "d", "3", "[s]\ra=1\rc=3\r\n[t]\rx=0\r"},
        {"a section twice", "[s]\r\na=1\r\n[t]\r\n[S]\r\nb=2\r\n", "s", "b", "d", "9",
         "[s]\r\na=1\r\nb=9\r\n[t]\r\n[S]\r\nb=2\r\n"},
        {"a key in both copies", "[s]\r\na=1\r\n[s]\r\na=2\r\n", "s", "a", "1", "9", "[s]\r\na=9\r\n[s]\r\na=2\r\n"},
        {"VT, FF, Ctrl-Z", "[s]\r\n\va\f=\x1A v \x1A\r\n\x1A", "s", "a", "v", "w", "[s]\r\n\va\f=\x1A w \x1A\r\n\x1A"},
        {"UTF-8 with its mark", "\xEF\xBB\xBF[s]\r\na=\xE8\xA1\xA8\xC3\xA9\r\n", "s", "a", "\x95\x5C?",
         "\x8E\xA6", "\xEF\xBB\xBF[s]\r\na=\xE7\xA4\xBA\r\n"},
        {"UTF-8, key added", "\xEF\xBB\xBF[s]\r\n", "s", "b", "d", "\x95\x5C", "\xEF\xBB\xBF[s]\r\nb=\xE8\xA1\xA8\r\n"},
        // ノート: the last UTF-8 byte of ト is a code page 932 lead byte, but not in this file.
        {"UTF-8, ']' and a letter after ト", "\xEF\xBB\xBF[\xE3\x83\x8E\xE3\x83\xBC\xE3\x83\x88]\r\n\xE3\x83\x88" "A=1\r\n",
         "\x83\x6D\x81\x5B\x83\x67", "\x83\x67" "a", "1", "2",
         "\xEF\xBB\xBF[\xE3\x83\x8E\xE3\x83\xBC\xE3\x83\x88]\r\n\xE3\x83\x88" "A=2\r\n"},
    };
    // Every case writes x.ini again, so no case sees what the one before it wrote.
    TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder.Write("x.ini", c.content);
        const WString file = folder.Program("x.ini");
        // In the UTF-8 rows the value comes back in code page 932, and é, which that code page
        // cannot hold, comes back as '?'. The write then goes back as UTF-8 after the kept mark.
        EXPECT_EQ(ReadProfileString(c.section, c.key, "d", file).Bytes(), std::string(c.read));
        ASSERT_TRUE(WriteProfileString(c.section, c.key, c.written, file));
        EXPECT_EQ(folder.Read("x.ini"), c.afterWrite);
        EXPECT_EQ(ReadProfileString(c.section, c.key, "d", file).Bytes(), std::string(c.written));
    }
    // Defaults come back as given: not trimmed, not unquoted.
    folder.Write("x.ini", "");
    // The empty file has no section, so the default is returned, and it keeps its blanks and
    // quotes.
    EXPECT_EQ(ReadProfileString("s", "a", " \"d\" ", folder.Program("x.ini")).Bytes(), " \"d\" ");
}

// A missing file and a folder both give the default instead of an error. A zero byte ends the
// value on its line, as "1\0tail" reads "1", but it does not end the file.
TEST(ProfileStringTest, UnreadableFilesGiveTheDefault)
{
    TempFolder folder;
    ASSERT_TRUE(std::filesystem::create_directory(folder.Host("dir.ini")));
    // The text is 24 bytes, and the count of 25 also takes the literal's closing zero, so the file
    // ends in a zero byte after b=2.
    folder.Write("zeros.ini", std::string("[s]\r\na=1\0tail\r\n\0\0\r\nb=2\r\n", 25));
    const auto read = [&](const char* file, const char* key) {
        return std::string(ReadProfileString("s", key, "default", folder.Program(file)).GetText());
    };
    EXPECT_EQ(read("missing.ini", "a"), "default");
    EXPECT_EQ(read("dir.ini", "a"), "default");
    EXPECT_EQ(read("zeros.ini", "a"), "1");
    EXPECT_EQ(read("zeros.ini", "b"), "2");
    // The path of a folder cannot be written as a settings file.
    EXPECT_FALSE(WriteProfileString("s", "a", "x", folder.Program("dir.ini")));
}

// The cut is applied to the value after its quotes are removed: the 9000 bytes between the quotes
// become their first 8191 bytes, with no quote left at the front. A default that is too long is
// cut to the same length.
TEST(ProfileStringTest, LongValuesAreCutTo8191Bytes)
{
    TempFolder folder;
    const std::string value(9000, 'v');
    folder.Write("long.ini", "[s]\r\nk=\"" + value + "\"\r\n");
    const WString read = ReadProfileString("s", "k", "", folder.Program("long.ini"));
    EXPECT_EQ(read.Bytes(), value.substr(0, 8191));
    const WString fallback = ReadProfileString("s", "missing", WString::FromBytes(value), folder.Program("long.ini"));
    EXPECT_EQ(fallback.GetByteLength(), 8191);
}

// Update works on file content held in a string and returns the new content, so these cases touch
// no file. A key that is added goes after the section's last non-blank line. A last line with no
// line end first gets CRLF. Every line that is added ends in CRLF, even in a file whose own lines
// end in LF.
TEST(ProfileStringTest, UpdateChangesOnlyTheValue)
{
    struct Case {
        const char* name;
        std::string content;
        const char* section;
        const char* key;
        std::string expected;
    } cases[] = {
        {"template filled, its line ended", "[Global]\r\nKorimailiniPlace=", "Global", "KorimailiniPlace",
         "[Global]\r\nKorimailiniPlace=v\r\n"},
        {"spacing around the value kept", "[s]\r\n  k  =  old  \r\nz=1\r\n", "s", "k", "[s]\r\n  k  =  v  \r\nz=1\r\n"},
        {"first matching line only", "[s]\r\nk=1\r\nk=2\r\n", "s", "k", "[s]\r\nk=v\r\nk=2\r\n"},
        {"names match without case", "[S]\r\nK=1\r\n", "s", "k", "[S]\r\nK=v\r\n"},
        {"LF line ends kept", "[s]\nk=old\nz=1\n", "s", "k", "[s]\nk=v\nz=1\n"},
        {"a repeated section is never read: the first copy gets the key", "[s]\r\nx=1\r\n[t]\r\n[s]\r\nk=old\r\n", "s", "k",
         "[s]\r\nx=1\r\nk=v\r\n[t]\r\n[s]\r\nk=old\r\n"},
        {"] as a trail byte in the section", "[\x83\x5D]\r\nk=1\r\n", "\x83\x5D", "k", "[\x83\x5D]\r\nk=v\r\n"},
        {"key added after the section's last line", "[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n", "a", "k",
         "[a]\r\nx=1\r\nk=v\r\n\r\n[b]\r\ny=2\r\n"},
        {"key added to the last section without line end", "[a]\r\nx=1", "a", "k", "[a]\r\nx=1\r\nk=v\r\n"},
        {"key added below a bare header", "[a]", "a", "k", "[a]\r\nk=v\r\n"},
        {"section added after a last line without line end", "[a]\r\nx=1", "b", "k", "[a]\r\nx=1\r\n[b]\r\nk=v\r\n"},
        {"section added to an empty file", "", "b", "k", "[b]\r\nk=v\r\n"},
        {"key before any section is not the section's", "k=1\r\n", "s", "k", "k=1\r\n[s]\r\nk=v\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProfileString::Update(c.content, c.section, c.key, "v"), c.expected) << c.name;
    }
}

// The template is 27 bytes: "[Global]\r\n" is 10 and "KorimailiniPlace=" is 17. The write puts the
// value after the '=' and ends the line.
TEST(ProfileStringTest, WriteFillsTheLocatorTemplateInPlace)
{
    TempFolder folder;
    folder.Write("mokxxx.ini", "[Global]\r\nKorimailiniPlace=");
    ASSERT_EQ(folder.Read("mokxxx.ini").size(), 27u);
    const WString file = folder.Program("mokxxx.ini");

    EXPECT_TRUE(WriteProfileString("Global", "KorimailiniPlace", "C:\\kori\\KORIMAIL.ini", file, true));
    EXPECT_EQ(folder.Read("mokxxx.ini"), "[Global]\r\nKorimailiniPlace=C:\\kori\\KORIMAIL.ini\r\n");
    // The written value is read back in place of the default given here.
    EXPECT_STREQ(ReadProfileString("Global", "KorimailiniPlace", "\\kori\\KORIMAIL.ini", file).GetText(),
                 "C:\\kori\\KORIMAIL.ini");
}

// A missing file is created with the section header and the key, each line ended by CRLF.
TEST(ProfileStringTest, WriteCreatesAMissingFile)
{
    TempFolder folder;
    EXPECT_TRUE(WriteProfileString("Global", "KorimailiniPlace", "\x95\x5C\\x.ini", folder.Program("new.ini")));
    EXPECT_EQ(folder.Read("new.ini"), "[Global]\r\nKorimailiniPlace=\x95\x5C\\x.ini\r\n");
    // In a program path the backslash is a separator, so this names new.ini inside a folder that
    // does not exist, and the write fails.
    EXPECT_FALSE(WriteProfileString("s", "k", "v", folder.Program("no folder\\new.ini")));
}

// Only the bytes of the old value change. The LF-only lines, the comments, the padding and the
// second Global key stay as they were.
TEST(ProfileStringTest, WriteLeavesEveryOtherByte)
{
    TempFolder folder;
    folder.Write("sample.ini", kSample);
    const WString file = folder.Program("sample.ini");

    EXPECT_TRUE(WriteProfileString("global parameters", "folderdeffile", "D:\\mail\\folders.def", file));
    std::string expected = kSample;
    const std::string oldValue = "\x95\x5C\x8E\xA6\\folders.def";
    expected.replace(expected.find(oldValue), oldValue.size(), "D:\\mail\\folders.def");
    EXPECT_EQ(folder.Read("sample.ini"), expected);

    EXPECT_TRUE(WriteProfileString("Other", "CompsDefFile", "send.def", file));
    // The file's last line, "KorimailiniPlace=other", has no line end, so CRLF goes before the new
    // key, and the new key line ends in CRLF too.
    expected += "\r\nCompsDefFile=send.def\r\n";
    EXPECT_EQ(folder.Read("sample.ini"), expected);
}

// A null value, a null section, a value with a line break, a key holding '=' and a section holding
// ']' are each refused before anything is written, so the file stays byte for byte.
TEST(ProfileStringTest, WriteRefusesWhatWouldBreakTheFile)
{
    TempFolder folder;
    folder.Write("f.ini", "[s]\r\nk=1\r\n");
    const WString file = folder.Program("f.ini");
    EXPECT_FALSE(WriteProfileString("s", "k", WString(), file));
    EXPECT_FALSE(WriteProfileString(WString(), "k", "v", file));
    EXPECT_FALSE(WriteProfileString("s", "k", "two\r\nlines", file));
    EXPECT_FALSE(WriteProfileString("s", "k=x", "v", file));
    EXPECT_FALSE(WriteProfileString("s]", "k", "v", file));
    EXPECT_EQ(folder.Read("f.ini"), "[s]\r\nk=1\r\n");
}

#ifdef _WIN32
// Not written to here: on Windows it is the system's own file.
TEST(ProfileStringTest, WinIniIsTheWindowsFoldersFile)
{
    const char* windows = std::getenv("WINDIR");
    ASSERT_NE(windows, nullptr);
    // WINDIR may hold backslashes, and the expected path uses '/' throughout.
    std::string expected = std::string(windows) + "/win.ini";
    std::replace(expected.begin(), expected.end(), '\\', '/');
    EXPECT_EQ(ProfileString::SystemSettingsFile(), expected);
    // Only a key that was never written is read here, so the test relies on no value being in the
    // system's file.
    EXPECT_STREQ(ReadProfileString("Mok", "never written", "d", "WIN.INI").GetText(), "d");
}
#else
// XDG_CONFIG_HOME is pointed into the temporary folder so that the file meant by "WIN.INI" lies
// there, and the variable is restored at the end.
TEST(ProfileStringTest, WinIniIsTheUsersOwnSettingsFile)
{
    TempFolder folder;
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    const std::string previous = saved ? saved : "";
    ::setenv("XDG_CONFIG_HOME", folder.Host("config").c_str(), 1);

    EXPECT_EQ(ProfileString::SystemSettingsFile(), folder.Host("config/mok/WIN.INI"));
    EXPECT_TRUE(WriteProfileString("Mok", "probe", "1", "WIN.INI"));
    EXPECT_EQ(folder.Read("config/mok/WIN.INI"), "[Mok]\r\nprobe=1\r\n");
    EXPECT_STREQ(ReadProfileString("Mok", "probe", "d", "WIN.INI").GetText(), "1");
    // Only the exact name means the system file.
    EXPECT_STREQ(ReadProfileString("Mok", "probe", "d", "win.ini").GetText(), "d");

    // A variable that was not set before is unset again rather than left empty.
    if (saved) {
        ::setenv("XDG_CONFIG_HOME", previous.c_str(), 1);
    } else {
        ::unsetenv("XDG_CONFIG_HOME");
    }
}
#endif

}  // namespace
