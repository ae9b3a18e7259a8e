// What a screen reader is told about the three forms, asked in-process through Qt's
// accessibility interface: every visible control's name (what the eye sees: the caption
// without its mnemonic marker, a box by the label of its row) and role; the windows by
// their titles; and an accessibility action counts as the user's own.
#include "forms/formtest.h"
#include "support/qt/qtwidget.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using guitest::QtWidget;

struct Expected {
    const char* objectName;
    const char8_t* name;
    QAccessible::Role role;
};

constexpr auto Button = QAccessible::Button;
constexpr auto CheckBox = QAccessible::CheckBox;
constexpr auto Text = QAccessible::EditableText;
constexpr auto Label = QAccessible::StaticText;

std::string NameOf(QAccessibleInterface* iface)
{
    return iface ? iface->text(QAccessible::Name).toStdString() : "(no interface)";
}

void ExpectTable(QWidget* window, const char8_t* title, const std::vector<Expected>& table)
{
    EXPECT_EQ(NameOf(QAccessible::queryAccessibleInterface(window)), guitest::Utf8(title));
    for (const Expected& e : table) {
        QWidget* control = guitest::FindControl(window, e.objectName);
        ASSERT_NE(control, nullptr) << e.objectName;
        EXPECT_EQ(control->objectName().toStdString(), e.objectName);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(iface, nullptr) << e.objectName;
        EXPECT_EQ(NameOf(iface), guitest::Utf8(e.name)) << e.objectName;
        EXPECT_EQ(iface->role(), e.role) << e.objectName;
    }
}

class FormAccessibilityTest : public MainFormTest {};

TEST_F(FormAccessibilityTest, TheMainFormSaysWhatTheEyeSees)
{
    Open();
    // combo_2 is never shown, so it is left out; textb_7 is read-only but still text.
    ExpectTable(QtWidget(guitest::WindowOf(*form)), u8"Mok1.19-Korimail Easy Filter",
                {
                    {"combo_1", u8"ヘッダ", QAccessible::ComboBox},
                    {"textb_1", u8"含まれる文字", Text},
                    {"label_1", u8"に", Label},
                    {"label_2", u8"が含まれる時", Label},
                    {"checkbox_1", u8"振り分け先", CheckBox},
                    {"textb_3", u8"振り分け先", Text},
                    {"checkbox_2", u8"送信テンプレート", CheckBox},
                    {"textb_4", u8"送信テンプレート", Text},
                    {"checkbox_3", u8"返答テンプレート", CheckBox},
                    {"textb_5", u8"返答テンプレート", Text},
                    {"checkbox_4", u8"転送テンプレート", CheckBox},
                    {"textb_6", u8"転送テンプレート", Text},
                    {"cb_2", u8"検索", Button},
                    {"cb_3", u8"検索", Button},
                    {"cb_4", u8"検索", Button},
                    {"cb_5", u8"検索", Button},
                    {"label_4", u8"振り分け先", Label},
                    {"label_5", u8"送信テンプレート", Label},
                    {"label_6", u8"返答テンプレート", Label},
                    {"label_7", u8"転送テンプレート", Label},
                    {"cb_8", u8"削除", Button},
                    {"cb_9", u8"削除", Button},
                    {"cb_10", u8"削除", Button},
                    {"cb_11", u8"削除", Button},
                    {"cb_1", u8"決定", Button},
                    {"cb_6", u8"終了", Button},
                    {"cb_7", u8"クリア(Q)", Button},
                    {"cb_12", u8"設定(W)", Button},
                    {"cb_13", u8"一覧(L)", Button},
                    {"checkbox_5", u8"固定", CheckBox},
                    {"textb_7", u8"書き込まれる設定", Text},
                    {"label_3", u8"固定", Label},
                });
}

TEST_F(FormAccessibilityTest, TheHeaderListEditorSaysWhatTheEyeSees)
{
    Open();
    guitest::ActOnNextDialog([](guitest::Handle dialog) {
        ExpectTable(QtWidget(dialog), u8"ヘッダの選択・追加・削除",
                    {
                        {"lb_1", u8"選択範囲外のヘッダ", QAccessible::List},
                        {"cb_1", u8"→", Button},
                        {"cb_2", u8"←", Button},
                        {"lb_2", u8"選択範囲内のヘッダ", QAccessible::List},
                        {"textb_1", u8"追加するヘッダ", Text},
                        {"cb_3", u8"決定", Button},
                        {"cb_4", u8"キャンセル", Button},
                        {"cb_5", u8"追加(A)", Button},
                        {"cb_6", u8"削除(D)", Button},
                        {"label_1", u8"選択範囲外のヘッダ", Label},
                        {"label_2", u8"選択範囲内のヘッダ", Label},
                        {"label_3", u8"追加するヘッダ", Label},
                    });
        guitest::PressButton(guitest::FindControl(dialog, "cb_4"));
    });
    Press(form1::kSettings);
}

