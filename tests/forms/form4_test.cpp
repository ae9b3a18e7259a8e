// The list of rules ("一覧") as a user drives it: the rows of the four files, the filter,
// removing several rows, moving one, taking a change back after reopening, the refusal when
// a file changed on disk, a rule sent to the main form, and the loaded mail's notes.
#include "forms/formtest.h"
#include "rules/ruleedithistory.h"
#include "rules/rulelist.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using ::testing::ElementsAre;
using formtest::Cp932Of;
using guitest::Handle;
using guitest::Utf8;

// Fixture for the rule list, which is reached only through the main form's button; each test here
// calls Open() from the main form's fixture before WithList.
class RuleListFormTest : public MainFormTest {
protected:
    void SetUp() override
    {
        // The base setup runs first, before the edit history is cleared and box.fld is written.
        MainFormTest::SetUp();
        // What an earlier test changed is no change of this one's.
        RuleEditHistory::Program().Clear();
        // Rules pointing at box.fld therefore get no missing-file note: in
        // ShowsTheFourFilesInTargetOrder the first row's note is empty, while re.cmp, which is
        // never written there, is noted as missing.
        folder.Write("kori/box.fld", "");
    }

    // A rule line as the main form writes it, without its line end.
    std::string Rule(const std::string& header, const std::string& pattern, const char* file, int target = 1) const
    {
        // Target 1 puts one space after the closing slash and any other target puts two. For
        // example, Rule("FROM:", "boss", "box.fld") gives "/^FROM:.*boss/ " followed by
        // Kori("box.fld"). Patterns are passed already escaped, so "x\\.y" is shown in the list as
        // "x.y".
        return "/^" + header + ".*" + pattern + (target == 1 ? "/ " : "/  ") + Kori(file);
    }

    // Opens the list from the main form and runs act while it is up; act closes it.
    void WithList(const std::function<void(Handle list)>& act)
    {
        // Without this flag, a list that never opened would go unnoticed, because the callback
        // would simply never run.
        bool shown = false;
        const auto seen = guitest::ActOnNextDialog([&](Handle list) {
            shown = true;
            act(list);
        });
        // Press returns only after act has closed the modal list, so the caption captured in seen
        // is checked afterwards.
        Press(form1::kRuleList);
        EXPECT_TRUE(shown);
        EXPECT_EQ(seen->caption, Utf8(u8"設定の一覧"));
    }

    static Handle In(Handle list, const char* name) { return guitest::FindControl(list, name); }
    // Returns one column from every row the view currently shows, top to bottom; rows hidden by
    // the filter are not included.
    static std::vector<std::string> Column(Handle list, int column)
    {
        std::vector<std::string> cells;
        const Handle view = In(list, form4::kList);
        for (int row = 0; row < guitest::RowCount(view); ++row) {
            cells.push_back(guitest::CellText(view, row, column));
        }
        return cells;
    }
    static void Select(Handle list, const std::vector<int>& rows) { guitest::SelectRows(In(list, form4::kList), rows); }
    static void Click(Handle list, const char* name) { guitest::PressButton(In(list, name)); }
    static bool On(Handle list, const char* name) { return guitest::IsEnabled(In(list, name)); }
};

