// The header list files: defaults, the start-up and editor checks, reading and rewriting.
#include "headers/headerlistfiles.h"

#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace {

// Six header names, each followed by CR LF: 5 + 7 + 10 + 17 + 5 + 6 bytes make the 50 that the
// size check below expects.
const std::string kSelectDefaults = "TO:\r\nFROM:\r\nSUBJECT:\r\nRECOMMENDED-TO:\r\nCC:\r\nBCC:\r\n";
const std::string kNoselectDefaults =
    "DATE:\r\nREPLY-TO:\r\nRECOMMENDED-FROM:\r\nRECOMMENDED-SUBJECT:\r\nERRORS-TO:\r\n"
    "IN-REPLY-TO:\r\nREFERENCES:\r\nCONTENT-TYPE:\r\nCONTENT-TRANSFER-ENCODING:\r\nSENDER:\r\n";

class HeaderListFilesTest : public ::testing::Test {
protected:
    // Each call builds a new HeaderListFiles over the temporary folder, so no state carries from
    // one call to the next; only the files on disk do.
    HeaderListFiles Files() const { return HeaderListFiles(folder.Program("")); }
    TempFolder folder;
};

TEST_F(HeaderListFilesTest, DefaultsAreExactBytes)
{
    EXPECT_EQ(kSelectDefaults.size(), 50u);
    EXPECT_EQ(kNoselectDefaults.size(), 150u);
    // The old select list is longer than the defaults, so the exact-bytes check also shows that
    // the file is truncated rather than overwritten in place.
    folder.Write("select.rdf", "old entry that is longer than the defaults ......................\r\n");
    Files().WriteDefaultSelectList();
    Files().WriteDefaultNoselectList();
    EXPECT_EQ(folder.Read("select.rdf"), kSelectDefaults);
    EXPECT_EQ(folder.Read("noselect.rdf"), kNoselectDefaults);
}

// The four file states: what the start-up check and the editor's opening make of them.
TEST_F(HeaderListFilesTest, FileStates)
{
    // One row per presence state of the two files. For example, with select absent and noselect
    // present, the start-up check writes the select defaults and removes noselect, while the
    // editor's opening does not read noselect and keeps it.
    const struct {
        bool select;
        bool noselect;
        // after the start-up check: file contents, "-" for absent
        const char* selectAfterStart;
        const char* noselectAfterStart;
        // at editor opening (from the same state): is noselect read, and contents after
        bool editorReadsNoselect;
        const char* selectAfterEditor;
        const char* noselectAfterEditor;
    } cases[] = {
        {true, true, "mine", "aside", true, "mine", "aside"},
        {true, false, "mine", "-", true, "mine", "-"},
        {false, true, "defaults", "-", false, "defaults", "aside"},
        {false, false, "defaults", "defaults", true, "defaults", "defaults"},
    };
    // Maps the known contents to short labels; any other bytes come back as they are, so a failure
    // shows what the file really holds.
    auto contents = [&](const char* name, const std::string& defaults) -> std::string {
        if (!folder.Exists(name)) {
            return "-";
        }
        const std::string bytes = folder.Read(name);
        return bytes == defaults ? "defaults" : bytes == "MINE:\r\n" ? "mine" : bytes == "ASIDE:\r\n" ? "aside" : bytes;
    };
    // Both files are removed first, so a state never inherits a file from the previous case.
    auto setUp = [&](bool select, bool noselect) {
        for (const char* name : {"select.rdf", "noselect.rdf"}) {
            std::filesystem::remove(folder.Host(name));
        }
        if (select) {
            folder.Write("select.rdf", "MINE:\r\n");
        }
        if (noselect) {
            folder.Write("noselect.rdf", "ASIDE:\r\n");
        }
    };
    for (const auto& c : cases) {
        const std::string state = std::string("select ") + (c.select ? "present" : "absent") + ", noselect " +
                                  (c.noselect ? "present" : "absent");
        setUp(c.select, c.noselect);
        Files().PrepareHeaderFiles();
        EXPECT_EQ(contents("select.rdf", kSelectDefaults), c.selectAfterStart) << state;
        EXPECT_EQ(contents("noselect.rdf", kNoselectDefaults), c.noselectAfterStart) << state;

        // The start-up check has changed the files, so the same state is built again before the
        // editor path is checked from it.
        setUp(c.select, c.noselect);
        EXPECT_EQ(Files().PrepareNoselectListForEditor(), c.editorReadsNoselect) << state;
        Files().PrepareSelectListForEditor();
        EXPECT_EQ(contents("select.rdf", kSelectDefaults), c.selectAfterEditor) << state;
        EXPECT_EQ(contents("noselect.rdf", kNoselectDefaults), c.noselectAfterEditor) << state;
    }
}

TEST_F(HeaderListFilesTest, ZeroByteSelectListIsKeptAndReadsEmpty)
{
    folder.Write("select.rdf", "");
    Files().PrepareHeaderFiles();
    EXPECT_EQ(folder.Read("select.rdf"), "");
    // A zero-byte list is not replaced by the defaults and yields no entries.
    EXPECT_TRUE(HeaderListFiles::ReadEntries(Files().SelectPath()).empty());
}

TEST_F(HeaderListFilesTest, EntriesRoundTrip)
{
    // A duplicate, an empty entry, a Japanese name and a 253-byte entry must all come back in
    // order.
    const std::vector<WString> entries = {
        "SUBJECT:", "", "SUBJECT:", WString(u8"件名:"), WString::FromBytes(std::string(253, 'X')),
    };
    ASSERT_TRUE(HeaderListFiles::WriteEntries(Files().SelectPath(), entries));
    EXPECT_EQ(HeaderListFiles::ReadEntries(Files().SelectPath()), entries);
    // The 22 bytes are "SUBJECT:" with CR LF (10), a bare CR LF for the empty entry (2) and
    // "SUBJECT:" with CR LF again (10).
    EXPECT_EQ(folder.Read("select.rdf").substr(0, 22), "SUBJECT:\r\n\r\nSUBJECT:\r\n");

    // An empty list is an absent file.
    ASSERT_TRUE(HeaderListFiles::WriteEntries(Files().SelectPath(), {}));
    EXPECT_FALSE(folder.Exists("select.rdf"));
    // Writing an empty list still succeeds when the file is already absent.
    EXPECT_TRUE(HeaderListFiles::WriteEntries(Files().SelectPath(), {}));
}

TEST_F(HeaderListFilesTest, AppendCreatesAndAppends)
{
    ASSERT_TRUE(HeaderListFiles::AppendHeaderLine(Files().NoselectPath(), "DATE:"));
    ASSERT_TRUE(HeaderListFiles::AppendHeaderLine(Files().NoselectPath(), WString(u8"宛先:")));
    // The Japanese name is written as its code page 932 bytes, after the first line.
    EXPECT_EQ(folder.Read("noselect.rdf"), "DATE:\r\n\x88\xB6\x90\xE6:\r\n");
    // Appending into a directory that does not exist creates nothing and reports failure.
    EXPECT_FALSE(HeaderListFiles::AppendHeaderLine(folder.Program("missing/x.rdf"), "A:"));
}

}  // namespace
