// Anything with a window: the operations all windows share, on whatever window backs them.
#include "toolkit/widgets/wwindow.h"
#include "toolkit/core/toolkitwarning.h"

#include "toolkit/core/wresourceid.h"
#include "toolkit/win32/accessiblename.h"
#include "toolkit/win32/controlsizing.h"
#include "toolkit/win32/formfont.h"
#include "toolkit/widgets/windowbackend_p.h"
#include "toolkit/win32/toolkitaccess_p.h"
#include "toolkit/win32/widgettext.h"
#include "toolkit/widgets/wfont.h"


namespace {

HWND HandleOrWarn(const WWindow* window, const char* method)
{
    HWND handle = ToolkitAccess::Handle(window);
    if (!handle) {
        ToolkitWarning(method, "the object has no window");
    }
    return handle;
}

bool IsDropDownList(const WWindowPrivate* d)
{
    return d->item && d->item->kind == WControlKind::ComboBox && (d->item->style & WStyle::DropDownList);
}

BOOL CALLBACK SetChildFont(HWND child, LPARAM font)
{
    ::SendMessageW(child, WM_SETFONT, static_cast<WPARAM>(font), TRUE);
    return TRUE;
}

}  // namespace

WWindow::WWindow() : d_(std::make_unique<WWindowPrivate>()) {}

WWindow::WWindow(std::unique_ptr<WWindowPrivate> d) : d_(std::move(d)) {}

WWindow::~WWindow() = default;

bool WWindow::Enable(bool enable)
{
    HWND handle = HandleOrWarn(this, "WWindow::Enable");
    if (!handle) {
        return false;
    }
    // A disabled window takes no keys: the focus moves on to the next control first, as on
    // Linux, or Enter and Escape would reach nothing until the user clicks somewhere.
    HWND dialog = ::GetParent(handle);
    if (!enable && dialog && ::GetFocus() == handle) {
        ::SendMessageW(dialog, WM_NEXTDLGCTL, 0, FALSE);
    }
    ::EnableWindow(handle, enable);
    return true;
}

bool WWindow::IsEnabled() const
{
    // The window's own flag: a control of a form that a modal dialog disabled stays enabled
    // in its own right.
    HWND handle = ToolkitAccess::Handle(this);
    return handle && !(::GetWindowLongW(handle, GWL_STYLE) & WS_DISABLED);
}

bool WWindow::SetFont(const WFont& font)
{
    HWND handle = HandleOrWarn(this, "WWindow::SetFont");
    if (!handle) {
        return false;
    }
    HFONT hfont = FormFont::Handle(font);
    ::SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(hfont), TRUE);
    // A form's font is its controls' font, as the Qt backend passes it on.
    if (!d_->item) {
        ::EnumChildWindows(handle, SetChildFont, reinterpret_cast<LPARAM>(hfont));
    }
    if (d_->autoSize) {
        FitToCaption(handle);
    }
    return true;
}

bool WWindow::SetHeight(int height, bool repaint)
{
    HWND handle = HandleOrWarn(this, "WWindow::SetHeight");
    if (!handle) {
        return false;
    }
    if (height < 0) {
        ToolkitWarning("WWindow::SetHeight", "negative height %d", height);
        return false;
    }
    // A combo box's window height is its field and its drop-down list together.
    RECT r{};
    ::GetWindowRect(handle, &r);
    UINT flags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
    if (!repaint) {
        flags |= SWP_NOREDRAW;
    }
    ::SetWindowPos(handle, nullptr, 0, 0, r.right - r.left, ScaledToWindow(handle, height), flags);
    return true;
}

bool WWindow::SetName(const WString& name)
{
    d_->name = name;
    return true;
}

bool WWindow::SetAccessibleName(const WString& name)
{
    d_->accessibleName = name;
    if (d_->hwnd) {
        AccessibleName::Set(d_->hwnd, name);
    }
    return true;
}

WindowState* WindowBackend::State(const WWindow* window)
{
    return ToolkitAccess::Private(window);
}

bool WindowBackend::HasWindow(const WWindow* window)
{
    return ToolkitAccess::Handle(window) != nullptr;
}

std::u16string WindowBackend::ShownText(const WWindow* window)
{
    const std::wstring text = WidgetText::WindowText(ToolkitAccess::Handle(window));
    return std::u16string(text.begin(), text.end());
}

bool WindowBackend::SetShownText(WWindow* window, const std::u16string& text)
{
    // A drop-down list shows only its items; there is no text to set.
    if (IsDropDownList(ToolkitAccess::Private(window))) {
        return false;
    }
    const std::wstring wide(text.begin(), text.end());
    return ::SetWindowTextW(ToolkitAccess::Handle(window), wide.c_str()) != 0;
}

void WindowBackend::FitToCaption(WWindow* window)
{
    ::FitToCaption(ToolkitAccess::Handle(window));
}

bool WWindow::Show(bool show)
{
    HWND handle = HandleOrWarn(this, "WWindow::Show");
    if (!handle) {
        return false;
    }
    ::ShowWindow(handle, show ? SW_SHOW : SW_HIDE);
    return true;
}

bool WWindow::IsVisible() const
{
    HWND handle = ToolkitAccess::Handle(this);
    return handle && ::IsWindowVisible(handle);
}

bool WWindow::HasWindow() const
{
    return ToolkitAccess::Handle(this) != nullptr;
}

bool WWindow::Destroy()
{
    HWND handle = HandleOrWarn(this, "WWindow::Destroy");
    if (!handle) {
        return false;
    }
    d_->hwnd = nullptr;
    ::DestroyWindow(handle);
    return true;
}

bool WWindow::LoadWindow(WWindow*, const WResourceID&)
{
    ToolkitWarning("WWindow::LoadWindow", "this kind of window is not made from a template");
    return false;
}
