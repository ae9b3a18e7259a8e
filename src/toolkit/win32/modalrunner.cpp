// The one modal runner of the Win32 backend: modal forms run their own loop in it; message
// boxes and the file dialog run the system's loop inside it.
#include "toolkit/win32/modalrunner.h"

#include "toolkit/win32/messageloop.h"
#include "toolkit/win32/toolkitaccess_p.h"
#include "toolkit/win32/wform_p.h"
#include "toolkit/widgets/wform.h"

namespace {

// What EnumThreadWindows hands to DisableOther: the modal form's window, which stays enabled, and
// the list that records each window disabled for it.
struct Others {
    HWND modal;
    std::vector<HWND>* disabled;
};

// Disables one top-level window unless it is the modal one or is already hidden or disabled, so
// only windows disabled here are recorded and later enabled again. Returning TRUE keeps the
// enumeration going over every window of the thread.
BOOL CALLBACK DisableOther(HWND window, LPARAM context)
{
    const auto* others = reinterpret_cast<const Others*>(context);
    if (window != others->modal && ::IsWindowVisible(window) && ::IsWindowEnabled(window)) {
        ::EnableWindow(window, FALSE);
        others->disabled->push_back(window);
    }
    return TRUE;
}

}  // namespace

ModalRunner::ModalRunner(const WWindow* owner) : saved_(std::make_unique<Saved>())
{
    HWND window = ToolkitAccess::Handle(owner);
    // GA_ROOT: an owner that is a child control gives way to its top-level window.
    window = window ? ::GetAncestor(window, GA_ROOT) : nullptr;
    if (window && ::IsWindowVisible(window) && ::IsWindowEnabled(window)) {
        saved_->owner = window;
    }
    saved_->active = ::GetActiveWindow();
    saved_->foreground = ::GetForegroundWindow();
    saved_->focus = ::GetFocus();
}

// The disabled windows are enabled first, before activation and focus are given back to them. Each
// saved window is checked with IsWindow because it may have been destroyed during the modal run.
ModalRunner::~ModalRunner()
{
    EnableOthers();
    if (saved_->foreground && ::IsWindow(saved_->foreground)) {
        ::SetForegroundWindow(saved_->foreground);
    }
    if (saved_->active && ::IsWindow(saved_->active)) {
        ::SetActiveWindow(saved_->active);
    }
    if (saved_->focus && ::IsWindow(saved_->focus)) {
        ::SetFocus(saved_->focus);
    }
}

void ModalRunner::DisableOthers(const WForm* modal)
{
    // The thread's top-level windows; child windows follow theirs.
    const Others others{ToolkitAccess::Handle(modal), &saved_->disabled};
    ::EnumThreadWindows(::GetCurrentThreadId(), DisableOther, reinterpret_cast<LPARAM>(&others));
}

void ModalRunner::EnableOthers()
{
    for (HWND window : saved_->disabled) {
        if (::IsWindow(window)) {
            ::EnableWindow(window, TRUE);
        }
    }
    // Cleared, so the destructor's call after an earlier one enables nothing twice.
    saved_->disabled.clear();
}

// Blocks in the modal loop until the form's ended flag is set (EndModal hides the window and posts
// a message to wake the loop) or a quit request comes; false when a quit ended it.
bool ModalRunner::RunForm(WForm* form)
{
    FormPrivate* d = ToolkitAccess::Form(form);
    ::ShowWindow(d->hwnd, SW_SHOW);
    ::SetForegroundWindow(d->hwnd);
    return MessageLoop::RunModal(d->state.ended);
}
