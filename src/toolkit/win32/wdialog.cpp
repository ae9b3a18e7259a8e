// Modal forms: a nested message loop runs until EndDialog or a quit request.
#include "toolkit/widgets/wdialog.h"
#include "toolkit/core/toolkitwarning.h"

#include "toolkit/win32/messageloop.h"
#include "toolkit/win32/toolkitaccess_p.h"
#include "toolkit/win32/wform_p.h"

#include <cstdio>
#include <vector>

namespace {

struct OtherWindows {
    HWND dialog;
    std::vector<HWND> disabled;
};

BOOL CALLBACK DisableOther(HWND window, LPARAM context)
{
    auto* others = reinterpret_cast<OtherWindows*>(context);
    if (window != others->dialog && ::IsWindowVisible(window) && ::IsWindowEnabled(window)) {
        ::EnableWindow(window, FALSE);
        others->disabled.push_back(window);
    }
    return TRUE;
}

}  // namespace

WDialog::WDialog() = default;

WDialog::~WDialog() = default;

bool WDialog::LoadWindow(WWindow* parent, const WResourceID& id)
{
    if (!CreateFromTemplate(parent, id, true)) {
        return false;
    }
    FormPrivate* d = ToolkitAccess::Form(this);
    HWND active = ::GetActiveWindow();
    HWND focus = ::GetFocus();
    // The thread's other top-level windows; child windows follow theirs.
    OtherWindows others{d->hwnd, {}};
    ::EnumThreadWindows(::GetCurrentThreadId(), DisableOther, reinterpret_cast<LPARAM>(&others));
    if (!d->state.ended) {
        ::ShowWindow(d->hwnd, SW_SHOW);
        ::SetForegroundWindow(d->hwnd);
        d->running = true;
        MessageLoop::RunModal(d->state.ended);
        d->running = false;
    }
    // Enabled again before the dialog goes, so that activation returns to them.
    for (HWND window : others.disabled) {
        if (::IsWindow(window)) {
            ::EnableWindow(window, TRUE);
        }
    }
    if (d->hwnd) {
        WEventData data;
        EventDispatch::Run(this, DestroyEvent, this, &data);
        ToolkitAccess::ReleaseForm(this);
    }
    if (active && ::IsWindow(active)) {
        ::SetActiveWindow(active);
    }
    if (focus && ::IsWindow(focus)) {
        ::SetFocus(focus);
    }
    return true;
}

bool WDialog::EndDialog(int result)
{
    FormPrivate* d = ToolkitAccess::Form(this);
    if (!d->hwnd) {
        ToolkitWarning("WDialog::EndDialog", "the dialog has no window");
        return false;
    }
    d->state.result = result;
    d->state.ended = true;
    ::ShowWindow(d->hwnd, SW_HIDE);
    // Wakes the modal loop should it be waiting for a message.
    ::PostMessageW(d->hwnd, WM_NULL, 0, 0);
    return true;
}

