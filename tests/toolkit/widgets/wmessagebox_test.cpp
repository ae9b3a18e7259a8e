// Message boxes: style word, Japanese buttons, answer ids, owner and focus afterwards.
#include "toolkit/widgets/wmessagebox.h"

#include "support/guitest.h"
#include "toolkit/widgets/gui_testform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using guitest::Utf8;

TEST(MessageBoxTest, YesNoBoxReturnsSixForYesAndSevenForNo)
{
    WMessageBox box;
    box.SetCaption(WString(u8"確認"));
    // The CR LF pairs reach the shown box as plain LF, which is what the text check below expects.
    box.SetMessage(WString(u8"SUBJECT:に\r\n値が含まれる時、\r\n"));
    box.SetButtons(WMessageBox::ButtonsYesNo);
    box.SetIcon(WMessageBox::IconExclamation);

    // The helper answers the next box without user input and records what the box showed; the
    // record is read only after Show returns.
    const auto yes = guitest::AnswerNextMessageBox(WMessageBox::AnswerYes);
    EXPECT_EQ(box.Show(), 6);
    EXPECT_EQ(yes->caption, Utf8(u8"確認"));
    EXPECT_EQ(yes->text, Utf8(u8"SUBJECT:に\n値が含まれる時、\n"));
    EXPECT_THAT(yes->buttons, ElementsAre(Utf8(u8"はい(&Y)"), Utf8(u8"いいえ(&N)")));
    // IconExclamation reaches the box as icon bits 0x30.
    EXPECT_EQ(yes->icon, 0x30u);

    guitest::AnswerNextMessageBox(WMessageBox::AnswerNo);
    EXPECT_EQ(box.Show(), 7);
}

TEST(MessageBoxTest, EachButtonSetOffersItsButtonsAndReturnsTheirIds)
{
    struct Case {
        std::uint32_t set;
        std::vector<std::string> buttons;
        std::vector<int> answers;
    } cases[] = {
        {WMessageBox::ButtonsOK, {"OK"}, {1}},
        {WMessageBox::ButtonsOKCancel, {"OK", Utf8(u8"キャンセル")}, {1, 2}},
        {WMessageBox::ButtonsAbortRetryIgnore, {Utf8(u8"中止(&A)"), Utf8(u8"再試行(&R)"), Utf8(u8"無視(&I)")}, {3, 4, 5}},
        {WMessageBox::ButtonsYesNoCancel, {Utf8(u8"はい(&Y)"), Utf8(u8"いいえ(&N)"), Utf8(u8"キャンセル")}, {6, 7, 2}},
        {WMessageBox::ButtonsRetryCancel, {Utf8(u8"再試行(&R)"), Utf8(u8"キャンセル")}, {4, 2}},
    };
    // One box is reused, so each SetButtons replaces the previous set whole. Every answer a set
    // offers is tried once and must come back unchanged from Show.
    WMessageBox box;
    for (const Case& c : cases) {
        box.SetButtons(c.set);
        for (int answer : c.answers) {
            const auto seen = guitest::AnswerNextMessageBox(answer);
            EXPECT_EQ(box.Show(), answer) << "button set " << c.set;
            EXPECT_EQ(seen->buttons, c.buttons);
        }
    }
}

TEST(MessageBoxTest, StyleWordStartsAsInformationWithOKAndKeepsTheOtherBits)
{
    WMessageBox box;
    // A new box already has a style word without any setter being called.
    EXPECT_EQ(box.GetStyle(), 0x12040u);
    const auto seen = guitest::AnswerNextMessageBox(WMessageBox::AnswerOK);
    EXPECT_EQ(box.Show(), 1);
    // Its icon bits are 0x40 and it offers the single OK button.
    EXPECT_EQ(seen->icon, 0x40u);
    EXPECT_THAT(seen->buttons, ElementsAre("OK"));

    box.SetButtons(WMessageBox::ButtonsYesNo);
    box.SetIcon(WMessageBox::IconStop);
    EXPECT_EQ(box.GetStyle(), 0x12014u);
    // 0x1F3 masked to bits 4-7 is 0xF0, so only the icon nibble of 0x12014 changes, giving
    // 0x120F4. The button nibble 4 and the bits above stay as they were.
    box.SetIcon(0x1F3);  // only bits 4-7 count
    EXPECT_EQ(box.GetStyle(), 0x120F4u);
}

TEST(MessageBoxTest, AButtonSetThePlatformDoesNotKnowCannotBeShown)
{
    WMessageBox box;
    // 9 is not one of the button-set values tried above.
    box.SetButtons(9);
    EXPECT_EQ(box.Show(), WMessageBox::AnswerFailed);  // and no window: the helper fails on any
}

TEST(MessageBoxTest, OwnerIsUsedOnlyWhenVisibleAndEnabled)
{
    testform::Modeless form;
    ASSERT_TRUE(form.Load());
    WMessageBox box;
    box.SetOwner(&form);

    // A visible, enabled owner is passed on, so the box names the form's caption as its owner. A
    // disabled or hidden owner is dropped, and the helper then records an empty owner name.
    auto seen = guitest::AnswerNextMessageBox(1);
    box.Show();
    EXPECT_EQ(seen->owner, Utf8(u8"テスト"));

    form.Enable(false);
    seen = guitest::AnswerNextMessageBox(1);
    box.Show();
    EXPECT_EQ(seen->owner, "") << "disabled owner";

    form.Enable(true);
    form.Show(false);
    seen = guitest::AnswerNextMessageBox(1);
    box.Show();
    EXPECT_EQ(seen->owner, "") << "hidden owner";
}

TEST(MessageBoxTest, ActivationAndFocusGoBackWhereTheyWere)
{
    testform::Modeless form;
    ASSERT_TRUE(form.Load());
    const guitest::Handle window = guitest::WindowOf(form);
    ASSERT_TRUE(guitest::Activate(window));
    // The focus is moved twice so that textb_1, the control checked at the end, holds it when the
    // box opens.
    guitest::FocusByTab(guitest::FindControl(window, "checkbox_1"));
    guitest::FocusByTab(guitest::FindControl(window, "textb_1"));
    WMessageBox box;
    box.SetOwner(&form);
    guitest::AnswerNextMessageBox(1);
    box.Show();
    // Activation reaches the window system's queue first; the test waits until it is there
    // (a condition, not a time).
    EXPECT_TRUE(guitest::WaitFor([window] { return guitest::IsActive(window); }, 2000));
    // Checked only after the wait, once the form is active again.
    EXPECT_EQ(guitest::NameOf(guitest::FocusedControl()), "textb_1");
}

}  // namespace
