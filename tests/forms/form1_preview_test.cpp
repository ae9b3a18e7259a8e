// The lines under the buttons: the rule "決定" would write first, why it would write nothing,
// whether the rule matches the loaded mail, and the confirmation's notes for a rule that
// matches nothing or is there already.
#include "formtest.h"

#include "toolkit/widgets/wmessagebox.h"

#include <filesystem>
#include <optional>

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

    void ChooseTarget(int n, const std::string& path)
    {
        Press(form1::kRows[n - 1].tick);
        Type(form1::kRows[n - 1].path, path);
    }

    bool NoteShowsWhole() { return guitest::ShowsWholeText(Control(form1::kNote)); }
};

TEST_F(PreviewTest, ShowsTheBytesThatDecideWrites)
{
    const struct {
        const char* header;  // nullptr: none chosen
        const char8_t* text;
        int target;
        const char* file;
        const char* definitionFile;
    } cases[] = {
        {nullptr, u8"x", 3, "re.cmp", "reply.def"},  // no header: "/^.*"
        {"SUBJECT:", u8"a.b*c", 1, "box.fld", "folders.def"},
        {"TO:", u8"表示{1}", 2, "new.cmp", "send.def"},  // double-byte, trail byte '\'
        {"FROM:", u8"x@(a|b.c)", 4, "fw.cmp", "Forward.def"},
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
        ChooseTarget(c.target, Kori(c.file));
        const std::string line(form->textb_7->GetText().Bytes());
        EXPECT_EQ(Note(), "") << "no mail loaded, nothing refused";
        guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
        Press(form1::kDecide);
        EXPECT_EQ(line, FirstLine(folder.Read(std::string("kori/") + c.definitionFile)));
    }
    // Spot checks of what the table compared.
    EXPECT_EQ(FirstLine(folder.Read("kori/reply.def")), "/^.*x/  " + Kori("re.cmp"));
    EXPECT_EQ(FirstLine(folder.Read("kori/send.def")), "/^TO:.*" + Cp932Of(Utf8(u8"表示")) + "\\{1\\}/  " + Kori("new.cmp"));
}

