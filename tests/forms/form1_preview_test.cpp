// The line under the buttons: the rule "決定" would write, whether it matches the loaded mail,
// and the confirmation's notes for a rule that matches nothing or is there already.
#include "formtest.h"

#include "toolkit/widgets/wmessagebox.h"

namespace {

using formtest::Cp932Of;
using guitest::Utf8;

// The first line of a file, without its CR LF.
std::string FirstLine(const std::string& content)
{
    return content.substr(0, content.find("\r\n"));
}

class PreviewTest : public MainFormTest {
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        for (const char* name : {"box.fld", "new.cmp", "re.cmp", "fw.cmp"}) {
            folder.Write(std::string("kori/") + name, "");
        }
    }

    std::string Preview() const { return std::string(form->textb_7->GetText().Bytes()); }
    std::string PreviewShown() { return guitest::ShownText(Control(form1::kPreview)); }

    void ChooseTarget(int n, const std::string& path)
    {
        Press(form1::kRows[n - 1].tick);
        Type(form1::kRows[n - 1].path, path);
    }
};

TEST_F(PreviewTest, ShowsTheBytesThatDecideWritesOrWhyItWritesNone)
{
    const struct {
        const char* header;  // nullptr: none chosen
        const char8_t* text;
        int target;  // 0: none ticked
        const char* file;
        const char* definitionFile;  // nullptr: "決定" writes nothing
        const char8_t* refusal;
    } cases[] = {
        {nullptr, u8"x", 3, "re.cmp", "reply.def", nullptr},  // no header: "/^.*"
        {"SUBJECT:", u8"a.b*c", 1, "box.fld", "folders.def", nullptr},
        {"TO:", u8"表示{1}", 2, "new.cmp", "send.def", nullptr},  // double-byte, trail byte '\'
        {"FROM:", u8"x@(a|b.c)", 4, "fw.cmp", "Forward.def", nullptr},
        {"FROM:", u8"", 1, "box.fld", nullptr, u8"※含まれる文字が記入されていません"},
        {"FROM:", u8"x", 0, "", nullptr, u8"※書き込む先にチェックを入れて下さい"},
        {"FROM:", u8"x", 1, "new.cmp", nullptr, u8"※「振り分け先」のファイルの種類が違います"},
        {"FROM:", u8"x", 3, "gone.cmp", nullptr, u8"※「返信テンプレート」のファイルが存在しません"},
        {"FROM:", u8"x", 1, "", nullptr, u8"※「振り分け先」のファイルが選ばれていません"},
    };
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf8(c.text) + " target " + std::to_string(c.target));
        Press(form1::kClear);
        if (c.header) {
            PickHeader(c.header);
            LeaveHeaderBox();
        }
        Type(form1::kText, Utf8(c.text));
        if (c.target > 0) {
            ChooseTarget(c.target, *c.file ? Kori(c.file) : "");
        }
        if (c.refusal) {
            EXPECT_EQ(PreviewShown(), Utf8(c.refusal));
            continue;
        }
        const std::string preview = Preview();
        guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
        Press(form1::kDecide);
        EXPECT_EQ(preview, FirstLine(folder.Read(std::string("kori/") + c.definitionFile)));
    }
    // Spot checks of what the table compared.
    EXPECT_EQ(FirstLine(folder.Read("kori/reply.def")), "/^.*x/  " + Kori("re.cmp"));
    EXPECT_EQ(FirstLine(folder.Read("kori/send.def")), "/^TO:.*" + Cp932Of(Utf8(u8"表示")) + "\\{1\\}/  " + Kori("new.cmp"));
}

TEST_F(PreviewTest, FollowsTheFormAndSaysWhenTheLoadedMailDoesNotMatch)
{
    folder.Write("mail.txt", "From: a\r\nSubject: Hello World\r\n\r\n");
    Open();
    ASSERT_TRUE(guitest::DropFiles(Control(form1::kHeaderBox), {folder.Host("mail.txt")}));
    ChooseTarget(1, Kori("box.fld"));
    PickHeader("SUBJECT:");  // puts its value into the contained text
    const std::string rule = "/^SUBJECT:.*Hello World/ " + Kori("box.fld");
    EXPECT_EQ(PreviewShown(), rule + Utf8(u8"　※読み込んだメールに一致します"));

    // The confirmation of a matching rule is as it always was.
    const auto matching = guitest::AnswerNextMessageBox(WMessageBox::AnswerNo);
    Press(form1::kDecide);
    EXPECT_EQ(matching->text, Utf8(u8"SUBJECT:に\nHello Worldが含まれる時、\n振り分け先に、") + Kori("box.fld") +
                                  Utf8(u8"を使用します\n"));

    Type(form1::kText, "Goodbye");
    EXPECT_EQ(PreviewShown(), "/^SUBJECT:.*Goodbye/ " + Kori("box.fld") + Utf8(u8"　※読み込んだメールには一致しません"));
    const auto notMatching = guitest::AnswerNextMessageBox(WMessageBox::AnswerNo);
    Press(form1::kDecide);
    EXPECT_EQ(notMatching->text, Utf8(u8"SUBJECT:に\nGoodbyeが含まれる時、\n振り分け先に、") + Kori("box.fld") +
                                     Utf8(u8"を使用します\n※読み込んだメールには一致しません\n"));
    EXPECT_FALSE(folder.Exists("kori/folders.def")) << "answered No";

    // Text the pattern engine reads otherwise gets no verdict.
    Type(form1::kText, "Hello|Goodbye");
    EXPECT_EQ(PreviewShown(), "/^SUBJECT:.*Hello|Goodbye/ " + Kori("box.fld"));
}

TEST_F(PreviewTest, TheConfirmationSaysWhenTheFileHoldsTheSameLineAndYesStillAddsIt)
{
    const std::string line = "/^SUBJECT:.*abc/ " + Kori("box.fld") + "\r\n";
    const std::string other = "/^FROM:.*abc/ " + Kori("box.fld") + "\r\n";
    folder.Write("kori/folders.def", other);
    Open();
    PickHeader("SUBJECT:");
    Type(form1::kText, "abc");
    ChooseTarget(1, Kori("box.fld"));
    const auto first = guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
    Press(form1::kDecide);
    EXPECT_EQ(first->text.find(Utf8(u8"※")), std::string::npos) << "a new line: " << first->text;
    ASSERT_EQ(folder.Read("kori/folders.def"), line + other);

    Press(form1::kClear);
    PickHeader("SUBJECT:");
    Type(form1::kText, "abc");
    ChooseTarget(1, Kori("box.fld"));
    const auto declined = guitest::AnswerNextMessageBox(WMessageBox::AnswerNo);
    Press(form1::kDecide);
    EXPECT_EQ(declined->text, Utf8(u8"SUBJECT:に\nabcが含まれる時、\n振り分け先に、") + Kori("box.fld") +
                                  Utf8(u8"を使用します\n※同じ設定が既にあります\n"));
    EXPECT_EQ(folder.Read("kori/folders.def"), line + other) << "No writes nothing";

    const auto accepted = guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
    Press(form1::kDecide);
    EXPECT_NE(accepted->text.find(Utf8(u8"※同じ設定が既にあります")), std::string::npos);
    EXPECT_EQ(folder.Read("kori/folders.def"), line + line + other) << "the copy goes in front";
}

}  // namespace
