// The three forms as Windows itself sees them, read through the window tree: the icons
// each form is given, and what a screen reader falls back to where no accessible name was
// given (a button's or check box's window text without its mnemonic marker, a box's label
// as the static text just before it in the window order, a window's title).
#include "forms/formtest.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace {

HWND Hwnd(guitest::Handle handle)
{
    return static_cast<HWND>(handle.Native());
}

std::string Text(HWND window)
{
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    std::string utf8(static_cast<std::size_t>(::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                                                    nullptr, 0, nullptr, nullptr)),
                     '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), utf8.data(),
                          static_cast<int>(utf8.size()), nullptr, nullptr);
    return utf8;
}

std::wstring ClassOf(HWND window)
{
    wchar_t name[32] = {};
    ::GetClassNameW(window, name, 32);
    return name;
}

// Each named control of the form and the name a screen reader falls back to for it.
std::map<std::string, std::string> FallbackNames(HWND form)
{
    std::map<std::string, std::string> names;
    HWND previous = nullptr;
    for (HWND child = ::GetWindow(form, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        const std::string name = guitest::NameOf(guitest::Handle(child));
        const std::wstring kind = ClassOf(child);
        if (!name.empty() && (::GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE) && ::lstrcmpiW(kind.c_str(), L"Static") != 0) {
            std::string shown;
            if (::lstrcmpiW(kind.c_str(), L"Button") == 0) {
                shown = Text(child);
                if (const auto at = shown.find('&'); at != std::string::npos) {
                    shown.erase(at, 1);
                }
            } else if (previous && ::lstrcmpiW(ClassOf(previous).c_str(), L"Static") == 0) {
                shown = Text(previous);
            }
            names[name] = shown;
        }
        previous = child;
    }
    return names;
}

using Names = std::map<std::string, std::string>;

Names Utf8(std::initializer_list<std::pair<const char*, const char8_t*>> table)
{
    Names names;
    for (const auto& [name, text] : table) {
        names[name] = guitest::Utf8(text);
    }
    return names;
}

// The window's title, and each named control's fallback name.
void ExpectTree(guitest::Handle window, const char8_t* title, const Names& names)
{
    EXPECT_EQ(Text(Hwnd(window)), guitest::Utf8(title));
    EXPECT_EQ(FallbackNames(Hwnd(window)), names);
}

std::pair<HICON, HICON> IconsOf(HWND window)
{
    return {reinterpret_cast<HICON>(::SendMessageW(window, WM_GETICON, ICON_BIG, 0)),
            reinterpret_cast<HICON>(::SendMessageW(window, WM_GETICON, ICON_SMALL, 0))};
}

class FormWindowTreeTest : public MainFormTest {};

// Every form loads the program's icon; shared icons are the system's to keep, so opening a
// form again and again takes no new handles.
TEST_F(FormWindowTreeTest, TheHeaderListEditorGetsTheSameSharedIconsEveryTime)
{
    Open();
    const auto main = IconsOf(Hwnd(guitest::WindowOf(*form)));
    ASSERT_NE(main.first, nullptr);
    ASSERT_NE(main.second, nullptr);
    for (int round = 0; round < 200; ++round) {
        std::pair<HICON, HICON> editor{};
        const auto seen = guitest::ActOnNextDialog([&](guitest::Handle dialog) {
            editor = IconsOf(Hwnd(dialog));
            guitest::PressButton(guitest::FindControl(dialog, "cb_4"));
        });
        Press(form1::kSettings);
        ASSERT_TRUE(seen->shown) << "round " << round;
        ASSERT_EQ(editor, main) << "round " << round;
    }
}

TEST_F(FormWindowTreeTest, TheMainFormFallsBackToItsCaptions)
{
    Open();
    // The boxes have no label just before them and the target check boxes no caption: on
    // Windows their names come from the annotation service only.
    ExpectTree(guitest::WindowOf(*form), u8"Mok1.19-Korimail Easy Filter",
               Utf8({
                   {"combo_1", u8""},    {"textb_1", u8""},    {"checkbox_1", u8""},  {"textb_3", u8""},
                   {"checkbox_2", u8""}, {"textb_4", u8""},    {"checkbox_3", u8""},  {"textb_5", u8""},
                   {"checkbox_4", u8""}, {"textb_6", u8""},    {"cb_2", u8"検索"},    {"cb_3", u8"検索"},
                   {"cb_4", u8"検索"},   {"cb_5", u8"検索"},   {"cb_8", u8"削除"},    {"cb_9", u8"削除"},
                   {"cb_10", u8"削除"},  {"cb_11", u8"削除"},  {"cb_1", u8"決定"},    {"cb_6", u8"終了"},
                   {"cb_7", u8"クリア(Q)"}, {"cb_12", u8"設定(W)"}, {"checkbox_5", u8""}, {"textb_7", u8""},
                   {"cb_13", u8"一覧(L)"},
               }));
}

// The filter box has its label just before it; the list's name "設定" comes from the
// annotation service only.
TEST_F(FormWindowTreeTest, TheListOfRulesFallsBackToItsCaptions)
{
    Open();
    guitest::ActOnNextDialog([](guitest::Handle dialog) {
        ExpectTree(dialog, u8"設定の一覧",
                   Utf8({
                       {"textb_1", u8"絞り込み"},
                       {"lv_1", u8""},
                       {"cb_1", u8"削除(D)"},
                       {"cb_2", u8"上へ(U)"},
                       {"cb_3", u8"下へ(N)"},
                       {"cb_4", u8"元に戻す(Z)"},
                       {"cb_5", u8"フォームへ(F)"},
                       {"cb_6", u8"閉じる"},
                   }));
        guitest::Close(dialog);
    });
    Press(form1::kRuleList);
}

TEST_F(FormWindowTreeTest, TheHeaderListEditorFallsBackToItsCaptions)
{
    Open();
    guitest::ActOnNextDialog([](guitest::Handle dialog) {
        ExpectTree(dialog, u8"ヘッダの選択・追加・削除",
                   Utf8({
                       {"lb_1", u8""},
                       {"cb_1", u8"→"},
                       {"cb_2", u8"←"},
                       {"lb_2", u8""},
                       {"textb_1", u8""},
                       {"cb_3", u8"決定"},
                       {"cb_4", u8"キャンセル"},
                       {"cb_5", u8"追加(A)"},
                       {"cb_6", u8"削除(D)"},
                   }));
        guitest::PressButton(guitest::FindControl(dialog, "cb_4"));
    });
    Press(form1::kSettings);
}

TEST_F(FormWindowTreeTest, TheIniDialogFallsBackToItsCaptions)
{
    std::filesystem::remove(folder.Host("mokxxx.ini"));
    guitest::ActOnNextDialog([](guitest::Handle dialog) {
        // The static just before the text box is the example, not the question above it.
        ExpectTree(dialog, u8"KORIMAIL.iniファイルの位置認識",
                   Utf8({
                       {"textb_1", u8"例 : c:\\kori\\KORIMAIL.ini\u3000等"},
                       {"cb_1", u8"検索"},
                       {"cb_2", u8"決定"},
                       {"cb_3", u8"終了"},
                   }));
        guitest::Close(dialog);
    });
    Open();
}

}  // namespace
