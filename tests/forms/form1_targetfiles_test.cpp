// "検索" and "削除": choosing a target's file, and taking a registration back.
#include "formtest.h"

#include "toolkit/files/writerlock.h"
#include "toolkit/widgets/wmessagebox.h"

namespace {

using guitest::Utf8;

const std::string kOldRules = "/^FROM:.*\x95\x5C/ C:\\kori\\old.fld\r\nlast rule without line end";

class TargetFilesTest : public MainFormTest {
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        folder.Write("kori/box.fld", "");
        folder.Write("kori/new.cmp", "");
        folder.Write("kori/folders.def", kOldRules);
    }

    // Registers target n with the path and contained text "x", answering Yes.
    void Register(int n, const std::string& path)
    {
        Type(form1::kText, "x");
        Press(form1::kRows[n - 1].tick);
        Type(form1::kRows[n - 1].path, path);
        guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
        Press(form1::kDecide);
    }
};

TEST_F(TargetFilesTest, BrowseOffersTheTargetsPatternAndFillsThePathBox)
{
    Open();
    // A header the send template fits, so the send row stays open when the header box
    // loses the focus it has from the start on a desktop.
    PickHeader("SUBJECT:");
    const struct {
        const char* check;
        const char* browse;
        const char* box;
        const char8_t* filter;
        std::string chosen;
    } cases[] = {
        {form1::kRows[0].tick, form1::kRows[0].browse, form1::kRows[0].path, u8"振分け先(*.fld)", Kori("box.fld")},
        {form1::kRows[1].tick, form1::kRows[1].browse, form1::kRows[1].path, u8"テンプレートファイル(*.cmp)", Kori("new.cmp")},
        {form1::kRows[3].tick, form1::kRows[3].browse, form1::kRows[3].path, u8"テンプレートファイル(*.cmp)", Kori("new.cmp")},
    };
    for (const auto& c : cases) {
        Press(c.check);
        const auto seen = guitest::ChooseFileInNextDialog(c.chosen);
        Press(c.browse);
        ASSERT_TRUE(seen->shown) << c.browse;
        EXPECT_EQ(seen->filters, std::vector<std::string>{Utf8(c.filter)}) << c.browse;
        EXPECT_EQ(seen->title, Utf8(u8"ファイル選択"));
        EXPECT_EQ(seen->acceptButton, Utf8(u8"選択"));
        EXPECT_TRUE(seen->resizable);
        EXPECT_EQ(seen->directory, folder.Host("kori")) << "the INI file's folder";
        EXPECT_EQ(guitest::ShownText(Control(c.box)), TempFolder::DesktopName(c.chosen)) << c.browse;
    }

    // Cancelled: the path box keeps what it had.
    Type(form1::kRows[0].path, "typed.fld");
    guitest::CancelNextFileDialog();
    Press(form1::kRows[0].browse);
    EXPECT_EQ(form->textb_3->GetText(), WString("typed.fld"));
}

TEST_F(TargetFilesTest, DeleteWithYesRestoresTheFileAndOpensTheRow)
{
    Open();
    Register(1, Kori("box.fld"));
    ASSERT_NE(folder.Read("kori/folders.def"), kOldRules);

    const auto no = guitest::AnswerNextMessageBox(WMessageBox::AnswerNo);
    Press(form1::kRows[0].remove);
    EXPECT_EQ(no->caption, Utf8(u8"確認"));
    EXPECT_EQ(no->text, Kori("folders.def") + Utf8(u8"に書き込まれた\nxの設定を\n削除しますか?"));
    EXPECT_EQ(no->icon, 0x30u);
    EXPECT_NE(folder.Read("kori/folders.def"), kOldRules) << "No deletes nothing";

    Press(form1::kClear);  // "クリア" in between does not stand in the way
    guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
    Press(form1::kRows[0].remove);
    EXPECT_EQ(folder.Read("kori/folders.def"), kOldRules);
    EXPECT_TRUE(form->checkbox_1->IsEnabled());
    EXPECT_FALSE(form->checkbox_1->IsChecked());
    EXPECT_EQ(form->textb_3->GetText(), WString(""));
    EXPECT_FALSE(Enabled(form1::kRows[0].remove));
    EXPECT_TRUE(form->registered_text[1].IsEmpty());
}