// Each refusal of the one chain, in the order "決定" meets them: what the line says, then
// what "決定" shows, or that it shows nothing; whole, in the room the line has.
TEST_F(PreviewTest, TheLineSaysWhatDecideRefusesInItsOrder)
{
    const std::string ini = "[Global Parameters]\r\n";
    const struct {
        const char* code;
        std::string text;                                  // typed; with rawText, set as bytes
        std::vector<std::pair<int, std::string>> targets;  // ticked, with the path typed
        std::optional<std::string> iniFile = "[Global Parameters]\r\n";  // nullopt: removed
        const char* lateHeader = nullptr;  // chosen last, the focus left in the header box
        const char8_t* note = u8"";
        const char8_t* message = nullptr;  // nullptr: "決定" is silent
        unsigned icon = 0x10;
        bool rawText = false;
        bool posixOnly = false;
    } cases[] = {
        {"NoText", "", {{1, Kori("box.fld")}}, ini, nullptr, u8"※含まれる文字が記入されていません",
         u8"含まれる文字が記入されていません。", 0x30},
        {"NoText before NoTarget", "", {}, ini, nullptr, u8"※含まれる文字が記入されていません",
         u8"含まれる文字が記入されていません。", 0x30},
        {"Unmappable, text", Utf8(u8"a\U0001F600"), {{1, Kori("new.cmp")}}, ini, nullptr,
         u8"※「含まれる文字」にシフトJISで書けない文字があります",
         u8"「含まれる文字」に、シフトJISで書けない文字 (U+1F600) があります。\n別の文字に直して下さい。"},
        {"Unmappable, path", "x", {{3, Kori(Utf8(u8"r\U0001F600.cmp"))}}, ini, nullptr,
         u8"※「返信テンプレート」にシフトJISで書けない文字があります",
         u8"「返信テンプレート」に、シフトJISで書けない文字 (U+1F600) があります。\n別の文字に直して下さい。"},
        {"ControlCharacter", "a\x1B" "b", {{1, Kori("box.fld")}}, ini, nullptr,
         u8"※「含まれる文字」に書けない制御文字があります",
         u8"「含まれる文字」に、定義ファイルに書けない制御文字 (U+001B) があります。\n別の文字に直して下さい。", 0x10,
         true},
        {"IniMissing", "x", {{1, Kori("new.cmp")}}, std::nullopt, nullptr, u8"※KORIMAIL.iniの位置が設定されていません",
         u8"KORIMAIL.iniの位置が設定されていません。\n次回の起動時に位置をお尋ねします。"},
        {"DefinitionDriveUnknown", "x", {{1, Kori("box.fld")}}, ini + "FolderDefFile=Q:\\mail\\folders.def\r\n",
         nullptr, u8"※定義ファイルのドライブ Q: がどのフォルダか分かりません",
         u8"「Q:\\mail\\folders.def」のドライブ Q: がどのフォルダか分かりません。\n"
         u8"mokxxx.ini の [Drives] に Q=フォルダ を書いて下さい。",
         0x10, false, true},
        {"DefinitionNotFull", "x", {{1, Kori("box.fld")}}, ini + "FolderDefFile=sub\\folders.def\r\n", nullptr,
         u8"※KORIMAIL.iniにある定義ファイルの位置が完全なパスではありません",
         u8"KORIMAIL.iniにある定義ファイルの位置「sub\\folders.def」が、どのフォルダから見た位置か分かりません。\n"
         u8"KORIMAIL.iniに完全なパスで書いて下さい。"},
        {"SendHeaderOnly", "x", {{2, Kori("new.cmp")}}, ini, "FROM:",
         u8"※「送信テンプレート」はTO:、SUBJECT:、CC:の時だけ使えます"},
        {"NoPath", "x", {{1, ""}}, ini, nullptr, u8"※「振り分け先」のファイルが選ばれていません"},
        {"WrongKind", "x", {{1, Kori("new.cmp")}}, ini, nullptr, u8"※「振り分け先」のファイルの種類が違います",
         u8"ファイルの種類が違います。\n適切なファイルを選び直して下さい。"},
        {"NoSuchFile", "x", {{3, Kori("gone.cmp")}}, ini, nullptr, u8"※「返信テンプレート」のファイルが存在しません",
         u8"このファイルは存在しません。\n実在ファイルを選び直して下さい。"},
        {"NoTarget", "x", {}, ini, nullptr, u8"※書き込む先にチェックを入れて下さい"},
    };
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
#ifdef _WIN32
        if (c.posixOnly) {
            continue;  // a drive letter is the host's own there
        }
#endif
        Press(form1::kClear);
        if (c.iniFile) {
            folder.Write("kori/KORIMAIL.ini", *c.iniFile);
        } else {
            std::filesystem::remove(folder.Host("kori/KORIMAIL.ini"));
        }
        PickHeader("TO:");
        LeaveHeaderBox();
        if (c.rawText) {
            form->textb_1->SetText(WString::FromBytes(c.text));
        } else {
            Type(form1::kText, c.text);
        }
        for (const auto& [n, path] : c.targets) {
            ChooseTarget(n, path);
        }
        if (c.lateHeader) {
            PickHeader(c.lateHeader);
        }
        EXPECT_EQ(RuleLine(), "");
        EXPECT_EQ(Note(), Utf8(c.note));
        EXPECT_TRUE(NoteShowsWhole()) << Note();
        DecideExpecting(c.message ? Utf8(c.message) : "", c.icon);
    }
    for (const char* name : {"folders.def", "send.def", "reply.def", "Forward.def"}) {
        EXPECT_FALSE(folder.Exists(std::string("kori/") + name)) << name;
    }
}

