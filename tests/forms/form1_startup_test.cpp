// The main form as it comes up: its controls, the header list, and finding the INI file.
#include "formtest.h"

#include "toolkit/widgets/wapplication.h"

namespace {

TEST_F(MainFormTest, StartsWithTheTargetRowsClosedAndTheHeaderListSorted)
{
    // Open() builds the form; every check below is on its state before any user action.
    Open();
    EXPECT_EQ(guitest::ShownText(guitest::WindowOf(*form)), "Mok1.19-Korimail Easy Filter");
    // Each of the four rows has its path, browse and remove controls switched off, while the four
    // tick boxes are on and unticked.
    for (const char* name : {form1::kRows[0].path, form1::kRows[1].path, form1::kRows[2].path, form1::kRows[3].path, form1::kRows[0].browse, form1::kRows[1].browse, form1::kRows[2].browse, form1::kRows[3].browse, form1::kRows[0].remove, form1::kRows[1].remove,
                             form1::kRows[2].remove, form1::kRows[3].remove}) {
        EXPECT_FALSE(Enabled(name)) << name;
    }
    for (WCheckBox* box : {form->checkbox_1, form->checkbox_2, form->checkbox_3, form->checkbox_4}) {
        EXPECT_TRUE(box->IsEnabled()) << box->GetName().GetText();
        EXPECT_FALSE(box->IsChecked()) << box->GetName().GetText();
    }
    // The header list shows the six headers sorted by name, whatever their order in the file, with
    // nothing selected.
    EXPECT_EQ(HeaderItems(), (std::vector<std::string>{"BCC:", "CC:", "FROM:", "RECOMMENDED-TO:", "SUBJECT:", "TO:"}));
    EXPECT_EQ(form->combo_1->GetSelected(), -1);
    // With no list files present, opening writes both. The six headers above, each followed by
    // CRLF, come to 5+7+10+17+5+6 = 50 bytes. The noselect file holds 150 bytes.
    EXPECT_EQ(folder.Read("select.rdf").size(), 50u);
    EXPECT_EQ(folder.Read("noselect.rdf").size(), 150u);
    EXPECT_STREQ(form->ini_path.GetText(), IniPath().c_str());

    // This control exists but is neither visible nor reachable with Tab.
    const guitest::Handle hidden = Control(form1::kHeaderValues);
    EXPECT_FALSE(guitest::IsVisible(hidden));
    EXPECT_FALSE(guitest::TakesTabFocus(hidden));
}

TEST_F(MainFormTest, OnlyTheHeaderBoxTakesDroppedFiles)
{
    // One header line in the file should become a single upper-cased entry, "TO:", once dropped on
    // the header box.
    folder.Write("mail.txt", "To: a\r\n");
    Open();
    // Every other control refuses the drop, and mail_headers_loaded staying 0 shows that none of
    // these drops reached the header loading.
    for (const char* name : {form1::kText, form1::kRows[0].path, form1::kTextLabel, form1::kDecide, form1::kFixed, form1::kFixedLabel}) {
        EXPECT_FALSE(guitest::DropFiles(Control(name), {folder.Host("mail.txt")})) << name;
    }
    EXPECT_EQ(form->mail_headers_loaded, 0);
    EXPECT_TRUE(guitest::DropFiles(Control(form1::kHeaderBox), {folder.Host("mail.txt")}));
    EXPECT_EQ(HeaderItems(), std::vector<std::string>{"TO:"});
}

TEST_F(MainFormTest, AnExistingFolderCountsAsTheIniFile)
{
    // The INI file is replaced by a directory of the same name; it still counts as found, so no
    // dialog appears.
    std::filesystem::remove(folder.Host("kori/KORIMAIL.ini"));
    std::filesystem::create_directory(folder.Host("kori/KORIMAIL.ini"));
    Open();  // no dialog: the helper fails the test on any modal window
    EXPECT_STREQ(form->ini_path.GetText(), IniPath().c_str());
}

TEST_F(MainFormTest, AMissingLocatorAsksForTheIniFileFirst)
{
    // With no locator file, the INI location dialog comes up while Open() is still running. The
    // handler types the path and presses the dialog's decide button.
    std::filesystem::remove(folder.Host("mokxxx.ini"));
    const auto seen = guitest::ActOnNextDialog([&](guitest::Handle dialog) {
        // The main form is still being made and cannot be used yet.
        const guitest::Handle edit = guitest::FindControl(dialog, form3::kPath);
        guitest::TypeText(edit, IniPath());
        guitest::PressButton(guitest::FindControl(dialog, form3::kDecide));
    });
    Open();
    EXPECT_TRUE(seen->shown);
    EXPECT_EQ(seen->caption, guitest::Utf8(u8"KORIMAIL.iniファイルの位置認識"));
    EXPECT_STREQ(form->ini_path.GetText(), IniPath().c_str());
    // Deciding writes a new locator file: a [Global] section naming the INI path, with CRLF line
    // ends.
    EXPECT_EQ(folder.Read("mokxxx.ini"), "[Global]\r\nKorimailiniPlace=" + IniPath() + "\r\n");
}

TEST_F(MainFormTest, ClosingTheIniDialogGoesOnWithWhatTheLocatorSays)
{
    // Closing the dialog falls back to the default path when there is no locator, and keeps the
    // locator's path even when that path does not exist.
    struct Case {
        const char* what;
        bool locator;
        const char* expectedIniPath;
    } cases[] = {
        {"no locator file", false, "\\kori\\KORIMAIL.ini"},
        {"a locator naming nothing that exists", true, "/nowhere/KORIMAIL.ini"},
    };
    for (const Case& c : cases) {
        // The locator is removed on each pass so the previous case's file does not carry over.
        std::filesystem::remove(folder.Host("mokxxx.ini"));
        if (c.locator) {
            folder.Write("mokxxx.ini", std::string("[Global]\r\nKorimailiniPlace=") + c.expectedIniPath + "\r\n");
        }
        const auto seen = guitest::ActOnNextDialog([](guitest::Handle dialog) { guitest::Close(dialog); });
        Open();
        EXPECT_TRUE(seen->shown) << c.what;
        EXPECT_STREQ(form->ini_path.GetText(), c.expectedIniPath) << c.what;
        EXPECT_TRUE(form->IsVisible()) << c.what;
        // The form is closed before the next pass opens a new one.
        CloseForm();
    }
}

TEST_F(MainFormTest, QuittingTheIniDialogEndsTheProgramBeforeTheFormIsUsable)
{
    // The INI file is gone but the locator stays, so the dialog still appears and its quit button
    // ends the program.
    std::filesystem::remove(folder.Host("kori/KORIMAIL.ini"));
    guitest::ActOnNextDialog([](guitest::Handle dialog) { guitest::PressButton(guitest::FindControl(dialog, form3::kQuit)); });
    Open();
    // The quit request is pending: the program's loop returns at once, with the dialog's code.
    EXPECT_EQ(GetApplication()->RunMessageLoop(), 1);
}

TEST_F(MainFormTest, QuitButtonAndCloseBoxCloseTheFormAndEndTheLoop)
{
    // Both the quit button and the close box end the message loop with 0 and destroy the form's
    // window.
    for (const char* how : {"終了", "close box"}) {
        Open();
        if (std::string(how) == "close box") {
            guitest::Close(guitest::WindowOf(*form));
        } else {
            Press(form1::kQuit);
        }
        EXPECT_EQ(GetApplication()->RunMessageLoop(), 0) << how;
        EXPECT_FALSE(form->HasWindow()) << how;
        CloseForm();
    }
}

}  // namespace
