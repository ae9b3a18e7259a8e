// The INI location dialog driven as a user drives it: typing, browsing, deciding, quitting.
#include "forms/locator/form3.h"

#include "formtest.h"

#include "settings/locatorfile.h"
#include "toolkit/core/wresourceid.h"
#include "toolkit/widgets/wexeapplication.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

namespace {

using formtest::Cp932Of;
using formtest::ExpectRefusal;
using guitest::PressButton;
using guitest::TypeText;
using guitest::WindowOf;

// The locator file's creation template: no value and no line end after the equals sign.
const std::string kTemplate = "[Global]\r\nKorimailiniPlace=";
const char8_t kInvalidLocation[] = u8"ファイルが実在しない、\r\n又はファイル名が不適切です。\r\nやり直して下さい。";

class Form3Test : public ::testing::Test {
protected:
    // Shows the dialog modally; act is what the user does while it is up.
    std::shared_ptr<const guitest::DialogSeen> Run(std::function<void()> act)
    {
        const auto seen = guitest::ActOnNextDialog([act](guitest::Handle) { act(); });
        EXPECT_TRUE(form.LoadWindow(nullptr, WResourceID("ID_Form3")));
        EXPECT_FALSE(form.HasWindow());
        return seen;
    }

    guitest::Handle TextBox() const { return WindowOf(*form.textb_1); }
    void CloseBox() const { guitest::Close(WindowOf(form)); }
    std::string Locator() const { return folder.Read("mokxxx.ini"); }

