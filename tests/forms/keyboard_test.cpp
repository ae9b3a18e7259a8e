// Every control can be reached from the keyboard, in the template's order, and the
// mnemonics press their buttons.
#include "mainform_fixture.h"

#include "toolkit/windows/wmessagebox.h"

#include <QListWidget>

namespace {

// Makes window the one that takes the keyboard, as a click on it would.
void Activate(QWidget* window)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // The offscreen platform activates the window but does not tell the widgets' side,
    // whose idea of the active window decides which shortcuts apply.
    QApplication::setActiveWindow(window);
}

// Names of the controls Tab visits from first, once round.
std::vector<std::string> TabChain(QWidget* window, QWidget* first)
{
    Activate(window);
    first->setFocus(Qt::TabFocusReason);
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i) {
        QWidget* focused = QApplication::focusWidget();
        if (!focused || (i > 0 && focused == first)) {
            break;
        }
        names.push_back(focused->objectName().toStdString());
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    return names;
}

TEST_F(MainFormTest, TabVisitsTheOpenControlsInTemplateOrder)
{
    Open();
    // A header that takes a send template, so leaving the header box keeps that row open.
    PickHeader("TO:");
    QWidget* window = guitest::WidgetOf(*form);
    EXPECT_EQ(TabChain(window, Control("combo_1")),
              (std::vector<std::string>{"combo_1", "textb_1", "checkbox_1", "checkbox_2", "checkbox_3", "checkbox_4",
                                        "cb_1", "cb_6", "cb_7", "cb_12", "checkbox_5"}));
    // Ticked rows join the round at their place.
    Press("checkbox_1");
    EXPECT_EQ(TabChain(window, Control("combo_1")),
              (std::vector<std::string>{"combo_1", "textb_1", "checkbox_1", "textb_3", "checkbox_2", "checkbox_3",
                                        "checkbox_4", "cb_2", "cb_1", "cb_6", "cb_7", "cb_12", "checkbox_5"}));
}

TEST_F(MainFormTest, MnemonicsPressTheirButtons)
{
    Open();
    QWidget* window = guitest::WidgetOf(*form);
    Activate(window);
    form->textb_1->SetText("typed");
    QTest::keyClick(window, Qt::Key_Q, Qt::AltModifier);  // クリア(&Q)
    // A mnemonic shows the button going down before it clicks, a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->textb_1->GetText().IsEmpty(); }, 2000));

    // 設定(&W) opens the editor, where 追加(&A) and 削除(&D) answer to theirs.
    std::shared_ptr<const guitest::MessageBoxSeen> add;
    std::shared_ptr<const guitest::MessageBoxSeen> remove;
    guitest::ActOnNextDialog([&](QWidget* dialog) {
        Activate(dialog);
        guitest::TypeText(guitest::FindControl(dialog, "textb_1"), QStringLiteral("x-test"));
        add = guitest::AnswerNextMessageBox(WMessageBox::AnswerNo);
        QTest::keyClick(dialog, Qt::Key_A, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return add->shown; }, 2000));
        remove = guitest::AnswerNextMessageBox(WMessageBox::AnswerOK);  // nothing selected to delete
        Activate(dialog);
        QTest::keyClick(dialog, Qt::Key_D, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return remove->shown; }, 2000));
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::keyClick(window, Qt::Key_W, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return remove && remove->shown; }, 5000));
    ASSERT_TRUE(add && remove);
    EXPECT_TRUE(add->shown);
    EXPECT_TRUE(remove->shown);
    EXPECT_EQ(add->caption, guitest::Utf8(u8"追加の確認"));
    EXPECT_EQ(remove->caption, guitest::Utf8(u8"実行不可能"));
}

}  // namespace
