// Win32's side of FileWait: sent, posted and paint messages are handled while a file waits,
// so the system never takes the program for hung; input stays queued until the end.
#include "toolkit/files/filewait.h"
#include "toolkit/win32/win32api.h"

namespace {

constexpr UINT kAnswered = PM_QS_PAINT | PM_QS_SENDMESSAGE | PM_QS_POSTMESSAGE;
constexpr DWORD kWokenBy = QS_PAINT | QS_SENDMESSAGE | QS_POSTMESSAGE | QS_TIMER;

HCURSOR previousCursor = nullptr;

void ShowWaitCursor()
{
    // IDC_WAIT, whose own macro gives the narrow form unless UNICODE is defined.
    previousCursor = ::SetCursor(::LoadCursorW(nullptr, MAKEINTRESOURCEW(32514)));
}

void PauseAnswering(std::chrono::milliseconds duration)
{
    const ULONGLONG until = ::GetTickCount64() + static_cast<ULONGLONG>(duration.count());
    for (ULONGLONG now = ::GetTickCount64(); now < until; now = ::GetTickCount64()) {
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE | kAnswered)) {
            if (message.message == WM_QUIT) {
                // Left for the loop that is waiting for it; the rest of the pause just sleeps.
                ::PostQuitMessage(static_cast<int>(message.wParam));
                const ULONGLONG later = ::GetTickCount64();
                if (later < until) {
                    ::Sleep(static_cast<DWORD>(until - later));
                }
                return;
            }
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
        now = ::GetTickCount64();
        if (now >= until) {
            break;
        }
        ::MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(until - now), kWokenBy, 0);
    }
}

void RestoreCursor()
{
    ::SetCursor(previousCursor);
}

}  // namespace

const FileWait::Backend& FileWait::WindowBackend()
{
    static constexpr Backend backend{ShowWaitCursor, PauseAnswering, RestoreCursor};
    return backend;
}
