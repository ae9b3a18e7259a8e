// The list of rules over real definition files: rows, notes, filter, and edits byte for byte.
#include "rules/rulelist.h"

#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <tuple>

namespace {

// An INI file with no keys: the four definition files have their default names beside it.
class RuleListTest : public ::testing::Test {
protected:
    void SetUp() override { folder.Write("KORIMAIL.ini", "[Global Parameters]\r\n"); }

    void Load(const std::vector<WString>* mail = nullptr) { list.Load(folder.Program("KORIMAIL.ini"), mail); }

    // A rule line for target 1 to a file in the folder.
    std::string Rule(const char* header, const char* pattern, const char* file, int target = 1) const
    {
        return std::string("/^") + header + ".*" + pattern + (target == 1 ? "/ " : "/  ") +
               std::string(folder.Program(file).Bytes());
    }

    // Asked from the last row up: what a row tells must not depend on the rows asked before.
    std::vector<std::string> Notes() const
    {
        std::vector<std::string> notes(list.RowCount());
        for (std::size_t i = notes.size(); i-- > 0;) {
            notes[i] = list.Row(static_cast<int>(i)).notes.Bytes();
        }
        return notes;
    }

    static std::string Cp932(const char8_t* text) { return std::string(WString(text).Bytes()); }

    TempFolder folder;
    RuleEditHistory history;
    RuleList list{history};
};

TEST_F(RuleListTest, RowsInTargetOrderWithWholeFileRows)
{
    folder.Write("folders.def", Rule("FROM:", "boss", "a.fld") + "\r\n# note");
    folder.Write("reply.def", "");
    folder.Write("Forward.def", Rule("TO:", "x\\.y", "a.cmp", 4) + "\n");
    Load();
    const std::vector<RuleRow>& rows = list.AllRows();
    ASSERT_EQ(rows.size(), 4U);  // two lines, send.def missing, reply.def empty, one line
    EXPECT_EQ(rows[0].line, 1);
    EXPECT_TRUE(rows[0].ownForm);
    EXPECT_EQ(rows[0].kind.Bytes(), Cp932(u8"振り分け先"));
    EXPECT_EQ(rows[0].text.Bytes(), "boss");
    EXPECT_EQ(rows[1].line, 2);
    EXPECT_FALSE(rows[1].ownForm);
    EXPECT_EQ(rows[1].text.Bytes(), "# note");
    EXPECT_EQ(rows[2].target, 2);
    EXPECT_EQ(rows[2].line, 0);
    EXPECT_EQ(rows[2].path, folder.Program("send.def"));
    EXPECT_EQ(rows[2].notes.Bytes(), Cp932(u8"※ファイルがありません"));
    EXPECT_EQ(rows[3].target, 4);
    EXPECT_EQ(rows[3].text.Bytes(), "x.y");
    EXPECT_FALSE(folder.Exists("send.def"));  // nothing is created
}

TEST_F(RuleListTest, NotesOfDuplicatesShadowsFilesAndTheMail)
{
    folder.Write("a.fld", "");
    const std::string lines[] = {
        Rule("FROM:", "boss", "a.fld"),
        Rule("FROM:", "boss", "a.fld"),                 // the same bytes
        Rule("from:", "the boss", "a.fld"),             // holds line 1's text, same header but for case
        Rule("TO:", "boss", "a.fld"),                   // another header
        Rule("", "xy", "missing.fld"),                  // no header: shadows every header
        Rule("SUBJECT:", "axyz", "a.fld"),
        Rule("SUBJECT:", "x\\@y", "a.fld"),             // no verdict, so no shadow
        "; by hand",
        Rule("TO:", "\x83\x5Cxy", "a.fld"),             // ソ then xy: line 5 still holds
    };
    std::string content;
    for (const std::string& line : lines) {
        content += line + "\r\n";
    }
    folder.Write("folders.def", content);
    const std::vector<WString> mail = {"FROM: boss@example.com", "SUBJECT: axyz"};
    Load(&mail);
    const std::vector<std::string> expected = {
        Cp932(u8"※読み込んだメールに一致 ※このメールに使われます"),
        Cp932(u8"※同じ設定が 1 行目にあります ※読み込んだメールに一致"),
        Cp932(u8"※1 行目の設定が先に一致します"),
        "",
        Cp932(u8"※ファイルがありません ※読み込んだメールに一致"),
        Cp932(u8"※5 行目の設定が先に一致します ※読み込んだメールに一致"),
        "",
        Cp932(u8"※手書きの行"),
        Cp932(u8"※5 行目の設定が先に一致します"),
    };
    const std::vector<std::string> notes = Notes();
    ASSERT_GE(notes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(notes[i], expected[i]) << "line " << i + 1;
    }
}

TEST_F(RuleListTest, ShadowNeedsTheTextOnACharacter)
{
    folder.Write("a.fld", "");
    // \ (0x5C) is the trail byte of ソ; as a text it has no verdict, so use [ of ー (0x81 0x5B).
    folder.Write("folders.def", Rule("S:", "\\[", "a.fld") + "\r\n" + Rule("S:", "\x81\x5B", "a.fld") + "\r\n" +
                                    Rule("S:", "a\\[", "a.fld") + "\r\n");
    Load();
    EXPECT_EQ(Notes()[1], "");
    EXPECT_EQ(Notes()[2], Cp932(u8"※1 行目の設定が先に一致します"));
}

#ifndef _WIN32
TEST_F(RuleListTest, DriveNoOneNames)
{
    folder.Write("folders.def", "/^S:.*a/ Q:\\mail\\a.fld\r\n");
    Load();
    EXPECT_EQ(Notes()[0], Cp932(u8"※ドライブ Q: が分かりません"));
}
#endif

TEST_F(RuleListTest, FilterByCharacterIgnoringAsciiCase)
{
    folder.Write("folders.def", "one Boss\r\n\x81\x40two\r\nthree \x83\x41\r\n");
    Load();
    const auto filtered = [&](const char* typed) { return list.Filter(typed); };
    EXPECT_EQ(filtered("bOSS"), std::vector<int>{0});
    EXPECT_EQ(filtered("@"), std::vector<int>{});  // only a trail byte of 　
    EXPECT_EQ(filtered("\x81\x40"), std::vector<int>{1});
    const std::vector<int> letterA = filtered("a");  // the trail byte of ア is no letter
    EXPECT_EQ(std::count(letterA.begin(), letterA.end(), 2), 0);
    EXPECT_EQ(filtered(".def"), (std::vector<int>{3, 4, 5}));  // the paths of the whole-file rows
    EXPECT_EQ(filtered("").size(), list.RowCount());
}

TEST_F(RuleListTest, RemoveSeveralRowsOfTwoFilesAndUndo)
{
    const std::string folders = "a\r\nb\nc\rd";
    const std::string send = std::string("x\0y\r\n", 5) + "\x81\r\n" + std::string(100 * 1024, 'z') + "\r\nlast";
    folder.Write("folders.def", folders);
    folder.Write("send.def", send);
    Load();
    const std::vector<int> rows = {list.RowOf(1, 2), list.RowOf(1, 4), list.RowOf(2, 2), list.RowOf(2, 3)};
    const WString question = list.RemovalQuestion(rows);
    EXPECT_NE(question.Find("2 "), -1);
    EXPECT_EQ(list.Remove(rows), RuleList::EditResult::done);
    EXPECT_EQ(folder.Read("folders.def"), "a\r\nc\r");
    EXPECT_EQ(folder.Read("send.def"), std::string("x\0y\r\nlast", 9));
    EXPECT_EQ(list.AllRows()[0].raw, "a");  // read again

    // Taken back after the list was closed and opened again.
    RuleList reopened(history);
    reopened.Load(folder.Program("KORIMAIL.ini"));
    EXPECT_EQ(reopened.Undo(), RuleList::EditResult::done);
    EXPECT_EQ(folder.Read("folders.def"), folders);
    EXPECT_EQ(folder.Read("send.def"), send);
    EXPECT_EQ(reopened.Undo(), RuleList::EditResult::nothing);
}

TEST_F(RuleListTest, UndoOnlyWhileTheFileIsAsLeft)
{
    folder.Write("folders.def", "a\r\nb\r\n");
    Load();
    ASSERT_EQ(list.Remove({0}), RuleList::EditResult::done);
    folder.Write("folders.def", "b\r\nnew\r\n");
    EXPECT_EQ(list.Undo(), RuleList::EditResult::notAsLeft);
    EXPECT_EQ(folder.Read("folders.def"), "b\r\nnew\r\n");
    EXPECT_TRUE(list.CanUndo());
}

TEST_F(RuleListTest, MoveKeepsEachLineEnd)
{
    folder.Write("folders.def", "a\r\nb\nc");
    Load();
    int moved = -1;
    EXPECT_FALSE(list.CanMove(0, true));
    EXPECT_EQ(list.Move(2, true, moved), RuleList::EditResult::done);
    EXPECT_EQ(folder.Read("folders.def"), "a\r\nc\r\nb\n");
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(list.AllRows()[1].raw, "c");
    EXPECT_EQ(list.Move(1, false, moved), RuleList::EditResult::done);
    EXPECT_EQ(folder.Read("folders.def"), "a\r\nb\nc\r\n");
    EXPECT_EQ(list.Undo(), RuleList::EditResult::done);
    EXPECT_EQ(folder.Read("folders.def"), "a\r\nc\r\nb\n");
}

TEST_F(RuleListTest, ChangedOnDiskIsNeverEditedByPosition)
{
    folder.Write("folders.def", "a\r\nb\r\n");
    Load();
    folder.Write("folders.def", "new\r\na\r\nb\r\n");
    EXPECT_EQ(list.Remove({1}), RuleList::EditResult::changed);
    EXPECT_EQ(folder.Read("folders.def"), "new\r\na\r\nb\r\n");
    EXPECT_EQ(list.AllRows()[0].raw, "new");  // read again
    EXPECT_EQ(RuleList::ChangedMessage().Bytes(), Cp932(u8"定義ファイルが他で変更されたため、読み直しました。"));

    int moved = -1;
    folder.Write("folders.def", "b\r\na\r\n");
    EXPECT_EQ(list.Move(1, true, moved), RuleList::EditResult::changed);
    EXPECT_EQ(folder.Read("folders.def"), "b\r\na\r\n");
    EXPECT_FALSE(list.CanUndo());

    // Gone between the reading and the removal: nothing is created.
    std::filesystem::remove(TempFolder::FsPath(folder.Host("folders.def")));
    EXPECT_EQ(list.Remove({0}), RuleList::EditResult::changed);
    EXPECT_FALSE(folder.Exists("folders.def"));
    EXPECT_EQ(list.AllRows()[0].line, 0);
}

// A row is made when asked, its notes from the lines before it: on a file long enough to be
// made in several steps, the rows asked in any order, and after an edit far down, tell the same.
TEST_F(RuleListTest, RowsOfALongFileTellTheSameInAnyOrder)
{
    folder.Write("a.fld", "");
    std::string content;
    for (int i = 0; i < 1500; ++i) {
        if (i % 13 == 12) {
            content += "; by hand\r\n";  // the same bytes, many times
        } else if (i % 97 == 5) {
            content += Rule("", "x\\.y", "a.fld") + "\r\n";  // escaped, shadows later x.y texts
        } else {
            const char* const headers[] = {"FROM:", "TO:", "SUBJECT:"};
            // Appended piece by piece: mingw's GCC warns falsely on "n" + std::string.
            std::string text = "n";
            if (i % 50 != 0) {
                text += std::to_string(i % 400);
            }
            if (i % 7 == 0) {
                text += "x.y";
            }
            content += Rule(headers[i % 3], text.c_str(), i % 5 == 0 ? "gone.fld" : "a.fld") + "\r\n";
        }
    }
    folder.Write("folders.def", content);
    const std::vector<WString> mail = {"FROM: n1399", "TO: n17"};
    Load(&mail);
    const std::vector<RuleRow> forward = list.AllRows();
    const auto sameRows = [](const RuleRow& a, const RuleRow& b) {
        return std::tie(a.line, a.ownForm, a.raw) == std::tie(b.line, b.ownForm, b.raw) &&
               a.header.Bytes() == b.header.Bytes() && a.text.Bytes() == b.text.Bytes() &&
               a.path.Bytes() == b.path.Bytes() && a.notes.Bytes() == b.notes.Bytes();
    };
    ASSERT_EQ(forward.size(), 1500U + 3U);
    // TO: n199, its file there: line 2 (TO: n1) comes first; the hand-written line stands on 13 first.
    EXPECT_EQ(forward[1399].notes.Bytes(), Cp932(u8"※2 行目の設定が先に一致します"));
    EXPECT_EQ(forward[1299].notes.Bytes(), Cp932(u8"※手書きの行 ※同じ設定が 13 行目にあります"));
    for (const std::vector<int>& order : std::vector<std::vector<int>>{{1499, 0, 700}, {700, 1499, 3}, {1200, 300}}) {
        RuleList other(history);
        other.Load(folder.Program("KORIMAIL.ini"), &mail);
        for (const int row : order) {
            EXPECT_TRUE(sameRows(other.Row(row), forward[static_cast<std::size_t>(row)])) << row;
        }
        EXPECT_EQ(other.Filter("X.Y"), list.Filter("X.Y"));
        std::vector<RuleRow> rows(forward.size());
        for (std::size_t i = rows.size(); i-- > 0;) {
            rows[i] = other.Row(static_cast<int>(i));
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_TRUE(sameRows(rows[i], forward[i])) << i;
        }
    }
    // An edit far down, after rows below it were made, against a fresh load.
    ASSERT_EQ(list.Remove({1000}), RuleList::EditResult::done);
    RuleList fresh(history);
    fresh.Load(folder.Program("KORIMAIL.ini"), &mail);
    ASSERT_EQ(list.RowCount(), fresh.RowCount());
    for (std::size_t i = fresh.RowCount(); i-- > 0;) {
        EXPECT_TRUE(sameRows(list.Row(static_cast<int>(i)), fresh.Row(static_cast<int>(i)))) << i;
    }
}

// After an edit the list updates its rows instead of reading the files again: after every
// kind of edit it must equal a list freshly read, rows, notes and filter alike.
TEST_F(RuleListTest, RowsAfterAnEditEqualAFreshLoad)
{
    folder.Write("a.fld", "");
    const std::string folders = Rule("FROM:", "boss", "a.fld") + "\r\n" +   // 1: shadows 3, duplicated by 2 and 5
                                Rule("FROM:", "boss", "a.fld") + "\r\n" +   // 2
                                Rule("from:", "the boss", "a.fld") + "\n" + // 3
                                Rule("", "x\\.y", "gone.fld") + "\r\n" +    // 4: escaped, shadows 6
                                Rule("FROM:", "boss", "a.fld") + "\r" +     // 5: a lone CR ends it
                                "mid\n" +                                   // 6
                                "\n" +                                      // 7: empty, LF
                                Rule("TO:", "ax.yz", "a.fld") + "\r\n" +    // 8
                                "; by hand";                                // 9: no line end
    const std::string send = "one\r\ntwo\r\n" + Rule("SUBJECT:", "x", "a.fld", 2);
    const std::vector<WString> mail = {"FROM: the boss", "TO: ax.yz"};
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> removed;  // target, line
        int moved = 0;                             // a line of folders.def moved
        bool up = false;
    };
    const Case cases[] = {
        {"the first of duplicates", {{1, 1}}},
        {"a later duplicate", {{1, 2}}},
        {"the shadowing rule and a line of another file", {{1, 4}, {2, 1}}},
        {"the line between a lone CR and an empty LF line", {{1, 6}}},
        {"the empty line, and the last line", {{1, 7}, {1, 9}}},
        {"every line of a file", {{2, 1}, {2, 2}, {2, 3}}},
        {"the first line down", {}, 1, false},
        {"a shadowed rule up past a duplicate", {}, 3, true},
        {"the empty LF line up next to the lone CR", {}, 7, true},
        {"the last line without an end up", {}, 9, true},
    };
    const std::string needles[] = {"boss", "X.Y", "fld", "two", "def"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        history.Clear();
        folder.Write("folders.def", folders);
        folder.Write("send.def", send);
        Load(&mail);
        EXPECT_FALSE(list.Filter("x.y").empty());  // what the filter keeps must follow the edit
        if (c.moved != 0) {
            int movedTo = -1;
            ASSERT_EQ(list.Move(list.RowOf(1, c.moved), c.up, movedTo), RuleList::EditResult::done);
            EXPECT_EQ(movedTo, list.RowOf(1, c.up ? c.moved - 1 : c.moved + 1));
        } else {
            std::vector<int> rows;
            for (const auto& [target, line] : c.removed) {
                rows.push_back(list.RowOf(target, line));
            }
            ASSERT_EQ(list.Remove(rows), RuleList::EditResult::done);
        }
        RuleList fresh(history);
        fresh.Load(folder.Program("KORIMAIL.ini"), &mail);
        ASSERT_EQ(list.RowCount(), fresh.RowCount());
        for (std::size_t i = 0; i < fresh.RowCount(); ++i) {
            const RuleRow a = list.Row(static_cast<int>(i));
            const RuleRow b = fresh.Row(static_cast<int>(i));
            EXPECT_EQ(std::tie(a.target, a.line, a.ownForm, a.raw), std::tie(b.target, b.line, b.ownForm, b.raw)) << i;
            EXPECT_EQ(a.kind.Bytes(), b.kind.Bytes()) << i;
            EXPECT_EQ(a.header.Bytes(), b.header.Bytes()) << i;
            EXPECT_EQ(a.text.Bytes(), b.text.Bytes()) << i;
            EXPECT_EQ(a.path.Bytes(), b.path.Bytes()) << i;
            EXPECT_EQ(a.notes.Bytes(), b.notes.Bytes()) << i;
        }
        for (const std::string& needle : needles) {
            EXPECT_EQ(list.Filter(needle.c_str()), fresh.Filter(needle.c_str())) << needle;
        }
        for (int line = 1; line <= 10; ++line) {
            EXPECT_EQ(list.CanMove(list.RowOf(1, line), true), fresh.CanMove(fresh.RowOf(1, line), true)) << line;
        }
        // The next edit works on the bytes the list now holds.
        ASSERT_EQ(list.Remove({list.RowOf(1, 1)}), RuleList::EditResult::done);
        EXPECT_EQ(list.Undo(), RuleList::EditResult::done);
    }
}