TEST_F(RuleListFormTest, ShowsTheFourFilesInTargetOrder)
{
    folder.Write("kori/folders.def", Rule("FROM:", "boss", "box.fld") + "\r\n; by hand\r\n");
    folder.Write("kori/reply.def", Rule("SUBJECT:", "x\\.y", "re.cmp", 3) + "\n");
    Open();
    WithList([&](Handle list) {
        EXPECT_THAT(guitest::ColumnTitles(In(list, form4::kList)),
                    ElementsAre(Utf8(u8"種類"), Utf8(u8"行"), Utf8(u8"ヘッダ"), Utf8(u8"含まれる文字"),
                                Utf8(u8"使用するファイル"), Utf8(u8"注意")));
        EXPECT_THAT(Column(list, form4::kKind),
                    ElementsAre(Utf8(u8"振り分け先"), Utf8(u8"振り分け先"), Utf8(u8"送信テンプレート"),
                                Utf8(u8"返信テンプレート"), Utf8(u8"転送テンプレート")));
        // Line numbers count within each file, and a missing file's row has no line number.
        EXPECT_THAT(Column(list, form4::kLine), ElementsAre("1", "2", "", "1", ""));
        EXPECT_THAT(Column(list, form4::kHeader), ElementsAre("FROM:", "", "", "SUBJECT:", ""));
        const std::vector<std::string> texts = Column(list, form4::kText);
        EXPECT_EQ(texts[0], "boss");
        EXPECT_EQ(texts[1], "; by hand");
        EXPECT_EQ(texts[3], "x.y");
        const std::vector<std::string> paths = Column(list, form4::kPath);
        EXPECT_EQ(paths[0], Kori("box.fld"));
        EXPECT_EQ(paths[3], Kori("re.cmp"));
        const std::string missing = Utf8(u8"※ファイルがありません");
        EXPECT_THAT(Column(list, form4::kNotes), ElementsAre("", Utf8(u8"※手書きの行"), missing, missing, missing));
        // Nothing selected: nothing to act on.
        for (const char* button : {form4::kRemove, form4::kUp, form4::kDown, form4::kToForm}) {
            EXPECT_FALSE(On(list, button)) << button;
        }
        EXPECT_FALSE(On(list, form4::kUndo));
        guitest::PressKey(In(list, form4::kList), guitest::Key::Escape);
    });
    // The list only reads: a file that is shown as missing is not created.
    EXPECT_FALSE(folder.Exists("kori/send.def")) << "nothing is created";
}

TEST_F(RuleListFormTest, ClosesWithEscapeTheCloseButtonAndTheCloseBox)
{
    Open();
    // Each way of closing reopens the list first, so all three are tried against the same main
    // form.
    const std::function<void(Handle)> ways[] = {
        [](Handle list) { guitest::PressKey(In(list, form4::kFilter), guitest::Key::Escape); },
        [](Handle list) { Click(list, form4::kClose); },
        [](Handle list) { guitest::Close(list); },
    };
    for (const auto& close : ways) {
        WithList(close);
        // The list is modal, so a main form that stayed disabled would show the list had not
        // really ended.
        EXPECT_TRUE(guitest::IsEnabled(guitest::WindowOf(*form))) << "the main form takes input again";
    }
}

TEST_F(RuleListFormTest, AltLOpensItOverTheMainForm)
{
    Open();
    const Handle window = guitest::WindowOf(*form);
    // Activation makes the Alt key reach the main form rather than another window.
    ASSERT_TRUE(guitest::Activate(window));
    bool shown = false;
    // The callback runs while the list is up, so the main form is checked as disabled at that
    // moment.
    guitest::ActOnNextDialog([&](Handle list) {
        shown = true;
        EXPECT_FALSE(guitest::IsEnabled(window)) << "modal over the main form";
        Click(list, form4::kClose);
    });
    guitest::PressAltKey(window, 'L');
    // The key press may open the list after PressAltKey returns, so the test polls for it with a
    // time limit.
    EXPECT_TRUE(guitest::WaitFor([&] { return shown; }, 2000));
}

// The filter compares characters, not bytes. A byte-wise search for "[" would also match row 2,
// whose ー carries that byte.
TEST_F(RuleListFormTest, TheFilterKeepsRowsHoldingTheTextByCharacter)
{
    // ー is 0x81 0x5B: its trail byte is '[', which no row holds as a character.
    folder.Write("kori/folders.def", Rule("FROM:", "Boss", "box.fld") + "\r\n" + Rule("TO:", "\x81\x5B", "box.fld") +
                                         "\r\n" + Rule("TO:", "x\\[y", "box.fld") + "\r\n");
    Open();
    WithList([&](Handle list) {
        const Handle filter = In(list, form4::kFilter);
        const struct {
            std::string typed;
            std::vector<std::string> lines;
        } cases[] = {
            {"boss", {"1"}},                  // ASCII case ignored
            {Utf8(u8"ー"), {"2"}},
            {"[", {"3"}},                     // not the trail byte of ー
            {"TO:", {"2", "3"}},
            {"", {"1", "2", "3", "", "", ""}},  // with a row for each missing file
        };
        for (const auto& c : cases) {
            // ReplaceText replaces the whole filter text, so each case is independent of the one
            // before it.
            guitest::ReplaceText(filter, c.typed);
            EXPECT_EQ(Column(list, form4::kLine), c.lines) << c.typed;
        }
        Click(list, form4::kClose);
    });
}

