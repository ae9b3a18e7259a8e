// Ends a start-up probe right after its first window has been painted, its controls
// included: the moment a user sees it. Plain Win32, so that the program's probe and the floor
// probe stop alike.
#pragma once

#include <windows.h>

#include <functional>
#include <utility>

class FirstPaintWatcher {
public:
    // done runs once, from the message loop, after the first top-level window and all its
    // controls have been painted.
    explicit FirstPaintWatcher(std::function<void()> done)
    {
        State() = {std::move(done), nullptr};
        hook_ = ::SetWindowsHookExW(WH_GETMESSAGE, &Retrieved, nullptr, ::GetCurrentThreadId());
    }
    ~FirstPaintWatcher()
    {
        if (hook_) {
            ::UnhookWindowsHookEx(hook_);
        }
    }
    FirstPaintWatcher(const FirstPaintWatcher&) = delete;
    FirstPaintWatcher& operator=(const FirstPaintWatcher&) = delete;

private:
    struct Watch {
        std::function<void()> done;
        HWND painted;  // the window whose own paint was taken from the queue
    };
    static constexpr LPARAM kMarker = 0x4D4F4B;

    static Watch& State()
    {
        static Watch watch;
        return watch;
    }

    // Paint messages come last in the queue, after every posted one: a marker posted when the
    // window's own paint is taken comes back right after that paint, before its controls'.
    static LRESULT CALLBACK Retrieved(int code, WPARAM removal, LPARAM lParam)
    {
        Watch& watch = State();
        const MSG* message = reinterpret_cast<const MSG*>(lParam);
        if (code == HC_ACTION && removal == PM_REMOVE && watch.done) {
            if (!watch.painted && message->message == WM_PAINT && message->hwnd &&
                ::GetAncestor(message->hwnd, GA_ROOT) == message->hwnd) {
                watch.painted = message->hwnd;
                ::PostThreadMessageW(::GetCurrentThreadId(), WM_NULL, 0, kMarker);
            } else if (watch.painted && message->message == WM_NULL && message->hwnd == nullptr &&
                       message->lParam == kMarker) {
                ::RedrawWindow(watch.painted, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
                std::exchange(watch.done, nullptr)();
            }
        }
        return ::CallNextHookEx(nullptr, code, removal, lParam);
    }

    HHOOK hook_ = nullptr;
};