#ifndef _WIN32
TEST_F(RuleListTest, LinkToTheFileStaysALink)
{
    folder.MakeFolder("real");
    folder.Write("real/folders.def", "a\r\nb\r\n");
    std::filesystem::create_symlink(folder.Host("real/folders.def"), folder.Host("folders.def"));
    Load();
    ASSERT_EQ(list.Remove({0}), RuleList::EditResult::done);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.Host("folders.def")));
    EXPECT_EQ(folder.Read("real/folders.def"), "b\r\n");
}

TEST_F(RuleListTest, UnreadableFileIsOneRowAndAMessage)
{
    folder.Write("folders.def", "a\r\n");
    std::filesystem::permissions(folder.Host("folders.def"), std::filesystem::perms::none);
    if (std::FILE* probe = std::fopen(folder.Host("folders.def").c_str(), "rb")) {
        std::fclose(probe);
        GTEST_SKIP() << "a user who reads every file";
    }
    Load();
    EXPECT_EQ(list.AllRows()[0].notes.Bytes(), Cp932(u8"※読み込めません"));
    ASSERT_EQ(list.ReadFailures().size(), 1U);
    EXPECT_NE(list.ReadFailures()[0].Find(folder.Program("folders.def").GetText()), -1);
}
#endif

}  // namespace