TEST_F(RuleListFormTest, RemovesSeveralRowsAfterOneQuestionKeepingEveryOtherByte)
{
    const std::string one = Rule("FROM:", "a", "box.fld");
    const std::string two = "; two";
    const std::string three = Rule("TO:", "c", "box.fld");
    const std::string four = Rule("CC:", "d", "box.fld");
    const std::string content = one + "\r\n" + two + "\n" + three + "\r" + four;
    folder.Write("kori/folders.def", content);
    Open();
    WithList([&](Handle list) {
        Select(list, {0, 2});
        EXPECT_TRUE(On(list, form4::kRemove));
        // Up and Down are enabled only when exactly one row is selected.
        EXPECT_FALSE(On(list, form4::kUp)) << "two rows selected";
        EXPECT_FALSE(On(list, form4::kDown));

        // Delete in the list is 削除; No leaves the file alone.
        const auto no = guitest::AnswerNextMessageBox(WMessageBox::AnswerNo);
        // The first removal is asked for with the Delete key and answered No, so the file must
        // still match content.
        guitest::PressKey(In(list, form4::kList), guitest::Key::Delete);
        formtest::ExpectSeen(*no, u8"確認", no->text, 0x30, {Utf8(u8"はい(&Y)"), Utf8(u8"いいえ(&N)")});
        // The rows it names, each by its line (a long one cut).
        EXPECT_NE(no->text.find(Utf8(u8"1 行目: /^FROM:.*a/ ")), std::string::npos) << no->text;
        EXPECT_NE(no->text.find(Utf8(u8"3 行目: /^TO:.*c/ ")), std::string::npos) << no->text;
        EXPECT_EQ(no->text.find(Utf8(u8"2 行目")), std::string::npos) << no->text;
        EXPECT_EQ(folder.Read("kori/folders.def"), content);

        const auto yes = guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
        Click(list, form4::kRemove);
        EXPECT_TRUE(yes->shown);
        EXPECT_EQ(folder.Read("kori/folders.def"), two + "\n" + four);
        // The two remaining lines are renumbered 1 and 2, and the three missing-file rows follow
        // them.
        EXPECT_THAT(Column(list, form4::kLine), ElementsAre("1", "2", "", "", ""));
        EXPECT_TRUE(On(list, form4::kUndo));
        Click(list, form4::kClose);
    });
}

TEST_F(RuleListFormTest, MovesTheOneSelectedRowAndKeepsItSelected)
{
    const std::string one = Rule("FROM:", "a", "box.fld");
    const std::string two = Rule("TO:", "b", "box.fld");
    const std::string three = "; last";
    folder.Write("kori/folders.def", one + "\r\n" + two + "\n" + three);
    Open();
    WithList([&](Handle list) {
        const Handle view = In(list, form4::kList);
        Select(list, {0});
        EXPECT_FALSE(On(list, form4::kUp)) << "the file's first line";
        EXPECT_TRUE(On(list, form4::kDown));
        Click(list, form4::kDown);
        EXPECT_EQ(folder.Read("kori/folders.def"), two + "\n" + one + "\r\n" + three);
        // The selection follows the moved row to its new index.
        EXPECT_THAT(guitest::SelectedRows(view), ElementsAre(1));
        EXPECT_EQ(guitest::CellText(view, 1, form4::kText), "a");

        // The last line has no end; moved up it gets CR LF, and the line now last keeps its own.
        Select(list, {2});
        EXPECT_FALSE(On(list, form4::kDown));
        Click(list, form4::kUp);
        EXPECT_EQ(folder.Read("kori/folders.def"), two + "\n" + three + "\r\n" + one + "\r\n");
        EXPECT_THAT(guitest::SelectedRows(view), ElementsAre(1));
        Click(list, form4::kClose);
    });
}

