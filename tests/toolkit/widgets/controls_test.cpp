// Controls on a form on every backend: texts in code page 932, typing, check boxes, disabled
// controls and dropped files.
#include "support/guitest.h"
#include "support/tempfolder.h"
#include "toolkit/text/cp932.h"
#include "toolkit/widgets/gui_testform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using guitest::Utf8;
using testform::Modeless;

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(form.Load());
        window = guitest::WindowOf(form);
        form.log.clear();
    }

    guitest::Handle Control(const char* name) const { return guitest::FindControl(window, name); }

    Modeless form;
    guitest::Handle window;
};

TEST_F(ControlsTest, TextsCrossTheWidgetsAsCodePage932)
{
    const WString japanese(u8"が含まれる時");
    for (WWindow* window : std::initializer_list<WWindow*>{&form, form.label.get(), form.text.get(),
                                                          form.registerButton.get(), form.check.get()}) {
        ASSERT_TRUE(window->SetText(japanese));
        EXPECT_EQ(window->GetText().Bytes(), japanese.Bytes()) << window->GetName().GetText();
    }
    EXPECT_EQ(guitest::ShownText(Control("label_1")), Utf8(u8"が含まれる時"));
    EXPECT_FALSE(form.sortedCombo->SetText("x")) << "a drop-down list has no text of its own";
    EXPECT_EQ(form.list->GetText(), WString(u8"一覧"));
}

// Every byte sequence the program puts into a text box or a combo box comes back as it
// went in: the duplicate rows of the NEC and IBM extensions, bytes that are no character
// and a lead byte at the end. One text per lead byte holds all its pairs.
TEST_F(ControlsTest, ControlsGiveBackTheBytesTheyWereGiven)
{
    std::vector<std::string> texts;
    std::string singles;
    for (unsigned b = 1; b < 0x100; ++b) {
        if (!WString::IsLeadByte(static_cast<unsigned char>(b))) {
            singles += static_cast<char>(b);
            continue;
        }
        std::string pairs;
        for (unsigned trail = 1; trail < 0x100; ++trail) {
            pairs += {static_cast<char>(b), static_cast<char>(trail)};
        }
        texts.push_back(pairs);
        texts.push_back(pairs + static_cast<char>(b));  // and a lone lead byte at the end
    }
    texts.push_back(singles);
    form.sortedCombo->SetSorted(false, false);
    for (const std::string& bytes : texts) {
        const WString text = WString::FromBytes(bytes);
        ASSERT_TRUE(form.text->SetText(text));
        EXPECT_EQ(form.text->GetText().Bytes(), bytes);
        UnmappableCharacter bad;
        EXPECT_FALSE(form.text->FindUnmappable(bad)) << "bytes the program set can be saved";
        const int index = form.sortedCombo->AddItem(text, -1, 0, false);
        ASSERT_TRUE(form.sortedCombo->SetSelected(index));
        EXPECT_EQ(form.sortedCombo->GetText().Bytes(), bytes);
        EXPECT_EQ(form.sortedCombo->GetItemText(index).Bytes(), bytes);
    }
}

TEST_F(ControlsTest, TypingJapaneseWorksAndCharactersOutsideCodePage932AreReported)
{
    const guitest::Handle edit = Control("textb_1");
    UnmappableCharacter bad;
    guitest::TypeText(edit, Utf8(u8"件名"));
    EXPECT_EQ(form.text->GetText(), WString(u8"件名"));
    EXPECT_FALSE(form.text->FindUnmappable(bad));
    guitest::TypeText(edit, Utf8(u8"\u301C"));  // WAVE DASH: the code page's 〜
    EXPECT_EQ(form.text->GetText().Bytes(), std::string("\x8C\x8F\x96\xBC\x81\x60"));
    EXPECT_FALSE(form.text->FindUnmappable(bad));

    guitest::TypeText(edit, Utf8(u8"a\U00020BB7"));  // 𠮷 has no code page 932 form
    ASSERT_TRUE(form.text->FindUnmappable(bad));
    EXPECT_EQ(bad.codePoint, 0x20BB7u);
    EXPECT_EQ(bad.index, 4);
    // Never a substitute byte: what cannot be held is left out.
    EXPECT_EQ(form.text->GetText().Bytes(), std::string("\x8C\x8F\x96\xBC\x81\x60" "a"));
}

