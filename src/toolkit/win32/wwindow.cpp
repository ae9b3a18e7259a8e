// Anything with a window: the operations all windows share, on whatever window backs them.
#include "toolkit/widgets/wwindow.h"

#include "toolkit/core/wresourceid.h"
#include "toolkit/win32/accessiblename.h"
#include "toolkit/win32/controlsizing.h"
#include "toolkit/win32/formfont.h"
#include "toolkit/widgets/itemlist_p.h"
#include "toolkit/win32/toolkitaccess_p.h"
#include "toolkit/win32/widgettext.h"
#include "toolkit/win32/witemcontrol_p.h"
#include "toolkit/widgets/wfont.h"

#include <cstdio>

namespace {

HWND HandleOrWarn(const WWindow* window, const char* method)
{
    HWND handle = ToolkitAccess::Handle(window);
    if (!handle) {
        std::fprintf(stderr, "WWindow::%s: the object has no window\n", method);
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
    HWND handle = HandleOrWarn(this, "Enable");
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
    HWND handle = HandleOrWarn(this, "SetFont");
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
    HWND handle = HandleOrWarn(this, "SetHeight");
    if (!handle) {
        return false;
    }
    if (height < 0) {
        std::fprintf(stderr, "WWindow::SetHeight: negative height %d\n", height);
        return false;
    }
    // A combo box's window height is its field and its drop-down list together.
    RECT r{};
    ::GetWindowRect(handle, &r);
    UINT flags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
    if (!repaint) {
        flags |= SWP_NOREDRAW;
    }
    ::SetWindowPos(handle, nullptr, 0, 0, r.right - r.left, height, flags);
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

WString WWindow::GetName() const
{
    return d_->name;
}

WString WWindow::GetText() const
{
    HWND handle = ToolkitAccess::Handle(this);
    if (!handle) {
        return WString("");
    }
    const std::wstring text = WidgetText::WindowText(handle);
    // What the program put there comes back as the bytes it put there: several byte pairs
    // show as one character, so the shown text alone cannot tell them apart.
    if (ItemControlPrivate* items = ToolkitAccess::Items(this); items && d_->item &&
                                                                 d_->item->kind == WControlKind::ComboBox) {
        const int current = ItemList::Selected(items);
        if (current >= 0 && text == WidgetText::ToWide(ItemList::Text(items, current))) {
            return ItemList::Text(items, current);
        }
    }
    if (!d_->setBytes.IsNull() && text == d_->setText) {
        return d_->setBytes;
    }
    return WidgetText::FromWide(text);
}

bool WWindow::SetText(const WString& text)
{
    HWND handle = HandleOrWarn(this, "SetText");
    if (!handle) {
        return false;
    }
    // A drop-down list shows only its items; there is no text to set.
    if (IsDropDownList(d_.get())) {
        return false;
    }
    const std::wstring wide = WidgetText::ToWide(text);
    // The text is remembered before the window hears of it: a text box tells of its change
    // at once, and a handler may read it back.
    const WString previousBytes = d_->setBytes;
    const std::wstring previousText = d_->setText;
    d_->setBytes = text;
    d_->setText = wide;
    if (!::SetWindowTextW(handle, wide.c_str())) {
        d_->setBytes = previousBytes;
        d_->setText = previousText;
        return false;
    }
    d_->setText = WidgetText::WindowText(handle);
    if (d_->autoSize) {
        FitToCaption(handle);
    }
    return true;
}

bool WWindow::Show(bool show)
{
    HWND handle = HandleOrWarn(this, "Show");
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
    HWND handle = HandleOrWarn(this, "Destroy");
    if (!handle) {
        return false;
    }
    d_->hwnd = nullptr;
    ::DestroyWindow(handle);
    return true;
}

bool WWindow::LoadWindow(WWindow*, const WResourceID&)
{
    std::fputs("WWindow::LoadWindow: this kind of window is not made from a template\n", stderr);
    return false;
}
