// Message boxes: the system's box with the style word as it is, Japanese button texts
// whatever the system's language, and the system's answer ids.
#include "toolkit/widgets/wmessagebox.h"

#include "toolkit/win32/toolkitaccess_p.h"
#include "toolkit/win32/widgettext.h"

#include "toolkit/win32/win32api.h"

namespace {

HHOOK boxHook = nullptr;

// The system names the buttons in its own language; the program's boxes are Japanese.
LRESULT CALLBACK NameButtons(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE) {
        auto box = reinterpret_cast<HWND>(wParam);
        constexpr struct {
            int id;
            const char8_t* text;
        } kButtons[] = {
            {IDOK, u8"OK"},           {IDCANCEL, u8"キャンセル"}, {IDABORT, u8"中止(&A)"}, {IDRETRY, u8"再試行(&R)"},
            {IDIGNORE, u8"無視(&I)"}, {IDYES, u8"はい(&Y)"},      {IDNO, u8"いいえ(&N)"},
        };
        for (const auto& button : kButtons) {
            if (HWND item = ::GetDlgItem(box, button.id)) {
                ::SetWindowTextW(item, WidgetText::ToWide(button.text).c_str());
            }
        }
        ::UnhookWindowsHookEx(boxHook);
        boxHook = nullptr;
        return 0;
    }
    return ::CallNextHookEx(boxHook, code, wParam, lParam);
}

}  // namespace

WMessageBox::WMessageBox() = default;

WMessageBox::~WMessageBox() = default;

void WMessageBox::SetButtons(std::uint32_t buttons)
{
    style_ = (style_ & ~0xFu) | (buttons & 0xFu);
}

void WMessageBox::SetIcon(std::uint32_t icon)
{
    style_ = (style_ & ~0xF0u) | (icon & 0xF0u);
}

int WMessageBox::Show()
{
    if ((style_ & 0xFu) > ButtonsRetryCancel) {
        return AnswerFailed;
    }
    HWND owner = ToolkitAccess::Handle(owner_);
    owner = owner ? ::GetAncestor(owner, GA_ROOT) : nullptr;
    if (owner && (!::IsWindowVisible(owner) || !::IsWindowEnabled(owner))) {
        owner = nullptr;
    }
    HWND active = ::GetActiveWindow();
    HWND focus = ::GetFocus();
    // Lines end in CR LF or a lone CR or LF as they come; the box breaks at each.
    const std::wstring text = WidgetText::ToWide(message_);
    const std::wstring caption = WidgetText::ToWide(caption_);
    if (boxHook) {
        ::UnhookWindowsHookEx(boxHook);
    }
    boxHook = ::SetWindowsHookExW(WH_CBT, NameButtons, nullptr, ::GetCurrentThreadId());
    const int answer = ::MessageBoxW(owner, text.c_str(), caption.c_str(), style_);
    if (boxHook) {
        ::UnhookWindowsHookEx(boxHook);
        boxHook = nullptr;
    }
    if (active && ::IsWindow(active)) {
        ::SetActiveWindow(active);
    }
    if (focus && ::IsWindow(focus)) {
        ::SetFocus(focus);
    }
    return answer >= 1 && answer <= 9 ? answer : AnswerFailed;
}