TEST_F(ControlsTest, EveryChangeOfATextBoxsTextRaisesChangeEvent)
{
    form.logChanges = true;
    std::vector<std::string> seen;
    form.on["Change textb_1"] = [&] { seen.emplace_back(form.text->GetText().Bytes()); };
    form.text->SetText("ab");
    guitest::SelectText(Control("textb_1"), 2, 0);
    guitest::TypeText(Control("textb_1"), "c");
    EXPECT_THAT(seen, ElementsAre("ab", "abc")) << "set by the program, then typed; the handler sees the new text";
    form.log.clear();
    form.check->SetChecked(true);
    form.sortedCombo->AddItem("x");
    EXPECT_TRUE(form.log.empty()) << "only text boxes raise it";
}

TEST_F(ControlsTest, DeleteSelectionRemovesOnlyTheSelectedPart)
{
    form.text->SetText("abcdef");
    guitest::SelectText(Control("textb_1"), 0, 0);
    EXPECT_TRUE(form.text->DeleteSelection());
    EXPECT_EQ(form.text->GetText(), WString("abcdef")) << "nothing selected";
    guitest::SelectText(Control("textb_1"), 1, 2);
    EXPECT_TRUE(form.text->DeleteSelection());
    EXPECT_EQ(form.text->GetText(), WString("adef"));
}

TEST_F(ControlsTest, CheckBoxReportsClicksButNotTheProgramsChanges)
{
    EXPECT_FALSE(form.check->IsChecked());
    EXPECT_TRUE(form.check->SetChecked(true));
    EXPECT_TRUE(form.check->IsChecked());
    EXPECT_TRUE(form.log.empty());
    guitest::PressButton(Control("checkbox_1"));
    EXPECT_FALSE(form.check->IsChecked());
    EXPECT_THAT(form.log, ElementsAre("Click checkbox_1"));
}

TEST_F(ControlsTest, DisabledControlsTakeNoClicksAndKeepTheirOwnState)
{
    ASSERT_TRUE(form.registerButton->Enable(false));
    EXPECT_FALSE(form.registerButton->IsEnabled());
    guitest::PressButton(Control("cb_1"));
    EXPECT_TRUE(form.log.empty());
    form.Enable(false);
    EXPECT_TRUE(form.text->IsEnabled()) << "its own flag, though its form is disabled";
}

// Names as the program holds them: code page 932 bytes of the name the desktop handed over.
WString ProgramName(const std::string& hostName)
{
    std::string bytes;
    EXPECT_TRUE(Cp932::FromUtf8(TempFolder::DesktopName(hostName), bytes)) << hostName;
    return WString::FromBytes(bytes);
}

TEST_F(ControlsTest, FilesDroppedReachOnlyAControlThatAcceptsFiles)
{
    TempFolder folder;
    const std::string mail = folder.Host(Utf8(u8"メール.txt"));
    const std::string other = folder.Host("b.txt");
    const std::string unnamable = folder.Host(Utf8(u8"\U0001F600.txt"));

    EXPECT_FALSE(guitest::DropFiles(Control("textb_1"), {mail}));
    EXPECT_FALSE(guitest::DropFiles(Control("lb_1"), {mail}));
    EXPECT_TRUE(form.log.empty()) << "no handler saw those drops";

    ASSERT_TRUE(guitest::DropFiles(Control("combo_1"), {mail, other, unnamable}));
    EXPECT_THAT(form.log, ElementsAre("Drop combo_1"));
    EXPECT_EQ(form.lastDrop.count, 2);
    ASSERT_EQ(form.lastDrop.fileNames.size(), 2u);
    EXPECT_EQ(form.lastDrop.fileNames[0].Bytes(), ProgramName(mail).Bytes());
    EXPECT_EQ(form.lastDrop.fileNames[1].Bytes(), ProgramName(other).Bytes());
    EXPECT_TRUE(guitest::ContainsClientPoint(Control("combo_1"), form.lastDrop.x, form.lastDrop.y))
        << "client coordinates of the control";
    ASSERT_TRUE(form.lastDrop.refused.has_value());
    EXPECT_EQ(form.lastDrop.refused->bad.codePoint, U'\U0001F600');

    // The names stop at a name code page 932 cannot hold: the one after it is never taken
    // in its place.
    ASSERT_TRUE(guitest::DropFiles(Control("combo_1"), {unnamable, other}));
    EXPECT_EQ(form.lastDrop.count, 0);
    EXPECT_TRUE(form.lastDrop.fileNames.empty());
    ASSERT_TRUE(form.lastDrop.refused.has_value());
    EXPECT_EQ(form.lastDrop.refused->shownName.Bytes(), ProgramName(folder.Host("?.txt")).Bytes());
}

}  // namespace
