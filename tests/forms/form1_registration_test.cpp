// "決定": confirmations, checks and the exact bytes put in front of each definition file.
#include "formtest.h"

#include "toolkit/files/writerlock.h"
#include "toolkit/widgets/wmessagebox.h"

#include <algorithm>

namespace {

using guitest::Utf8;

// Lists the names of the entries directly inside folder and sorts them, so two listings taken
// before and after an action compare equal whatever order the directory gives them in.
std::vector<std::string> NamesIn(const char* folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Before each test, SetUp puts empty box.fld, new.cmp and re.cmp in kori, so targets with those
// names exist. ExpectRefusal queues an OK answer for a coming message box and records what that
// box should show. CheckRefusals, called after the press, then checks each recorded box in queue
// order.
class RegistrationTest : public MainFormTest {
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        folder.Write("kori/box.fld", "");
        folder.Write("kori/new.cmp", "");
        folder.Write("kori/re.cmp", "");
    }

    // Ticks target n and types its path.
    void ChooseTarget(int n, const std::string& path)
    {
        Press(form1::kRows[n - 1].tick);
        Type(form1::kRows[n - 1].path, path);
    }

    // Call this before the press that shows the box, since the answer is queued ahead of it. The
    // returned record is filled in when the box appears.
    std::shared_ptr<const guitest::MessageBoxSeen> ExpectRefusal(const char8_t* text, unsigned icon = 0x10)
    {
        auto seen = guitest::AnswerNextMessageBox(WMessageBox::AnswerOK);
        pendingRefusals.push_back({seen, Utf8(text), icon});
        return seen;
    }

    // Emptying the list keeps a later CheckRefusals from checking the same boxes a second time.
    void CheckRefusals()
    {
        for (const auto& r : pendingRefusals) {
            formtest::ExpectSeenRefusal(*r.seen, r.text, r.icon);
        }
        pendingRefusals.clear();
    }

    struct Refusal {
        std::shared_ptr<const guitest::MessageBoxSeen> seen;
        std::string text;
        unsigned icon;
    };
    std::vector<Refusal> pendingRefusals;
};

// Closing the INI dialog without choosing leaves no INI file: nothing may be written,
// least of all a definition file in the working directory.
TEST_F(RegistrationTest, WithoutAKnownIniFileNothingIsWrittenAnywhere)
{
    // With mokxxx.ini gone, Open shows the INI dialog. The queued action cancels the file dialog
    // that 検索 opens and then closes the dialog, so no INI path is chosen.
    std::filesystem::remove(folder.Host("mokxxx.ini"));
    guitest::ActOnNextDialog([](guitest::Handle dialog) {
        guitest::CancelNextFileDialog();
        guitest::PressButton(guitest::FindControl(dialog, form3::kBrowse));  // 検索 makes the locator file
        guitest::Close(dialog);
    });
    Open();
    EXPECT_TRUE(form->ini_path.IsEmpty());
    // Taken after Open, so whatever opening the form writes is part of the baseline. Only what 決定
    // writes can make the later comparison fail.
    const std::vector<std::string> workingFolder = NamesIn(".");
    PickHeader("SUBJECT:");
    Type(form1::kText, "abc");
    ChooseTarget(1, Kori("box.fld"));
    ChooseTarget(3, Kori("re.cmp"));
    ExpectRefusal(u8"KORIMAIL.iniの位置が設定されていません。\n次回の起動時に位置をお尋ねします。");
    Press(form1::kDecide);
    CheckRefusals();

    EXPECT_EQ(NamesIn("."), workingFolder) << std::filesystem::current_path();
    // The test folder holds only these entries, so no definition file appeared in it.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"kori", "mokxxx.ini", "noselect.rdf", "select.rdf"}));
    EXPECT_TRUE(form->checkbox_1->IsEnabled()) << "nothing was registered";

    // The message's promise: the next start asks.
    CloseForm();
    // The second Open must show the INI dialog again; asked->shown records whether it appeared.
    const auto asked = guitest::ActOnNextDialog([](guitest::Handle dialog) { guitest::Close(dialog); });
    Open();
    EXPECT_TRUE(asked->shown);
}

// The INI file named from the root of the current drive, as the default "\kori\KORIMAIL.ini"
// is: its definition files lie on that drive too, and are written there.
TEST_F(RegistrationTest, AnIniPathWithoutDriveNamesDefinitionFilesOnTheCurrentDrive)
{
    // The current drive is the working folder's: here the test folder's.
    struct WorkingFolder {
        // The working folder is changed for the length of the test and restored by the destructor,
        // even when a failed assertion ends the test early. before is initialised before the
        // constructor body runs, so it holds the folder from before the change.
        explicit WorkingFolder(const std::string& folder) { std::filesystem::current_path(TempFolder::FsPath(folder)); }
        ~WorkingFolder() { std::filesystem::current_path(before); }
        const std::filesystem::path before = std::filesystem::current_path();
    } workingFolder(folder.Path());
    // Drops a leading drive letter and colon and turns slashes into backslashes:
    // "C:/t/kori/KORIMAIL.ini" becomes "\t\kori\KORIMAIL.ini". A path with no drive stays as it
    // is.
    std::string rooted = IniPath();
    if (rooted.size() > 1 && rooted[1] == ':') {
        rooted.erase(0, 2);
        std::replace(rooted.begin(), rooted.end(), '/', '\\');
    }
    folder.Write("mokxxx.ini", "[Global]\r\nKorimailiniPlace=" + rooted + "\r\n");
    Open();
    Type(form1::kText, "x");
    ChooseTarget(1, Kori("box.fld"));
    EXPECT_EQ(Note(), "");
    guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
    Press(form1::kDecide);
    // The folder definition file takes one blank between pattern and path, while reply.def and
    // send.def take two.
    EXPECT_EQ(folder.Read("kori/folders.def"), "/^.*x/ " + Kori("box.fld") + "\r\n");
}

TEST_F(RegistrationTest, TicksTwoTargetsAndWritesOneLineToEachFile)
{
    // This older line must end up after the new one, because new lines go in front.
    folder.Write("kori/reply.def", "/^FROM:.*\x95\x5C/  C:\\kori\\old.cmp\r\n");  // 表
    Open();
    PickHeader("SUBJECT:");
    Type(form1::kText, "a.b");
    ChooseTarget(1, Kori("box.fld"));
    ChooseTarget(3, Kori("re.cmp"));

    // Answers are used in queue order: the first for target 1, the second for target 3. Target 2
    // is not ticked and asks nothing.
    const auto first = guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
    const auto third = guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
    Press(form1::kDecide);

    EXPECT_EQ(first->caption, Utf8(u8"確認"));
    EXPECT_EQ(first->text, Utf8(u8"SUBJECT:に\na.bが含まれる時、\n振り分け先に、") + Kori("box.fld") +
                               Utf8(u8"を使用します\n"));
    EXPECT_EQ(first->buttons, (std::vector<std::string>{Utf8(u8"はい(&Y)"), Utf8(u8"いいえ(&N)")}));
    EXPECT_EQ(first->icon, 0x30u);
    EXPECT_NE(third->text.find(Utf8(u8"返信テンプレートに、")), std::string::npos) << third->text;

    EXPECT_EQ(folder.Read("kori/folders.def"), "/^SUBJECT:.*a\\.b/ " + Kori("box.fld") + "\r\n");
    EXPECT_EQ(folder.Read("kori/reply.def"),
              "/^SUBJECT:.*a\\.b/  " + Kori("re.cmp") + "\r\n" + "/^FROM:.*\x95\x5C/  C:\\kori\\old.cmp\r\n");
    EXPECT_FALSE(folder.Exists("kori/send.def"));

    // Registered rows are closed, their marks and paths kept, their delete buttons open.
    for (const char* name : {form1::kRows[0].tick, form1::kRows[0].path, form1::kRows[0].browse, form1::kRows[2].tick, form1::kRows[2].path, form1::kRows[2].browse}) {
        EXPECT_FALSE(Enabled(name)) << name;
    }
    EXPECT_TRUE(form->checkbox_1->IsChecked());
    EXPECT_TRUE(Enabled(form1::kRows[0].remove));
    EXPECT_TRUE(Enabled(form1::kRows[2].remove));
    EXPECT_FALSE(Enabled(form1::kRows[1].remove));
    // registered_text and registered_definition_file are indexed by target number from 1, so index
    // 3 is the reply template's.
    EXPECT_STREQ(form->registered_text[1].GetText(), "a.b");
    EXPECT_STREQ(form->registered_definition_file[3].GetText(), Kori("reply.def").c_str());
    EXPECT_EQ(form->send_registered, 0);

    // A second press writes nothing and asks nothing for the closed rows.
    Press(form1::kDecide);
    // No answer is queued for this press, and folders.def still holds its single line, so the
    // closed rows neither asked nor wrote.
    EXPECT_EQ(folder.Read("kori/folders.def"), "/^SUBJECT:.*a\\.b/ " + Kori("box.fld") + "\r\n");
}

TEST_F(RegistrationTest, OnlyYesWrites)
{
    Open();
    PickHeader("TO:");
    Type(form1::kText, "boss");
    ChooseTarget(1, Kori("box.fld"));
    ChooseTarget(2, Kori("new.cmp"));
    // The No goes to target 1's confirmation and the Yes to target 2's, so only send.def is
    // written.
    guitest::AnswerNextMessageBox(WMessageBox::AnswerNo);
    guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
    Press(form1::kDecide);
    EXPECT_FALSE(folder.Exists("kori/folders.def"));
    EXPECT_EQ(folder.Read("kori/send.def"), "/^TO:.*boss/  " + Kori("new.cmp") + "\r\n");
    EXPECT_TRUE(Enabled(form1::kRows[0].tick)) << "target 1 stays open";
    EXPECT_EQ(form->send_registered, 1);
}

TEST_F(RegistrationTest, WrongOrMissingTargetFilesAreRefusedOneMessageEach)
{
    // box.FLD differs from box.fld only in the case of its extension, yet it is refused as the
    // wrong kind. noext has no extension at all.
    folder.Write("kori/box.FLD", "");
    folder.Write("kori/noext", "");
    Open();
    PickHeader("TO:");  // target 2 is for the headers of a new mail
    LeaveHeaderBox();
    Type(form1::kText, "x");
    const struct {
        int target;
        std::string path;
        const char8_t* message;
    } cases[] = {
        {1, Kori("box.FLD"), u8"ファイルの種類が違います。\n適切なファイルを選び直して下さい。"},
        {2, Kori("noext"), u8"ファイルの種類が違います。\n適切なファイルを選び直して下さい。"},
        {3, Kori("gone.cmp"), u8"このファイルは存在しません。\n実在ファイルを選び直して下さい。"},
    };
    // One refusal is queued per target in target order, so a single press must show all three
    // boxes, in this order.
    for (const auto& c : cases) {
        ChooseTarget(c.target, c.path);
        ExpectRefusal(c.message);
    }
    Press(form1::kDecide);
    CheckRefusals();
    for (const char* name : {"folders.def", "send.def", "reply.def"}) {
        EXPECT_FALSE(folder.Exists(std::string("kori/") + name)) << name;
    }
}

TEST_F(RegistrationTest, AClosedTargetsFileIsCheckedAgainOnEveryPress)
{
    Open();
    Type(form1::kText, "x");
    ChooseTarget(1, Kori("box.fld"));
    guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
    Press(form1::kDecide);
    ASSERT_FALSE(Enabled(form1::kRows[0].tick));
    // The row stays closed, yet the next press checks its file again and refuses. folders.def
    // keeps its one earlier line.
    std::filesystem::remove(Kori("box.fld"));
    ExpectRefusal(u8"このファイルは存在しません。\n実在ファイルを選び直して下さい。");
    Press(form1::kDecide);
    CheckRefusals();
    EXPECT_EQ(folder.Read("kori/folders.def"), "/^.*x/ " + Kori("box.fld") + "\r\n");
}

TEST_F(RegistrationTest, EmptyContainedTextIsRefusedBeforeAnythingElse)
{
    Open();
    ChooseTarget(1, Kori("box.FLD"));  // would be refused too, but nothing gets that far
    ExpectRefusal(u8"含まれる文字が記入されていません。", 0x30);
    Press(form1::kDecide);
    CheckRefusals();
    // Blanks are text.
    Type(form1::kText, " ");
    // Retyping the path replaces box.FLD, so the second press passes the kind check and only the
    // blank text is being tested.
    Type(form1::kRows[0].path, Kori("box.fld"));
    guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
    Press(form1::kDecide);
    // The single blank goes into the pattern unchanged, between ".*" and the closing slash.
    EXPECT_EQ(folder.Read("kori/folders.def"), "/^.* / " + Kori("box.fld") + "\r\n");
}

TEST_F(RegistrationTest, DefinitionFileSettingsOfTheIniFile)
{
    // A bare FolderDefFile name lands in kori beside KORIMAIL.ini. CompsDefFile is a full path
    // into kori/sub, which is created before Open.
    folder.Write("kori/KORIMAIL.ini", "[Global Parameters]\r\nFolderDefFile=my.def\r\nCompsDefFile=" + Kori("sub/s.def") +
                                          "\r\n");
    std::filesystem::create_directory(folder.Host("kori/sub"));
    Open();
    PickHeader("CC:");
    Type(form1::kText, "x");
    ChooseTarget(1, Kori("box.fld"));
    ChooseTarget(2, Kori("new.cmp"));
    guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
    guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
    Press(form1::kDecide);
    EXPECT_EQ(folder.Read("kori/my.def"), "/^CC:.*x/ " + Kori("box.fld") + "\r\n");
    EXPECT_EQ(folder.Read("kori/sub/s.def"), "/^CC:.*x/  " + Kori("new.cmp") + "\r\n");
}

TEST_F(RegistrationTest, JapaneseTextIsWrittenAsCodePage932AndWhatItCannotHoldIsRefused)
{
    Open();
    PickHeader("SUBJECT:");
    ChooseTarget(1, Kori("box.fld"));
    // An input method's 〜 is WAVE DASH, which code page 932 holds as 0x81 0x60.
    Type(form1::kText, guitest::Utf8(u8"会議\u301C"));
    guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
    Press(form1::kDecide);
    EXPECT_EQ(folder.Read("kori/folders.def"), "/^SUBJECT:.*\x89\xEF\x8B\x63\x81\x60/ " + Kori("box.fld") + "\r\n");

    Press(form1::kClear);  // クリア opens the row again
    ChooseTarget(1, Kori("box.fld"));
    // U+1F600 is outside code page 932, so the box names its code point and nothing is written.
    Type(form1::kText, guitest::Utf8(u8"a\U0001F600"));
    ExpectRefusal(u8"「含まれる文字」に、シフトJISで書けない文字 (U+1F600) があります。\n別の文字に直して下さい。");
    Press(form1::kDecide);
    CheckRefusals();
    // A placeholder of an ASCII byte typed (a line feed in disguise) is no byte either.
    Press(form1::kClear);
    ChooseTarget(1, Kori("box.fld"));
    Type(form1::kText, guitest::Utf8(u8"a\uF70A"));
    ExpectRefusal(u8"「含まれる文字」に、シフトJISで書けない文字 (U+F70A) があります。\n別の文字に直して下さい。");
    Press(form1::kDecide);
    CheckRefusals();
    // Still only the first line, so neither refused press wrote anything.
    EXPECT_EQ(folder.Read("kori/folders.def"), "/^SUBJECT:.*\x89\xEF\x8B\x63\x81\x60/ " + Kori("box.fld") + "\r\n");
}

TEST_F(RegistrationTest, AFailedWriteChangesNothingAndKeepsTheTargetOpen)
{
    // kori/plain is a regular file, so folders.def under plain/ cannot be created. The second
    // queued answer is for the failure box that follows the Yes.
    folder.Write("kori/plain", "x");
    folder.Write("kori/KORIMAIL.ini", "[Global Parameters]\r\nFolderDefFile=" + Kori("plain/folders.def") + "\r\n");
    Open();
    Type(form1::kText, "x");
    ChooseTarget(1, Kori("box.fld"));
    guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
    const auto failure = guitest::AnswerNextMessageBox(WMessageBox::AnswerOK);
    Press(form1::kDecide);
    EXPECT_EQ(failure->caption, Utf8(u8"実行不可能"));
    EXPECT_NE(failure->text.find(Kori("plain/folders.def")), std::string::npos) << failure->text;
    EXPECT_EQ(failure->icon, 0x10u);
    // The file standing in the way keeps its content.
    EXPECT_EQ(folder.Read("kori/plain"), "x");
    EXPECT_TRUE(Enabled(form1::kRows[0].tick));
    EXPECT_FALSE(Enabled(form1::kRows[0].remove));
    EXPECT_TRUE(form->registered_text[1].IsEmpty());
}

// Another Mok writing the definition file holds its writers' lock: after a short wait the
// registration says so, writes nothing and leaves the row open.
TEST_F(RegistrationTest, AnotherMokWritingTheFileIsSaidAndTheTargetStaysOpen)
{
    folder.Write("kori/folders.def", "old\r\n");
    WriterLock otherMok;
    // A wait of zero takes the lock at once or fails. otherMok holds it until the test ends, so
    // the form's attempt meets a held lock.
    ASSERT_EQ(otherMok.Take(folder.Host("kori/folders.def"), std::chrono::milliseconds(0)), WriterLock::Result::taken);
    Open();
    Type(form1::kText, "x");
    ChooseTarget(1, Kori("box.fld"));
    guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
    ExpectRefusal(u8"他のMokがこのファイルを書き込み中です。しばらくしてからやり直して下さい。\n");
    // The refusal text ends with the definition file's path on the line after the message.
    pendingRefusals.back().text += Kori("folders.def");
    Press(form1::kDecide);
    CheckRefusals();
    EXPECT_EQ(folder.Read("kori/folders.def"), "old\r\n");
    EXPECT_TRUE(Enabled(form1::kRows[0].tick));
    EXPECT_FALSE(Enabled(form1::kRows[0].remove));
}

}  // namespace
