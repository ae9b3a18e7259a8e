// Names and texts from outside as the main form meets them: host file names that code
// page 932 writes in one way only or not at all, mails with other line ends, and control
// characters that would split a rule line.
#include "formtest.h"

#include "toolkit/files/hostfilesystem.h"
#include "toolkit/widgets/wmessagebox.h"

namespace {

using guitest::Utf8;

class HostBytesTest : public MainFormTest {
protected:
    // Presses target 1's "検索" and answers the file dialog with a host path.
    void Browse(const std::string& hostPath)
    {
        const auto seen = guitest::ChooseFileInNextDialog(hostPath);
        Press(form1::kRows[0].browse);
        EXPECT_TRUE(seen->shown);
    }

    bool Drop(const std::string& name)
    {
        return guitest::DropFiles(Control(form1::kHeaderBox), {folder.Host(name)});
    }

    std::vector<std::string> Values()
    {
        std::vector<std::string> values;
        for (int i = 0; i < form->combo_2->GetCount(); ++i) {
            values.emplace_back(form->combo_2->GetItemText(i).Bytes());
        }
        return values;
    }
};

// 〜 on disk is U+301C, which code page 932 writes as 0x81 0x60; turned back the usual way
// those bytes are U+FF5E, another name. The chosen file is the one checked and written.
TEST_F(HostBytesTest, AChosenFileWithAWaveDashIsTheFileRegistered)
{
    folder.Write(Utf8(u8"kori/x\u301Cy.fld"), "");
    Open();
    Press(form1::kRows[0].tick);
    Browse(Kori(Utf8(u8"x\u301Cy.fld")));
    const std::string path = TempFolder::DesktopName(folder.Path() + "/kori/x\x81\x60y.fld");
    EXPECT_EQ(form->textb_3->GetText().Bytes(), path);
    Type(form1::kText, "abc");

    const auto confirm = guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
    Press(form1::kDecide);
    EXPECT_EQ(confirm->caption, Utf8(u8"確認")) << "the existence check passed";
    EXPECT_EQ(folder.Read("kori/folders.def"), "/^.*abc/ " + path + "\r\n");
}

TEST_F(HostBytesTest, AChosenFileCodePage932CannotNameIsRefusedNotItsNeighbour)
{
    folder.Write("kori/a.fld", "");
    folder.Write(Utf8(u8"kori/a\U0001F600.fld"), "");
    Open();
    Press(form1::kRows[0].tick);
    Type(form1::kRows[0].path, "before.fld");
    const auto dialog = guitest::ChooseFileInNextDialog(Kori(Utf8(u8"a\U0001F600.fld")));
    const auto refusal = guitest::AnswerNextMessageBox(WMessageBox::AnswerOK);
    Press(form1::kRows[0].browse);
    EXPECT_TRUE(dialog->shown);
    formtest::ExpectRefusal(*refusal, form->message_box,
                            WString(u8"ファイル名に、シフトJISで書けない文字 (U+1F600) があります。\r\n") +
                                WString::FromBytes(TempFolder::DesktopName(Kori("a?.fld"))) +
                                u8"\r\nこのファイルは使えません。");
    EXPECT_EQ(form->textb_3->GetText(), WString("before.fld")) << "the box keeps what it had";
}

// On Linux '\\' may stand inside a file name; a path with it would name a/b.fld instead.
TEST_F(HostBytesTest, AChosenFileWithABackslashInItsNameIsRefused)
{
    if (HostFileSystem::backslashSeparates) {
        GTEST_SKIP() << "no file name holds a backslash here";
    }
    folder.MakeFolder("kori/a");
    folder.Write("kori/a/b.fld", "");
    folder.Write("kori/a\\b.fld", "");
    Open();
    Press(form1::kRows[0].tick);
    const auto dialog = guitest::ChooseFileInNextDialog(Kori("a\\b.fld"));
    const auto refusal = guitest::AnswerNextMessageBox(WMessageBox::AnswerOK);
    Press(form1::kRows[0].browse);
    EXPECT_TRUE(dialog->shown);
    formtest::ExpectRefusal(*refusal, form->message_box,
                            WString(u8"ファイル名に、パスでは区切りになる文字 (U+005C) があります。\r\n") +
                                WString::FromBytes(Kori("a\\b.fld")) + u8"\r\nこのファイルは使えません。");
    EXPECT_EQ(form->textb_3->GetText().Bytes(), "") << "nothing was named";
}

TEST_F(HostBytesTest, DroppedMailsAreReadByTheirOwnNames)
{
    folder.Write(Utf8(u8"m\u301C.txt"), "Subject: wave\r\n");
    folder.Write("m.txt", "Subject: neighbour\r\n");
    folder.Write(Utf8(u8"m\U0001F600.txt"), "Subject: emoji\r\n");
    Open();

    const auto refusal = guitest::AnswerNextMessageBox(WMessageBox::AnswerOK);
    ASSERT_TRUE(Drop(Utf8(u8"m\U0001F600.txt")));
    EXPECT_TRUE(refusal->shown);
    EXPECT_NE(refusal->text.find("U+1F600"), std::string::npos) << refusal->text;

    // Nothing was read: the next drop is still taken.
    ASSERT_TRUE(Drop(Utf8(u8"m\u301C.txt")));
    EXPECT_EQ(HeaderItems(), std::vector<std::string>{"SUBJECT:"});
    EXPECT_EQ(Values(), std::vector<std::string>{"wave"});
}

// A mail saved on Linux ends its lines in LF alone; one saved elsewhere may end them in CR.
TEST_F(HostBytesTest, AMailGivesTheSameHeadersWhateverItsLineEnds)
{
    const std::string mail = "From: a@example.jp\r\nSubject: \x95\x5C\x8E\xA6\r\nX-Note: tab\there\r\n\r\nBody: no\r\n";
    std::string lf = mail;
    std::string cr = mail;
    for (std::string* copy : {&lf, &cr}) {
        for (std::size_t at; (at = copy->find("\r\n")) != std::string::npos;) {
            copy->replace(at, 2, 1, copy == &lf ? '\n' : '\r');
        }
    }
    for (const std::string& content : {mail, lf, cr}) {
        folder.Write("mail.txt", content);
        Open();
        ASSERT_TRUE(Drop("mail.txt"));
        EXPECT_EQ(HeaderItems(), (std::vector<std::string>{"FROM:", "SUBJECT:", "X-NOTE:"})) << content;
        EXPECT_EQ(Values(), (std::vector<std::string>{"a@example.jp", "\x95\x5C\x8E\xA6", "tab\there"})) << content;
        CloseForm();
    }
}

TEST_F(HostBytesTest, AControlCharacterInTheRuleIsRefusedBeforeAnyQuestion)
{
    folder.Write("kori/box.fld", "");
    folder.Write("kori/folders.def", "/^TO:.*old/ x.fld\r\n");
    Open();
    Press(form1::kRows[0].tick);
    Type(form1::kRows[0].path, Kori("box.fld"));
    const struct {
        const char* text;
        const char* code;
    } cases[] = {{"a\nb", "U+000A"}, {"a\rb", "U+000D"}, {"\x95\x5C\x1B", "U+001B"}};
    for (const auto& c : cases) {
        form->textb_1->SetText(WString(c.text));
        const auto refusal = guitest::AnswerNextMessageBox(WMessageBox::AnswerOK);
        Press(form1::kDecide);
        formtest::ExpectRefusal(*refusal, form->message_box,
                                WString(u8"「含まれる文字」に、定義ファイルに書けない制御文字 (") + c.code +
                                    u8") があります。\r\n別の文字に直して下さい。");
        EXPECT_EQ(folder.Read("kori/folders.def"), "/^TO:.*old/ x.fld\r\n");
    }
    // A tab is no line end: the rule is written.
    form->textb_1->SetText(WString("a\tb"));
    guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
    Press(form1::kDecide);
    EXPECT_EQ(folder.Read("kori/folders.def"), "/^.*a\tb/ " + Kori("box.fld") + "\r\n/^TO:.*old/ x.fld\r\n");
}

}  // namespace
