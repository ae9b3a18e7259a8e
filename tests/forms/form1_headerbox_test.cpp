// The header box: mail files dropped on it, header values, "固定", the send-template rule,
// the target rows, "クリア" and "設定".
#include "formtest.h"

#include "toolkit/widgets/wmessagebox.h"

namespace {

using guitest::Utf8;

// The "Body: x" line comes after the blank line that ends the headers, so the drop test expects
// only FROM: and SUBJECT: to be offered, never BODY:.
const char kMail[] = "From: a\r\nSubject: Hello World\r\n\r\nBody: x\r\n";

// Adds only Drop to MainFormTest, whose folder, form and helpers such as Open, Press, PickHeader
// and HeaderItems every test here uses.
class HeaderBoxTest : public MainFormTest {
protected:
    // Drops one file, named by its host path in the test folder, onto the header box control; the
    // result is whatever guitest::DropFiles reports.
    bool Drop(const std::string& name)
    {
        return guitest::DropFiles(Control(form1::kHeaderBox), {folder.Host(name)});
    }
};

TEST_F(HeaderBoxTest, ADroppedMailOffersItsHeadersAndTheirValues)
{
    folder.Write("mail.txt", kMail);
    folder.Write("other.txt", "To: b\r\n");
    Open();
    ASSERT_TRUE(Drop("mail.txt"));
    // Header names come back upper-cased with their colon, in the mail's order, so combo_2 item 1
    // holds the second header's value (SUBJECT's "Hello World"); with no header chosen yet the
    // selection is -1.
    EXPECT_EQ(HeaderItems(), (std::vector<std::string>{"FROM:", "SUBJECT:"}));
    EXPECT_EQ(form->combo_2->GetItemText(1), WString("Hello World"));
    EXPECT_EQ(form->combo_1->GetSelected(), -1);

    PickHeader("SUBJECT:");
    EXPECT_EQ(form->textb_1->GetText(), WString("Hello World"));

    // "固定" keeps the contained text while other headers are tried.
    Press(form1::kFixed);
    PickHeader("FROM:");
    EXPECT_EQ(form->textb_1->GetText(), WString("Hello World"));

    // A second drop is refused until "クリア"; the first mail's headers stay.
    const auto refusal = guitest::AnswerNextMessageBox(WMessageBox::AnswerOK);
    Drop("other.txt");
    EXPECT_EQ(refusal->text, Utf8(u8"クリアボタンを押すまで\nヘッダのドロップはできません。"));
    EXPECT_EQ(refusal->icon, 0x10u);
    EXPECT_EQ(HeaderItems(), (std::vector<std::string>{"FROM:", "SUBJECT:"}));

    // "クリア" goes back to the header list, in file order, and unticks "固定".
    folder.Write("select.rdf", "TO:\r\nCC:\r\nX-MAILER:\r\n");
    Press(form1::kClear);
    EXPECT_EQ(HeaderItems(), (std::vector<std::string>{"TO:", "CC:", "X-MAILER:"}));
    EXPECT_EQ(form->combo_2->GetCount(), 0);
    EXPECT_FALSE(form->checkbox_5->IsChecked());
    EXPECT_EQ(form->textb_1->GetText(), WString(""));
    // The refusal is gone once cleared: other.txt, whose only header is To:, now fills the box.
    EXPECT_TRUE(Drop("other.txt"));
    EXPECT_EQ(HeaderItems(), std::vector<std::string>{"TO:"});
}

// With no mail dropped there are no values in combo_2, so choosing a header has nothing to copy
// over the typed text.
TEST_F(HeaderBoxTest, WithoutAMailChoosingAHeaderLeavesTheTextAlone)
{
    Open();
    form->textb_1->SetText("typed");
    PickHeader("FROM:");
    EXPECT_EQ(form->textb_1->GetText(), WString("typed"));
}

TEST_F(HeaderBoxTest, AMailFileThatCannotBeReadIsReportedAndChangesNothing)
{
    // A folder named like a mail file cannot be read, so the drop must fail with the caption
    // checked below and the file's desktop name in the text.
    std::filesystem::create_directory(folder.Host("dir.txt"));
    Open();
    const auto seen = guitest::AnswerNextMessageBox(WMessageBox::AnswerOK);
    Drop("dir.txt");
    EXPECT_EQ(seen->caption, Utf8(u8"実行不可能"));
    EXPECT_NE(seen->text.find(TempFolder::DesktopName(folder.Host("dir.txt"))), std::string::npos) << seen->text;
    // Nothing is counted as loaded, so the box keeps the six header names it opened with.
    EXPECT_EQ(form->mail_headers_loaded, 0);
    EXPECT_EQ(HeaderItems().size(), 6u);
}

// Row 1's tick is checkbox_2 and its path box is textb_4; FROM: must close the row and empty its
// path even after it was opened and filled.
TEST_F(HeaderBoxTest, TheSendTemplateFitsOnlyToSubjectAndCc)
{
    Open();
    Press(form1::kRows[1].tick);
    Type(form1::kRows[1].path, "/x/new.cmp");
    PickHeader("FROM:");
    LeaveHeaderBox();
    EXPECT_FALSE(form->checkbox_2->IsEnabled());
    EXPECT_FALSE(form->checkbox_2->IsChecked());
    EXPECT_FALSE(Enabled(form1::kRows[1].path));
    EXPECT_FALSE(Enabled(form1::kRows[1].browse));
    EXPECT_EQ(form->textb_4->GetText(), WString(""));

    for (const char* header : {"TO:", "SUBJECT:", "CC:"}) {
        // BCC: first closes the row again, so each pass sees its own header open it; the ASSERT
        // stops the loop if that starting state is wrong.
        PickHeader("BCC:");
        LeaveHeaderBox();
        ASSERT_FALSE(form->checkbox_2->IsEnabled()) << header;
        PickHeader(header);
        LeaveHeaderBox();
        EXPECT_TRUE(form->checkbox_2->IsEnabled()) << header;
        EXPECT_FALSE(form->checkbox_2->IsChecked()) << header;
    }
}

TEST_F(HeaderBoxTest, AfterASendRegistrationTheSendRowStaysClosed)
{
    folder.Write("kori/new.cmp", "");
    Open();
    PickHeader("TO:");
    Type(form1::kText, "x");
    Press(form1::kRows[1].tick);
    Type(form1::kRows[1].path, Kori("new.cmp"));
    // The Yes answer goes to the confirmation that "設定"-style deciding asks before writing the
    // rule.
    guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
    Press(form1::kDecide);
    // Once send_registered is set, a header that would normally open the send row leaves it closed
    // but keeps the registered path in textb_4.
    ASSERT_EQ(form->send_registered, 1);
    PickHeader("SUBJECT:");
    LeaveHeaderBox();
    EXPECT_FALSE(form->checkbox_2->IsEnabled());
    EXPECT_FALSE(form->checkbox_2->IsChecked());
    EXPECT_EQ(form->textb_4->GetText(), WString(Kori("new.cmp").c_str())) << "a registered path stays";
}

TEST_F(HeaderBoxTest, TickingARowOpensItAndUntickingEmptiesIt)
{
    Open();
    // The tick toggles: a first press enables row 2's path and browse, a second disables them and
    // empties textb_5.
    Press(form1::kRows[2].tick);
    EXPECT_TRUE(Enabled(form1::kRows[2].path));
    EXPECT_TRUE(Enabled(form1::kRows[2].browse));
    Type(form1::kRows[2].path, "/x/re.cmp");
    Press(form1::kRows[2].tick);
    EXPECT_FALSE(Enabled(form1::kRows[2].path));
    EXPECT_FALSE(Enabled(form1::kRows[2].browse));
    EXPECT_EQ(form->textb_5->GetText(), WString(""));
}

TEST_F(HeaderBoxTest, ClearOpensEveryRowAgainButKeepsTheRegistrations)
{
    folder.Write("kori/box.fld", "");
    Open();
    PickHeader("FROM:");
    Type(form1::kText, "x");
    Press(form1::kRows[0].tick);
    Type(form1::kRows[0].path, Kori("box.fld"));
    Press(form1::kRows[3].tick);
    guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
    Press(form1::kDecide);
    // "クリア" after a registration empties the text and the used rows, disables every path and
    // browse, unticks the boxes, yet keeps row 0's remove button, the registered text and the
    // FROM: choice.
    Press(form1::kClear);
    for (const char* name : {form1::kText, form1::kRows[0].path, form1::kRows[3].path}) {
        EXPECT_EQ(guitest::ShownText(Control(name)), "") << name;
    }
    for (const char* name : {form1::kRows[0].path, form1::kRows[1].path, form1::kRows[2].path, form1::kRows[3].path, form1::kRows[0].browse, form1::kRows[1].browse, form1::kRows[2].browse, form1::kRows[3].browse}) {
        EXPECT_FALSE(Enabled(name)) << name;
    }
    EXPECT_TRUE(form->checkbox_1->IsEnabled());
    EXPECT_FALSE(form->checkbox_2->IsEnabled()) << "FROM: takes no send template";
    EXPECT_TRUE(form->checkbox_3->IsEnabled());
    EXPECT_FALSE(form->checkbox_1->IsChecked());
    EXPECT_FALSE(form->checkbox_4->IsChecked());
    EXPECT_TRUE(Enabled(form1::kRows[0].remove)) << "the registration can still be taken back";
    EXPECT_STREQ(form->registered_text[1].GetText(), "x");
    EXPECT_EQ(form->combo_1->GetItemText(form->combo_1->GetSelected()), WString("FROM:"));
}

TEST_F(HeaderBoxTest, SavedHeaderListsRefillTheBoxInFileOrder)
{
    Open();
    // Move "BCC:" out of the select list in the editor and save.
    guitest::ActOnNextDialog([](guitest::Handle dialog) {
        guitest::PickItem(guitest::FindControl(dialog, form2::kInside), 0);  // BCC:, first in sorted order
        guitest::PressButton(guitest::FindControl(dialog, form2::kMoveOut));
        guitest::PressButton(guitest::FindControl(dialog, form2::kDecide));
    });
    Press(form1::kSettings);
    EXPECT_EQ(folder.Read("select.rdf"), "CC:\r\nFROM:\r\nRECOMMENDED-TO:\r\nSUBJECT:\r\nTO:\r\n");
    EXPECT_EQ(HeaderItems(), (std::vector<std::string>{"CC:", "FROM:", "RECOMMENDED-TO:", "SUBJECT:", "TO:"}));

    // select.rdf written, noselect.rdf not (a folder stands in its place): the editor stays
    // open with the message, and cancelling it still refills the box from the new file.
    std::filesystem::remove(folder.Host("noselect.rdf"));
    std::filesystem::create_directory(folder.Host("noselect.rdf"));
    // A shared_ptr holding a shared_ptr lets the copied lambda hand back the message box record it
    // arms inside the dialog, so the test can read it after the dialog is gone.
    const auto failure = std::make_shared<std::shared_ptr<const guitest::MessageBoxSeen>>();
    guitest::ActOnNextDialog([failure](guitest::Handle dialog) {
        guitest::PickItem(guitest::FindControl(dialog, form2::kInside), 0);  // CC:
        guitest::PressButton(guitest::FindControl(dialog, form2::kMoveOut));
        *failure = guitest::AnswerNextMessageBox(WMessageBox::AnswerOK);
        guitest::PressButton(guitest::FindControl(dialog, form2::kDecide));
        guitest::PressButton(guitest::FindControl(dialog, form2::kCancel));
    });
    Press(form1::kSettings);
    ASSERT_TRUE(*failure);
    EXPECT_NE((*failure)->text.find("noselect.rdf"), std::string::npos) << (*failure)->text;
    EXPECT_EQ(folder.Read("select.rdf"), "FROM:\r\nRECOMMENDED-TO:\r\nSUBJECT:\r\nTO:\r\n");
    EXPECT_EQ(HeaderItems(), (std::vector<std::string>{"FROM:", "RECOMMENDED-TO:", "SUBJECT:", "TO:"}));
    std::filesystem::remove(folder.Host("noselect.rdf"));

    // Cancelled: nothing refilled.
    folder.Write("select.rdf", "ZZ:\r\n");
    guitest::ActOnNextDialog([](guitest::Handle dialog) { guitest::PressButton(guitest::FindControl(dialog, form2::kCancel)); });
    Press(form1::kSettings);
    EXPECT_EQ(HeaderItems().size(), 4u);
}

}  // namespace