// The edit history belongs to the program rather than to one showing of the list, which is why
// SetUp clears it.
TEST_F(RuleListFormTest, TakesTheLastChangeBackAfterTheListWasClosedAndOpenedAgain)
{
    const std::string content = Rule("FROM:", "a", "box.fld") + "\r\n" + Rule("TO:", "b", "box.fld") + "\r\n";
    folder.Write("kori/folders.def", content);
    Open();
    WithList([&](Handle list) {
        Select(list, {1});
        // Answers the removal question so that the removal goes ahead.
        guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
        Click(list, form4::kRemove);
        Click(list, form4::kClose);
    });
    // If nothing had been removed, the undo checks below would prove nothing.
    ASSERT_NE(folder.Read("kori/folders.def"), content);
    WithList([&](Handle list) {
        EXPECT_TRUE(On(list, form4::kUndo));
        Click(list, form4::kUndo);
        EXPECT_EQ(folder.Read("kori/folders.def"), content);
        EXPECT_THAT(Column(list, form4::kLine), ElementsAre("1", "2", "", "", ""));
        Click(list, form4::kClose);
    });
}

TEST_F(RuleListFormTest, RefusesWhatAFileChangedOnDiskWouldSpoil)
{
    const std::string content = Rule("FROM:", "a", "box.fld") + "\r\n";
    folder.Write("kori/folders.def", content);
    Open();
    WithList([&](Handle list) {
        const std::string elsewhere = "; written elsewhere\r\n" + content;
        folder.Write("kori/folders.def", elsewhere);
        Select(list, {0});
        // The Yes answers the removal question; the OK answers the refusal that follows it.
        guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
        const auto refusal = guitest::AnswerNextMessageBox(WMessageBox::AnswerOK);
        Click(list, form4::kRemove);
        formtest::ExpectSeenRefusal(*refusal, Utf8(u8"定義ファイルが他で変更されたため、読み直しました。"));
        EXPECT_EQ(folder.Read("kori/folders.def"), elsewhere) << "nothing written";
        EXPECT_EQ(Column(list, form4::kText)[0], "; written elsewhere") << "the list was read again";

        // A change taken back only while the file is as the list left it.
        Select(list, {1});
        guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
        Click(list, form4::kRemove);
        const std::string left = folder.Read("kori/folders.def");
        ASSERT_EQ(left, "; written elsewhere\r\n");
        // The file is changed again after the list's own removal, so it is no longer as the list
        // left it and Undo must refuse.
        folder.Write("kori/folders.def", left + "; later\r\n");
        const auto notAsLeft = guitest::AnswerNextMessageBox(WMessageBox::AnswerOK);
        Click(list, form4::kUndo);
        formtest::ExpectSeenRefusal(*notAsLeft, formtest::AsShown(RuleList::NotAsLeftMessage()));
        EXPECT_EQ(folder.Read("kori/folders.def"), left + "; later\r\n");
        Click(list, form4::kClose);
    });
}

TEST_F(RuleListFormTest, SendsAMokRuleToTheMainFormSoThatItShowsTheSameLine)
{
    const std::string rule = Rule("SUBJECT:", "a\\.b", "box.fld");
    folder.Write("kori/folders.def", rule + "\r\n");
    folder.Write("kori/reply.def", Rule("", "any", "re.cmp", 3) + "\r\n");
    folder.Write("kori/re.cmp", "");
    Open();
    WithList([&](Handle list) {
        Select(list, {0});
        Click(list, form4::kToForm);
    });
    // The main form shows the same line, with the pattern unescaped in its text box and the folder
    // row ticked.
    EXPECT_EQ(RuleLine(), rule);
    EXPECT_EQ(guitest::ShownText(Control(form1::kText)), "a.b");
    EXPECT_TRUE(form->checkbox_1->IsChecked());

    // A rule with no header, into another row: only that row is ticked.
    WithList([&](Handle list) {
        Select(list, {2});
        Click(list, form4::kToForm);
    });
    EXPECT_EQ(RuleLine(), Rule("", "any", "re.cmp", 3));
    EXPECT_FALSE(form->checkbox_1->IsChecked());
    EXPECT_TRUE(form->checkbox_3->IsChecked());
}