// Leaving the header box closes the send template under a header without one; the click on
// "決定" leaves it, and "決定" applies the same rule itself for Enter, which leaves nothing.
TEST_F(PreviewTest, TheLineCountsTheSendTemplateAsDecideWillFindIt)
{
    Open();
    PickHeader("TO:");
    LeaveHeaderBox();
    Type(form1::kText, "x");
    ChooseTarget(2, Kori("new.cmp"));
    ChooseTarget(3, Kori("re.cmp"));
    EXPECT_EQ(RuleLine(), "/^TO:.*x/  " + Kori("new.cmp"));

    PickHeader("FROM:");
    EXPECT_EQ(RuleLine(), "/^FROM:.*x/  " + Kori("re.cmp"));
    EXPECT_EQ(Note(), Utf8(u8"※「送信テンプレート」はTO:、SUBJECT:、CC:の時だけ使えます"));
    const auto reply = guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
    guitest::PressKey(Control(form1::kHeaderBox), guitest::Key::Return);
    EXPECT_NE(reply->text.find(Utf8(u8"返信テンプレートに、")), std::string::npos) << reply->text;
    EXPECT_EQ(folder.Read("kori/reply.def"), "/^FROM:.*x/  " + Kori("re.cmp") + "\r\n");
    EXPECT_FALSE(folder.Exists("kori/send.def")) << "no send template for FROM:";
    EXPECT_FALSE(Enabled(form1::kRows[1].tick));
}

// With no header the rule is "/^.*text/", tried on every whole header line; text the
// pattern engine may read otherwise ('/' ends the pattern) gets no verdict.
TEST_F(PreviewTest, TheVerdictOnTheLoadedMailIsTheRulesOwn)
{
    folder.Write("mail.txt", "From: a\r\nSubject: hello world\r\nX-Tight:value\r\n\r\n");
    Open();
    ASSERT_TRUE(guitest::DropFiles(Control(form1::kHeaderBox), {folder.Host("mail.txt")}));
    ChooseTarget(1, Kori("box.fld"));
    const std::string matches = Utf8(u8"※読み込んだメールに一致します");
    const std::string noMatch = Utf8(u8"※読み込んだメールには一致しません");
    ASSERT_EQ(form->combo_1->GetSelected(), -1) << "no header chosen";
    const struct {
        const char* header;  // nullptr: none
        const char* text;
        std::string note;
    } cases[] = {
        {nullptr, "hello", matches},
        {nullptr, "Subject: h", matches},  // the header's name is on the line too
        {nullptr, "Tight:v", matches},     // a line the header box does not offer
        {nullptr, "goodbye", noMatch},
        {"SUBJECT:", " hello", matches},   // the blank after the colon
        {"SUBJECT:", "hello/x", ""},       // '/' may end the pattern
        {"FROM:", "hello", noMatch},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.header) {
            PickHeader(c.header);
        }
        Type(form1::kText, c.text);
        EXPECT_EQ(Note(), c.note);
        EXPECT_TRUE(NoteShowsWhole());
    }
    // The confirmation carries no false note either.
    PickHeader("SUBJECT:");
    Type(form1::kText, " hello");
    const auto confirmation = guitest::AnswerNextMessageBox(WMessageBox::AnswerNo);
    Press(form1::kDecide);
    EXPECT_EQ(confirmation->text, Utf8(u8"SUBJECT:に\n helloが含まれる時、\n振り分け先に、") + Kori("box.fld") +
                                      Utf8(u8"を使用します\n"));
}

