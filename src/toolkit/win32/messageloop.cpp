// The running message loops and the pending quit request. A quit is the thread's quit
// message: the system's modal loops end on it and post it again, so it reaches every loop
// from the innermost out.
#include "toolkit/win32/messageloop.h"
#include "toolkit/core/toolkitwarning.h"

#include "toolkit/win32/formwindow.h"

#include <cstdio>

namespace {

constexpr UINT kQuitRequest = WM_APP + 0x51;
constexpr wchar_t kWindowClass[] = L"MokQuitRequests";

struct LoopState {
    bool quitPending = false;
    int quitCode = 0;
    DWORD guiThread = 0;
    HWND requests = nullptr;
};

LoopState& State()
{
    static LoopState state;
    return state;
}

LRESULT CALLBACK RequestProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kQuitRequest) {
        MessageLoop::Quit(static_cast<int>(wParam));
        return 0;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

// Takes a posted quit message out of the queue once the request it stood for is answered.
void DropQuitMessage()
{
    MSG message;
    while (::PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}

}  // namespace

bool MessageLoop::Initialize()
{
    LoopState& state = State();
    if (state.requests) {
        return true;
    }
    state.guiThread = ::GetCurrentThreadId();
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = RequestProcedure;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kWindowClass;
    ::RegisterClassW(&windowClass);
    state.requests = ::CreateWindowExW(0, kWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                       windowClass.hInstance, nullptr);
    return state.requests != nullptr;
}

void MessageLoop::Shutdown()
{
    LoopState& state = State();
    if (state.requests) {
        ::DestroyWindow(state.requests);
        state.requests = nullptr;
    }
}

bool MessageLoop::Pump()
{
    MSG message;
    const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) {
        // Someone else's quit message is a quit request all the same.
        LoopState& state = State();
        if (!state.quitPending) {
            state.quitPending = true;
            state.quitCode = static_cast<int>(message.wParam);
        }
        return false;
    }
    if (got < 0) {
        ToolkitWarning("MessageLoop", "GetMessage failed");
        return true;
    }
    // Enter, Escape and Tab in a form are the dialog manager's.
    if (FormWindow::IsDialogMessage(message)) {
        return true;
    }
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
    return true;
}

int MessageLoop::RunMain()
{
    LoopState& state = State();
    while (!state.quitPending) {
        if (!Pump()) {
            break;
        }
    }
    DropQuitMessage();
    state.quitPending = false;
    return state.quitCode;
}

bool MessageLoop::RunModal(const bool& ended)
{
    LoopState& state = State();
    while (!ended && !state.quitPending) {
        if (!Pump()) {
            break;
        }
    }
    return !state.quitPending;
}

void MessageLoop::Quit(int code)
{
    LoopState& state = State();
    if (state.requests && ::GetCurrentThreadId() != state.guiThread) {
        ::PostMessageW(state.requests, kQuitRequest, static_cast<WPARAM>(code), 0);
        return;
    }
    state.quitPending = true;
    state.quitCode = code;
    ::PostQuitMessage(code);
}

bool MessageLoop::QuitPending()
{
    return State().quitPending;
}