TEST_F(RuleListFormTest, SaysWhyTheMainFormCannotTakeARuleAndChangesNothing)
{
    // This sets up three refusals: a header outside the header list, a hand-written line, and a
    // FROM: rule in send.def, where only TO:, SUBJECT: and CC: are allowed.
    folder.Write("kori/folders.def", Rule("X-OWN:", "a", "box.fld") + "\r\n; by hand\r\n");
    folder.Write("kori/send.def", Rule("FROM:", "a", "s.cmp", 2) + "\r\n");
    Open();
    const struct {
        int row;
        const char8_t* why;
    } cases[] = {
        {0, u8"ヘッダ「X-OWN:」はヘッダの一覧にないため、フォームへ送れません。"},
        {1, u8"手書きの行はフォームへ送れません。"},
        {2, u8"送信テンプレートに使えるヘッダは TO:, SUBJECT:, CC: だけです。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        WithList([&](Handle list) {
            Select(list, {c.row});
            const auto refusal = guitest::AnswerNextMessageBox(WMessageBox::AnswerOK);
            Click(list, form4::kToForm);
            formtest::ExpectSeenRefusal(*refusal, Utf8(c.why));
            Click(list, form4::kClose);
        });
        // After each refusal the main form's line, text and tick are still empty.
        EXPECT_EQ(RuleLine(), "");
        EXPECT_EQ(guitest::ShownText(Control(form1::kText)), "");
        EXPECT_FALSE(form->checkbox_1->IsChecked());
    }
}

// A registration closes its row: the list sends no rule into it. When the list removed the
// line the registration wrote, the main form's 削除 finds it gone, as after any other editor.
TEST_F(RuleListFormTest, TheMainFormsRegistrationAndTheListMeetByBytes)
{
    const std::string other = Rule("FROM:", "kept", "box.fld");
    folder.Write("kori/folders.def", other + "\r\n");
    Open();
    // The main form registers "TO: new" into its first row. The Yes answers its confirmation, and
    // the new line is written before the existing one.
    PickHeader("TO:");
    Type(form1::kText, "new");
    Press(form1::kRows[0].tick);
    Type(form1::kRows[0].path, Kori("box.fld"));
    guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
    Press(form1::kDecide);
    const std::string registered = Rule("TO:", "new", "box.fld");
    ASSERT_EQ(folder.Read("kori/folders.def"), registered + "\r\n" + other + "\r\n");

    WithList([&](Handle list) {
        // Even the line the registration did not write is refused, because the whole folder row of
        // the main form is closed by the registration.
        Select(list, {1});
        const auto refusal = guitest::AnswerNextMessageBox(WMessageBox::AnswerOK);
        Click(list, form4::kToForm);
        formtest::ExpectSeenRefusal(*refusal, Utf8(u8"振り分け先の行は登録で閉じられているため、フォームへ送れません。"));
        Select(list, {0});
        guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
        // Removing row 0 deletes the line the registration wrote, leaving only other.
        Click(list, form4::kRemove);
        Click(list, form4::kClose);
    });
    ASSERT_EQ(folder.Read("kori/folders.def"), other + "\r\n");

    // The Yes confirms the main form's removal; the OK answers the message that the line is
    // already gone. The file stays unchanged.
    guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
    const auto gone = guitest::AnswerNextMessageBox(WMessageBox::AnswerOK);
    Press(form1::kRows[0].remove);
    EXPECT_NE(gone->text.find(Utf8(u8"この設定はもう定義ファイルにないため")), std::string::npos) << gone->text;
    EXPECT_EQ(folder.Read("kori/folders.def"), other + "\r\n");
}

TEST_F(RuleListFormTest, NotesTheRulesTheLoadedMailMeets)
{
    folder.Write("mail.txt", "From: boss@example.com\r\nSubject: hello\r\n\r\n");
    folder.Write("kori/folders.def", Rule("FROM:", "nobody", "box.fld") + "\r\n" + Rule("SUBJECT:", "hell", "box.fld") +
                                         "\r\n" + Rule("FROM:", "boss", "box.fld") + "\r\n");
    Open();
    // Dropping the mail onto the header box loads it, and the list then notes the rules it meets.
    ASSERT_TRUE(guitest::DropFiles(Control(form1::kHeaderBox), {folder.Host("mail.txt")}));
    WithList([&](Handle list) {
        const std::vector<std::string> notes = Column(list, form4::kNotes);
        // The size is checked first so that indexing into notes cannot run past the end.
        ASSERT_GE(notes.size(), 3u);
        EXPECT_EQ(notes[0], "");
        EXPECT_EQ(notes[1], Utf8(u8"※読み込んだメールに一致 ※このメールに使われます"));
        EXPECT_EQ(notes[2], Utf8(u8"※読み込んだメールに一致"));
        Click(list, form4::kClose);
    });
}

}  // namespace