    TempFolder folder;
    Form3 form{folder.ProgramDirectory()};
};

struct AcceptanceCase {
    const char* name;
    const char* existing;  // what the folder holds: a file, or a folder when isFolder
    bool isFolder;
    const char* typed;     // file name typed after the folder; null: nothing typed at all
    bool accepted;
};

void PrintTo(const AcceptanceCase& c, std::ostream* os)
{
    *os << c.name;
}

class Form3AcceptanceTest : public Form3Test, public ::testing::WithParamInterface<AcceptanceCase> {};

// Accepted: the dialog closes and the locator file remembers the path. Refused: the one
// message, the text box emptied, the dialog still up, nothing written.
TEST_P(Form3AcceptanceTest, DecideChecksThePath)
{
    const AcceptanceCase& c = GetParam();
    if (c.isFolder) {
        ASSERT_TRUE(std::filesystem::create_directory(folder.Host(c.existing)));
    } else if (c.existing) {
        folder.Write(c.existing, "[Global Parameters]\r\n");
    }
    const std::string typed = c.typed ? folder.Host(c.typed) : "";
    std::shared_ptr<const guitest::MessageBoxSeen> box;
    Run([&] {
        TypeText(TextBox(), typed);
        if (!c.accepted) {
            box = guitest::AnswerNextMessageBox(WMessageBox::AnswerOK);
        }
        PressButton(WindowOf(*form.cb_2));
        if (!c.accepted) {
            ExpectRefusal(*box, form.message_box, WString(kInvalidLocation));
            EXPECT_EQ(box->owner, guitest::Utf8(u8"KORIMAIL.iniファイルの位置認識"));
            EXPECT_TRUE(form.textb_1->GetText().IsEmpty());
            EXPECT_TRUE(guitest::IsVisible(WindowOf(form)));
            CloseBox();
        }
    });
    if (c.accepted) {
        EXPECT_EQ(Locator(), kTemplate + Cp932Of(typed) + "\r\n");
    } else {
        EXPECT_FALSE(folder.Exists("mokxxx.ini"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, Form3AcceptanceTest,
    ::testing::Values(AcceptanceCase{"LowerCase", "korimail.ini", false, "korimail.ini", true},
                      AcceptanceCase{"Capitalised", "Korimail.ini", false, "Korimail.ini", true},
                      AcceptanceCase{"UpperCaseBase", "KORIMAIL.ini", false, "KORIMAIL.ini", true},
                      AcceptanceCase{"FolderOfThatName", "KORIMAIL.ini", true, "KORIMAIL.ini", true},
                      AcceptanceCase{"UpperCaseExtension", "KORIMAIL.INI", false, "KORIMAIL.INI", false},
                      AcceptanceCase{"MixedCaseBase", "KoriMail.ini", false, "KoriMail.ini", false},
                      AcceptanceCase{"Missing", nullptr, false, "KORIMAIL.ini", false},
                      // The file exists under that very name, so only the extension refuses it.
                      AcceptanceCase{"BlankAfterTheExtension", "KORIMAIL.ini ", false, "KORIMAIL.ini ", false},
                      AcceptanceCase{"Empty", nullptr, false, nullptr, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Double-byte folder names, one with 0x5C as a trail byte (表, ソ), go into the template's
// empty value line as their code page 932 bytes.
TEST_F(Form3Test, SavedValueIsTheTypedPathByteForByte)
{
    folder.MakeFolder("表示ソフト");
    folder.Write("表示ソフト/Korimail.ini", "");
    folder.Write("mokxxx.ini", kTemplate);
    const std::string typed = folder.Host("表示ソフト/Korimail.ini");
    Run([&] {
        TypeText(TextBox(), typed);
        PressButton(WindowOf(*form.cb_2));
    });
    EXPECT_EQ(Locator(), kTemplate + Cp932Of(typed) + "\r\n");
    EXPECT_EQ(ReadIniLocation(folder.ProgramDirectory() + "mokxxx.ini").Bytes(), Cp932Of(typed));
}

TEST_F(Form3Test, BrowsingAndCancellingLeavesTheTemplateAndTheText)
{
    Run([&] {
        TypeText(TextBox(), "typed");
        const auto dialog = guitest::CancelNextFileDialog();
        PressButton(WindowOf(*form.cb_1));
        EXPECT_EQ(dialog->title, guitest::Utf8(u8"ファイル選択"));
        EXPECT_EQ(dialog->acceptButton, guitest::Utf8(u8"選択"));
        EXPECT_THAT(dialog->filters, ::testing::ElementsAre(guitest::Utf8(u8"iniファイル(*.ini)")));
        EXPECT_EQ(form.textb_1->GetText(), WString("typed"));
        CloseBox();
    });
    EXPECT_EQ(Locator(), kTemplate);
    EXPECT_EQ(Locator().size(), 27u);
}

TEST_F(Form3Test, ChosenFileFillsTheTextBoxAndDecideRemembersIt)
{
    folder.Write("KORIMAIL.ini", "");
    const std::string chosen = folder.Host("KORIMAIL.ini");
    Run([&] {
        guitest::ChooseFileInNextDialog(chosen);
        PressButton(WindowOf(*form.cb_1));
        EXPECT_EQ(form.textb_1->GetText().Bytes(), Cp932Of(TempFolder::DesktopName(chosen)));
        EXPECT_EQ(Locator(), kTemplate) << "browsing made the template";
        PressButton(WindowOf(*form.cb_2));
    });
    EXPECT_EQ(Locator(), kTemplate + Cp932Of(TempFolder::DesktopName(chosen)) + "\r\n");
}

enum class QuitBy { Button, Escape };

void PrintTo(QuitBy way, std::ostream* os)
{
    *os << (way == QuitBy::Button ? "Button" : "Escape");
}

class Form3QuitTest : public Form3Test, public ::testing::WithParamInterface<QuitBy> {};

// "終了" and Escape end the dialog with a quit request of code 1 and save nothing.
TEST_P(Form3QuitTest, QuitRequestsCodeOne)
{
    WExeApplication application;
    folder.Write("KORIMAIL.ini", "");
    Run([&] {
        TypeText(TextBox(), folder.Host("KORIMAIL.ini"));
        if (GetParam() == QuitBy::Button) {
            PressButton(WindowOf(*form.cb_3));
        } else {
            guitest::PressKey(TextBox(), guitest::Key::Escape);
        }
    });
    EXPECT_FALSE(folder.Exists("mokxxx.ini"));
    // A pending request makes the loop return at once; without one the fallback ends it.
    const guitest::Later fallback([&] { application.Quit(-100); }, 2000);
    EXPECT_EQ(application.RunMessageLoop(), 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, Form3QuitTest, ::testing::Values(QuitBy::Button, QuitBy::Escape),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

// Enter reaches both the default button and the OK command; the check runs once.
TEST_F(Form3Test, EnterInTheTextBoxDecidesOnce)
{
    folder.Write("KoriMail.ini", "");
    folder.Write("Korimail.ini", "");
    Run([&] {
        TypeText(TextBox(), folder.Host("KoriMail.ini"));
        const auto box = guitest::AnswerNextMessageBox(WMessageBox::AnswerOK);
        guitest::PressKey(TextBox(), guitest::Key::Return);  // a second box would fail as unexpected
        ExpectRefusal(*box, form.message_box, WString(kInvalidLocation));
        EXPECT_TRUE(form.textb_1->GetText().IsEmpty());

        TypeText(TextBox(), folder.Host("Korimail.ini"));
        guitest::PressKey(TextBox(), guitest::Key::Return);
    });
    EXPECT_EQ(Locator(), kTemplate + Cp932Of(folder.Host("Korimail.ini")) + "\r\n");
}

TEST_F(Form3Test, CloseBoxClosesWithoutSaving)
{
    folder.Write("KORIMAIL.ini", "");
    const auto seen = Run([&] {
        TypeText(TextBox(), folder.Host("KORIMAIL.ini"));
        CloseBox();
    });
    EXPECT_EQ(seen->caption, guitest::Utf8(u8"KORIMAIL.iniファイルの位置認識"));
    EXPECT_FALSE(folder.Exists("mokxxx.ini"));
}

// An accepted path that cannot be remembered is not taken for saved: the dialog stays with
// the text, and the box names the locator file.
TEST_F(Form3Test, UnwritableLocatorKeepsTheDialogAndTheText)
{
    folder.Write("KORIMAIL.ini", "");
    ASSERT_TRUE(std::filesystem::create_directory(folder.Host("mokxxx.ini")));
    const std::string typed = folder.Host("KORIMAIL.ini");
    Run([&] {
        TypeText(TextBox(), typed);
        const auto box = guitest::AnswerNextMessageBox(WMessageBox::AnswerOK);
        PressButton(WindowOf(*form.cb_2));
        ExpectRefusal(*box, form.message_box,
                      WString(u8"設定を書き込めません。\r\n") + WString::FromBytes(Cp932Of(folder.Host("mokxxx.ini"))));
        EXPECT_EQ(form.textb_1->GetText().Bytes(), Cp932Of(typed));
        EXPECT_TRUE(guitest::IsVisible(WindowOf(form)));
        CloseBox();
    });
    EXPECT_TRUE(std::filesystem::is_empty(folder.Host("mokxxx.ini")));
}

// A character without a code page 932 form would be dropped on the way to the file, leaving
// another path that exists here: refused, naming it, and the text stays for the user to mend.
TEST_F(Form3Test, TextCodePage932CannotHoldIsRefused)
{
    folder.Write("KORIMAIL.ini", "");
    const std::string typed = folder.Path() + guitest::Utf8(u8"/KORIMAIL\U0001F600.ini");
    Run([&] {
        TypeText(TextBox(), typed);
        const auto box = guitest::AnswerNextMessageBox(WMessageBox::AnswerOK);
        PressButton(WindowOf(*form.cb_2));
        ExpectRefusal(*box, form.message_box,
                      WString(u8"「KORIMAIL.iniファイルの位置」に、シフトJISで書けない文字 (U+1F600) があります。\r\n"
                              u8"別の文字に直して下さい。"));
        EXPECT_EQ(guitest::ShownText(TextBox()), typed);
        CloseBox();
    });
    EXPECT_FALSE(folder.Exists("mokxxx.ini"));
}

}  // namespace
