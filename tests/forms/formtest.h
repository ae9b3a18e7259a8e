// What the form tests share: a program folder per test, list contents, the look of the
// forms' message boxes, and the main form over its own folder.
#pragma once

#include "forms/formcontrols.h"
#include "forms/main/form1.h"
#include "support/fakeprefix.h"
#include "support/guitest.h"
#include "support/tempfolder.h"
#include "toolkit/text/cp932.h"
#include "toolkit/text/wstring.h"
#include "toolkit/widgets/wexeapplication.h"
#include "toolkit/widgets/witemcontrol.h"
#include "toolkit/widgets/wmessagebox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace formtest {

// Code page 932 bytes of a UTF-8 text: what the program holds for it.
inline std::string Cp932Of(std::string_view utf8)
{
    std::string bytes;
    EXPECT_TRUE(Cp932::FromUtf8(utf8, bytes)) << utf8;
    return bytes;
}

// The bytes of every item of a combo box or list box, in order.
inline std::vector<std::string> Items(const WItemControl* box)
{
    std::vector<std::string> items;
    for (int i = 0; i < box->GetCount(); ++i) {
        items.emplace_back(box->GetItemText(i).Bytes());
    }
    return items;
}

// A text as a message box shows it: UTF-8, line ends as "\n".
inline std::string AsShown(const WString& text)
{
    std::string shown = Cp932::ToUtf8(text.Bytes());
    for (std::size_t at = shown.find("\r\n"); at != std::string::npos; at = shown.find("\r\n", at)) {
        shown.erase(at, 1);
    }
    return shown;
}

// The box the user saw: caption, text (UTF-8, "\n" line ends), icon, buttons.
inline void ExpectSeen(const guitest::MessageBoxSeen& seen, const char8_t* caption, const std::string& text,
                       unsigned icon, const std::vector<std::string>& buttons)
{
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.caption, guitest::Utf8(caption));
    EXPECT_EQ(seen.text, text);
    EXPECT_EQ(seen.icon, icon);
    EXPECT_EQ(seen.buttons, buttons);
}

// The box the user saw, and the exact bytes the form gave it.
inline void ExpectBox(const guitest::MessageBoxSeen& seen, const WMessageBox* box, const char8_t* caption,
                      const WString& text, unsigned icon, const std::vector<std::string>& buttons)
{
    ExpectSeen(seen, caption, AsShown(text), icon, buttons);
    EXPECT_EQ(box->GetMessage().Bytes(), text.Bytes());
}

// A refusal as shown: "実行不可能", OK, the stop icon unless said otherwise.
inline void ExpectSeenRefusal(const guitest::MessageBoxSeen& seen, const std::string& text, unsigned icon = 0x10)
{
    ExpectSeen(seen, u8"実行不可能", text, icon, {"OK"});
}

// A refusal, and the exact bytes the form gave it.
inline void ExpectRefusal(const guitest::MessageBoxSeen& seen, const WMessageBox* box, const WString& text)
{
    ExpectSeenRefusal(seen, AsShown(text));
    EXPECT_EQ(box->GetMessage().Bytes(), text.Bytes());
}

// Yes and No, exclamation icon.
inline void ExpectQuestion(const guitest::MessageBoxSeen& seen, const WMessageBox* box, const char8_t* caption,
                           const WString& text)
{
    ExpectBox(seen, box, caption, text, 0x30, {guitest::Utf8(u8"はい(&Y)"), guitest::Utf8(u8"いいえ(&N)")});
}

}  // namespace formtest

// A main form over a private program folder with the mail client's INI file in "kori/",
// driven as a user drives it.
class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directory(folder.Host("kori"));
        folder.Write("kori/KORIMAIL.ini", "[Global Parameters]\r\n");
        folder.Write("mokxxx.ini", "[Global]\r\nKorimailiniPlace=" + IniPath() + "\r\n");
    }

    void TearDown() override { CloseForm(); }

    // Host paths here are plain ASCII, so they are code page 932 text as they stand.
    std::string IniPath() const { return folder.Host("kori/KORIMAIL.ini"); }
    std::string Kori(const std::string& name) const { return folder.Host("kori/" + name); }

    void Open()
    {
        form = std::make_unique<Form1>(folder.ProgramDirectory());
        main_form = form.get();
        ASSERT_TRUE(form->LoadWindow(nullptr, "ID_Form1"));
    }

    void CloseForm()
    {
        if (!form) {
            return;
        }
        main_form = nullptr;
        if (form->HasWindow()) {
            form->Destroy();
        }
        form.reset();
    }

    guitest::Handle Control(const char* name) { return guitest::FindControl(guitest::WindowOf(*form), name); }
    void Press(const char* name) { guitest::PressButton(Control(name)); }
    bool Enabled(const char* name) { return guitest::IsEnabled(Control(name)); }

    // Replaces a text box's content as a user would: select everything, then type.
    void Type(const char* name, const std::string& text) { guitest::ReplaceText(Control(name), text); }

    void PickHeader(const char* header)
    {
        const int index = guitest::FindItem(Control(form1::kHeaderBox), header);
        ASSERT_GE(index, 0) << header;
        guitest::PickItem(Control(form1::kHeaderBox), index);
    }

    // Moves the keyboard focus from the header box to the contained text, as Tab does.
    void LeaveHeaderBox()
    {
        guitest::Activate(guitest::WindowOf(*form));
        guitest::FocusByTab(Control(form1::kHeaderBox));
        guitest::FocusByTab(Control(form1::kText));
    }

    std::vector<std::string> HeaderItems() const { return formtest::Items(form->combo_1); }

    // The rule line "決定" would write first, and the note below it (why it would write
    // nothing, or the verdict on the loaded mail), as shown.
    std::string RuleLine() { return guitest::ShownText(Control(form1::kPreview)); }
    std::string Note() { return guitest::ShownText(Control(form1::kNote)); }

    // Presses "決定" expecting message as a refusal ("実行不可能", OK, icon), or, where
    // message is empty, no box at all.
    void DecideExpecting(const std::string& message, unsigned icon = 0x10)
    {
        if (message.empty()) {
            Press(form1::kDecide);
            return;
        }
        const auto seen = guitest::AnswerNextMessageBox(WMessageBox::AnswerOK);
        Press(form1::kDecide);
        formtest::ExpectSeenRefusal(*seen, message, icon);
    }

    // The program always has its application object; the forms post their quit requests to it.
    WExeApplication application;
    TempFolder folder;
    // A Windows path finds no prefix unless a test makes one: the machine's own ~/.wine
    // stays out of it, and no test's drives reach the next test.
    ScopedEnvironment wineprefix{"WINEPREFIX", folder.Path()};
    ScopedDrives drives;
    std::unique_ptr<Form1> form;
};
