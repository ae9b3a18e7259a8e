// Every control can be reached from the keyboard, in the template's order, and the
// mnemonics press their buttons.
#include "formtest.h"

#include "toolkit/widgets/wmessagebox.h"

namespace {

// Names of the controls Tab visits from first, once round.
std::vector<std::string> TabChain(guitest::Handle window, guitest::Handle first)
{
    EXPECT_TRUE(guitest::Activate(window));
    guitest::FocusByTab(first);
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i) {
        const guitest::Handle focused = guitest::FocusedControl();
        if (!focused || (i > 0 && focused.Native() == first.Native())) {
            break;
        }
        names.push_back(guitest::NameOf(focused));
        guitest::PressKey(focused, guitest::Key::Tab);
    }
    return names;
}

TEST_F(MainFormTest, TabVisitsTheOpenControlsInTemplateOrder)
{
    Open();
    // A header that takes a send template, so leaving the header box keeps that row open.
    PickHeader("TO:");
    const guitest::Handle window = guitest::WindowOf(*form);
    EXPECT_EQ(TabChain(window, Control(form1::kHeaderBox)),
              (std::vector<std::string>{form1::kHeaderBox, form1::kText, form1::kRows[0].tick, form1::kRows[1].tick, form1::kRows[2].tick, form1::kRows[3].tick,
                                        form1::kDecide, form1::kQuit, form1::kClear, form1::kSettings, form1::kFixed, form1::kRuleList}));
    // Ticked rows join the round at their place.
    Press(form1::kRows[0].tick);
    EXPECT_EQ(TabChain(window, Control(form1::kHeaderBox)),
              (std::vector<std::string>{form1::kHeaderBox, form1::kText, form1::kRows[0].tick, form1::kRows[0].path, form1::kRows[1].tick, form1::kRows[2].tick,
                                        form1::kRows[3].tick, form1::kRows[0].browse, form1::kDecide, form1::kQuit, form1::kClear, form1::kSettings, form1::kFixed, form1::kRuleList}));
}

TEST_F(MainFormTest, MnemonicsPressTheirButtons)
{
    Open();
    const guitest::Handle window = guitest::WindowOf(*form);
    ASSERT_TRUE(guitest::Activate(window));
    form->textb_1->SetText("typed");
    guitest::PressAltKey(window, 'Q');  // クリア(&Q)
    // A mnemonic shows the button going down before it clicks, a moment later.
    EXPECT_TRUE(guitest::WaitFor([&] { return form->textb_1->GetText().IsEmpty(); }, 2000));

    // 設定(&W) opens the editor, where 追加(&A) and 削除(&D) answer to theirs.
    std::shared_ptr<const guitest::MessageBoxSeen> add;
    std::shared_ptr<const guitest::MessageBoxSeen> remove;
    guitest::ActOnNextDialog([&](guitest::Handle dialog) {
        EXPECT_TRUE(guitest::Activate(dialog));
        guitest::TypeText(guitest::FindControl(dialog, form2::kNewHeader), "x-test");
        add = guitest::AnswerNextMessageBox(WMessageBox::AnswerNo);
        guitest::PressAltKey(dialog, 'A');
        EXPECT_TRUE(guitest::WaitFor([&] { return add->shown; }, 2000));
        remove = guitest::AnswerNextMessageBox(WMessageBox::AnswerOK);  // nothing selected to delete
        EXPECT_TRUE(guitest::Activate(dialog));
        guitest::PressAltKey(dialog, 'D');
        EXPECT_TRUE(guitest::WaitFor([&] { return remove->shown; }, 2000));
        guitest::PressKey(dialog, guitest::Key::Escape);
    });
    guitest::PressAltKey(window, 'W');
    EXPECT_TRUE(guitest::WaitFor([&] { return remove && remove->shown; }, 5000));
    ASSERT_TRUE(add && remove);
    EXPECT_TRUE(add->shown);
    EXPECT_TRUE(remove->shown);
    EXPECT_EQ(add->caption, guitest::Utf8(u8"追加の確認"));
    EXPECT_EQ(remove->caption, guitest::Utf8(u8"実行不可能"));
}

}  // namespace