TEST_F(TargetFilesTest, DeleteTakesBackOnlyTheRegisteredLine)
{
    Open();
    Register(1, Kori("box.fld"));
    const std::string mine = "/^.*x/ " + Kori("box.fld") + "\r\n";
    const std::string foreign = "/^TO:.*boss/ C:\\kori\\boss.fld\r\n";

    // Another program put its rule in front since: that one stays.
    folder.Write("kori/folders.def", foreign + mine + kOldRules);
    guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
    Press(form1::kRows[0].remove);
    EXPECT_EQ(folder.Read("kori/folders.def"), foreign + kOldRules);

    // The rule was edited away by hand: said so, file unchanged, row open again.
    Register(1, Kori("box.fld"));
    folder.Write("kori/folders.def", kOldRules);
    guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
    const auto missing = guitest::AnswerNextMessageBox(WMessageBox::AnswerOK);
    Press(form1::kRows[0].remove);
    EXPECT_EQ(missing->caption, Utf8(u8"実行不可能"));
    EXPECT_EQ(missing->text, Utf8(u8"この設定はもう定義ファイルにないため、入力欄を元に戻します。\n") + Kori("folders.def"));
    EXPECT_EQ(folder.Read("kori/folders.def"), kOldRules);
    EXPECT_TRUE(form->checkbox_1->IsEnabled());
}

TEST_F(TargetFilesTest, AFileThatCannotBeRewrittenKeepsTheRegistration)
{
    Open();
    Register(1, Kori("box.fld"));
    std::filesystem::remove(Kori("folders.def"));
    guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
    const auto failure = guitest::AnswerNextMessageBox(WMessageBox::AnswerOK);
    Press(form1::kRows[0].remove);
    EXPECT_NE(failure->text.find(Kori("folders.def")), std::string::npos) << failure->text;
    EXPECT_FALSE(folder.Exists("kori/folders.def")) << "nothing is created";
    EXPECT_TRUE(Enabled(form1::kRows[0].remove)) << "the user can try again";
    EXPECT_STREQ(form->registered_text[1].GetText(), "x");
}

TEST_F(TargetFilesTest, DeletingTheSendTargetReopensItOnlyForItsHeaders)
{
    Open();
    PickHeader("TO:");
    Register(2, Kori("new.cmp"));
    PickHeader("FROM:");
    LeaveHeaderBox();
    guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
    Press(form1::kRows[1].remove);
    EXPECT_EQ(folder.Read("kori/send.def"), "");
    EXPECT_FALSE(form->checkbox_2->IsEnabled());
    EXPECT_FALSE(form->checkbox_2->IsChecked());
    EXPECT_EQ(form->textb_4->GetText(), WString(""));
    EXPECT_EQ(form->send_registered, 0);
}

// Another Mok writing the definition file holds its writers' lock: after a short wait the
// deletion says so, writes nothing and can be tried again.
TEST_F(TargetFilesTest, DeleteWhileAnotherMokWritesTheFileIsSaidAndChangesNothing)
{
    Open();
    Register(1, Kori("box.fld"));
    const std::string registered = folder.Read("kori/folders.def");
    WriterLock otherMok;
    ASSERT_EQ(otherMok.Take(folder.Host("kori/folders.def"), std::chrono::milliseconds(0)), WriterLock::Result::taken);

    guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
    const auto refused = guitest::AnswerNextMessageBox(WMessageBox::AnswerOK);
    Press(form1::kRows[0].remove);
    formtest::ExpectSeenRefusal(*refused, Utf8(u8"他のMokがこのファイルを書き込み中です。しばらくしてからやり直して下さい。\n") +
                                              Kori("folders.def"));
    EXPECT_EQ(folder.Read("kori/folders.def"), registered);
    EXPECT_TRUE(Enabled(form1::kRows[0].remove)) << "the user can try again";

    otherMok.Release();
    guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
    Press(form1::kRows[0].remove);
    EXPECT_EQ(folder.Read("kori/folders.def"), kOldRules);
}

TEST_F(TargetFilesTest, NothingToDeleteIsSaid)
{
    Open();
    // The button is open only after a registration; the handler still guards itself.
    form->cb_8->Enable(true);
    const auto seen = guitest::AnswerNextMessageBox(WMessageBox::AnswerOK);
    Press(form1::kRows[0].remove);
    EXPECT_EQ(seen->text, Utf8(u8"削除は出来ません"));
    EXPECT_EQ(seen->icon, 0x10u);
    EXPECT_EQ(folder.Read("kori/folders.def"), kOldRules);
}

}  // namespace
