// Message boxes: the system's box with the style word as it is, Japanese button texts
// whatever the system's language, and the system's answer ids.
#include "toolkit/widgets/wmessagebox.h"
#include "toolkit/widgets/wmessagebox_p.h"

#include "toolkit/win32/modalrunner.h"
#include "toolkit/win32/widgettext.h"

#include "toolkit/win32/win32api.h"

namespace {

HHOOK boxHook = nullptr;

// The system names the buttons in its own language; the program's boxes are Japanese.
LRESULT CALLBACK NameButtons(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE) {
        auto box = reinterpret_cast<HWND>(wParam);
        for (int id : {IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO}) {
            if (HWND item = ::GetDlgItem(box, id)) {
                ::SetWindowTextW(item, WidgetText::ToWide(MessageBoxButtons::TextOf(id)).c_str());
            }
        }
        ::UnhookWindowsHookEx(boxHook);
        boxHook = nullptr;
        return 0;
    }
    return ::CallNextHookEx(boxHook, code, wParam, lParam);
}

}  // namespace

int MessageBoxBackend::Show(const WMessageBox& box, const std::vector<MessageBoxButtons::Button>&)
{
    // Gone after the box: the active window, the foreground and the focus are given back.
    const ModalRunner runner(box.GetOwner());
    // Lines end in CR LF or a lone CR or LF as they come; the box breaks at each.
    const std::wstring text = WidgetText::ToWide(box.GetMessage());
    const std::wstring caption = WidgetText::ToWide(box.GetCaption());
    if (boxHook) {
        ::UnhookWindowsHookEx(boxHook);
    }
    boxHook = ::SetWindowsHookExW(WH_CBT, NameButtons, nullptr, ::GetCurrentThreadId());
    const int answer = ::MessageBoxW(runner.Native().owner, text.c_str(), caption.c_str(), box.GetStyle());
    if (boxHook) {
        ::UnhookWindowsHookEx(boxHook);
        boxHook = nullptr;
    }
    return answer;
}