// The list's rows are heard row by row, cell by cell.
TEST_F(FormAccessibilityTest, TheListOfRulesSaysWhatTheEyeSees)
{
    folder.Write("kori/folders.def", "/^FROM:.*boss/ " + Kori("box.fld") + "\r\n");
    folder.Write("kori/box.fld", "");
    Open();
    guitest::ActOnNextDialog([](guitest::Handle dialog) {
        ExpectTable(QtWidget(dialog), u8"設定の一覧",
                    {
                        {"label_1", u8"絞り込み", Label},
                        {"textb_1", u8"絞り込み", Text},
                        {"lv_1", u8"設定", QAccessible::Table},
                        {"cb_1", u8"削除(D)", Button},
                        {"cb_2", u8"上へ(U)", Button},
                        {"cb_3", u8"下へ(N)", Button},
                        {"cb_4", u8"元に戻す(Z)", Button},
                        {"cb_5", u8"フォームへ(F)", Button},
                        {"cb_6", u8"閉じる", Button},
                    });
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(QtWidget(guitest::FindControl(dialog, "lv_1")));
        ASSERT_NE(list, nullptr);
        QAccessibleTableInterface* table = list->tableInterface();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->rowCount(), 4);  // the rule, and a row for each of the three missing files
        EXPECT_EQ(table->columnCount(), 6);
        QAccessibleInterface* cell = table->cellAt(0, 3);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name).toStdString(), "boss");
        guitest::Close(dialog);
    });
    Press(form1::kRuleList);
}

TEST_F(FormAccessibilityTest, TheIniDialogSaysWhatTheEyeSees)
{
    std::filesystem::remove(folder.Host("mokxxx.ini"));
    guitest::ActOnNextDialog([](guitest::Handle dialog) {
        ExpectTable(QtWidget(dialog), u8"KORIMAIL.iniファイルの位置認識",
                    {
                        {"label_1", u8"Mokを正しく動作させるには、KORIMAIL.iniファイルの", Label},
                        {"label_2", u8"位置を、Mokに認識させることが必要です。", Label},
                        {"label_3", u8"KORIMAIL.iniファイルの位置を、入力して下さい。", Label},
                        {"label_4", u8"例 : c:\\kori\\KORIMAIL.ini\u3000等", Label},
                        {"textb_1", u8"KORIMAIL.iniファイルの位置", Text},
                        {"cb_1", u8"検索", Button},
                        {"cb_2", u8"決定", Button},
                        {"cb_3", u8"終了", Button},
                    });
        guitest::Close(dialog);
    });
    Open();
}

// An assistive tool ticks a box through the Toggle action, not a mouse click: the form
// must hear it as a click all the same, and open (or close) the row.
TEST_F(FormAccessibilityTest, TheToggleActionOfATargetCheckBoxOpensAndClosesItsRow)
{
    Open();
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(QtWidget(Control(form1::kRows[0].tick)));
    ASSERT_NE(box, nullptr);
    QAccessibleActionInterface* actions = box->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));

    actions->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(form->checkbox_1->IsChecked());
    EXPECT_TRUE(box->state().checked);
    EXPECT_TRUE(Enabled("textb_3"));
    EXPECT_TRUE(Enabled("cb_2"));

    actions->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(form->checkbox_1->IsChecked());
    EXPECT_FALSE(Enabled("textb_3"));
    EXPECT_FALSE(Enabled("cb_2"));
}

// The program's own changes of state are no clicks: "クリア" unticks an open row's box
// without the form hearing a click, and the row stays as the clear leaves it.
TEST_F(FormAccessibilityTest, TheProgramsOwnTickIsNoClick)
{
    Open();
    Press(form1::kRows[1].tick);
    ASSERT_TRUE(Enabled("textb_4"));
    int clicks = 0;
    QObject::connect(qobject_cast<QAbstractButton*>(QtWidget(Control(form1::kRows[1].tick))), &QAbstractButton::clicked,
                     [&] { ++clicks; });
    form->checkbox_2->SetChecked(false);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(Enabled("textb_4")) << "no click handler ran";
}

}  // namespace