TEST_F(PreviewTest, FollowsTheFormAndSaysWhenTheLoadedMailDoesNotMatch)
{
    folder.Write("mail.txt", "From: a\r\nSubject: Hello World\r\n\r\n");
    Open();
    ASSERT_TRUE(guitest::DropFiles(Control(form1::kHeaderBox), {folder.Host("mail.txt")}));
    ChooseTarget(1, Kori("box.fld"));
    PickHeader("SUBJECT:");  // puts its value into the contained text
    const std::string rule = "/^SUBJECT:.*Hello World/ " + Kori("box.fld");
    EXPECT_EQ(RuleLine(), rule);
    EXPECT_EQ(Note(), Utf8(u8"※読み込んだメールに一致します"));

    // The confirmation of a matching rule is as it always was.
    const auto matching = guitest::AnswerNextMessageBox(WMessageBox::AnswerNo);
    Press(form1::kDecide);
    EXPECT_EQ(matching->text, Utf8(u8"SUBJECT:に\nHello Worldが含まれる時、\n振り分け先に、") + Kori("box.fld") +
                                  Utf8(u8"を使用します\n"));

    Type(form1::kText, "Goodbye");
    EXPECT_EQ(RuleLine(), "/^SUBJECT:.*Goodbye/ " + Kori("box.fld"));
    EXPECT_EQ(Note(), Utf8(u8"※読み込んだメールには一致しません"));
    const auto notMatching = guitest::AnswerNextMessageBox(WMessageBox::AnswerNo);
    Press(form1::kDecide);
    EXPECT_EQ(notMatching->text, Utf8(u8"SUBJECT:に\nGoodbyeが含まれる時、\n振り分け先に、") + Kori("box.fld") +
                                     Utf8(u8"を使用します\n※読み込んだメールには一致しません\n"));
    EXPECT_FALSE(folder.Exists("kori/folders.def")) << "answered No";

    // Text the pattern engine reads otherwise gets no verdict.
    Type(form1::kText, "Hello|Goodbye");
    EXPECT_EQ(RuleLine(), "/^SUBJECT:.*Hello|Goodbye/ " + Kori("box.fld"));
    EXPECT_EQ(Note(), "");
}

// Typing the contained text or choosing a header reads no file: the INI file, the drives and
// the targets' files are looked at again when a path changes, when the form comes back to
// the front, and at "決定".
TEST_F(PreviewTest, FilesAreLookedAtWhenAPathChangesOrTheFormComesBack)
{
    const std::string notFull = "[Global Parameters]\r\nFolderDefFile=my\\f.def\r\n";
    const std::string bare = "[Global Parameters]\r\nFolderDefFile=my.f.def\r\n";
    ASSERT_EQ(notFull.size(), bare.size());
    folder.Write("kori/KORIMAIL.ini", notFull);
    Open();
    PickHeader("SUBJECT:");
    Type(form1::kText, "x");
    ChooseTarget(1, Kori("box.fld"));
    const std::string refused = Utf8(u8"※KORIMAIL.iniにある定義ファイルの位置が完全なパスではありません");
    ASSERT_EQ(Note(), refused);

    // Another content of the same size and time.
    const auto written = std::filesystem::last_write_time(folder.Host("kori/KORIMAIL.ini"));
    folder.Write("kori/KORIMAIL.ini", bare);
    std::filesystem::last_write_time(folder.Host("kori/KORIMAIL.ini"), written);
    Type(form1::kText, "xy");
    PickHeader("TO:");
    EXPECT_EQ(Note(), refused) << "nothing read while typing";
    Type(form1::kRows[0].path, Kori("box.fld"));
    EXPECT_EQ(Note(), "");
    EXPECT_EQ(RuleLine(), "/^TO:.*xy/ " + Kori("box.fld"));

    std::filesystem::remove(folder.Host("kori/box.fld"));
    Type(form1::kText, "xyz");
    EXPECT_EQ(RuleLine(), "/^TO:.*xyz/ " + Kori("box.fld")) << "the line may be stale about a file deleted meanwhile";
    // Away in another window and back.
    guitest::ActOnNextDialog([](guitest::Handle dialog) { guitest::PressButton(guitest::FindControl(dialog, form2::kCancel)); });
    Press(form1::kSettings);
    guitest::Activate(guitest::WindowOf(*form));
    EXPECT_EQ(Note(), Utf8(u8"※「振り分け先」のファイルが存在しません"));
    EXPECT_EQ(RuleLine(), "");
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
