// Top-level windows: close requests, Enter and Escape routing, and the form's bound controls.
#include "toolkit/widgets/wform.h"
#include "toolkit/core/toolkitwarning.h"

#include "toolkit/win32/formwindow.h"
#include "toolkit/win32/toolkitaccess_p.h"
#include "toolkit/win32/widgettext.h"
#include "toolkit/win32/wform_p.h"
#include "toolkit/widgets/wcontrol.h"
#include "toolkit/widgets/windowbackend_p.h"

#include <cstdio>

FormPrivate* ToolkitAccess::Form(const WWindow* window)
{
    // Null for a control's or a plain window's private part, and for a null window, since Private
    // gives null then.
    return dynamic_cast<FormPrivate*>(Private(window));
}

WForm::WForm() : WWindow(std::make_unique<FormPrivate>()) {}

WForm::WForm(std::unique_ptr<WWindowPrivate> d) : WWindow(std::move(d)) {}

// ReleaseForm clears the handle, so a form released before does nothing here.
WForm::~WForm()
{
    if (ToolkitAccess::Handle(this)) {
        ToolkitAccess::ReleaseForm(this);
    }
}

// Returns true once the request is posted, before the form has answered it.
bool WForm::Close()
{
    HWND window = ToolkitAccess::Handle(this);
    if (!window) {
        ToolkitWarning("WForm::Close", "the form has no window");
        return false;
    }
    // Posted to the window: once it is gone the request goes with it.
    return ::PostMessageW(window, FormWindow::kCloseRequest, 0, 0) != 0;
}

FormState* WindowBackend::Form(const WWindow* window)
{
    FormPrivate* d = ToolkitAccess::Form(window);
    return d ? &d->state : nullptr;
}

WControl* WindowBackend::BoundControl(WForm* form, int id)
{
    const FormPrivate* d = ToolkitAccess::Form(form);
    return d ? d->controls.ControlOf(id) : nullptr;
}

WControl* ToolkitAccess::ControlOf(WForm* form, HWND window)
{
    const FormPrivate* d = Form(form);
    return d && window ? d->controls.ControlOf(window) : nullptr;
}

void ToolkitAccess::BindControl(WForm* form, HWND window, WControl* control)
{
    if (FormPrivate* d = Form(form)) {
        d->controls.Bind(window, control);
    }
}

void ToolkitAccess::UnbindControl(WForm* form, HWND window)
{
    if (FormPrivate* d = Form(form)) {
        d->controls.Unbind(window);
    }
}

// Expects a form: its private part is used unchecked.
void ToolkitAccess::ReleaseForm(WForm* form)
{
    FormPrivate* d = Form(form);
    // Clear hands back every bound control and empties the set, so no control keeps a handle into
    // the window destroyed below.
    for (WControl* control : d->controls.Clear()) {
        ReleaseControl(control);
    }
    d->state.defaultButton = 0;
    d->state.cancelButton = 0;
    d->state.dialogTemplate = nullptr;
    HWND window = d->hwnd;
    d->hwnd = nullptr;
    if (window) {
        // The window's messages reach no form from now on.
        ::SetWindowLongPtrW(window, DWLP_USER, 0);
        HWND owner = ::GetWindow(window, GW_OWNER);
        // Measured before DestroyWindow; activation goes to the owner only when it can take it,
        // being visible and enabled.
        const bool wasActive = ::GetActiveWindow() == window;
        ::DestroyWindow(window);
        if (wasActive && owner && ::IsWindowVisible(owner) && ::IsWindowEnabled(owner)) {
            ::SetActiveWindow(owner);
        }
    }
}

// The icon resource is looked up in the program's own module, at the system's large and small
// sizes.
bool WForm::SetIcon(const WString& name)
{
    HWND window = ToolkitAccess::Handle(this);
    if (!window) {
        ToolkitWarning("WForm::SetIcon", "the form has no window");
        return false;
    }
    const std::wstring resource = WidgetText::ToWide(name);
    HINSTANCE module = ::GetModuleHandleW(nullptr);
    // Shared icons of the system's sizes: the system keeps one of each for the program, and
    // neither these nor the icons they replace are for a form to destroy.
    const auto load = [&](int width, int height) {
        return static_cast<HICON>(
            ::LoadImageW(module, resource.c_str(), IMAGE_ICON, width, height, LR_DEFAULTCOLOR | LR_SHARED));
    };
    HICON bigIcon = load(::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON));
    HICON smallIcon = load(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON));
    // False only when neither size loads; otherwise the one that loaded stands in for the other,
    // so both slots get an icon.
    if (!bigIcon && !smallIcon) {
        return false;
    }
    ::SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon ? bigIcon : smallIcon));
    ::SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon ? smallIcon : bigIcon));
    return true;
}
