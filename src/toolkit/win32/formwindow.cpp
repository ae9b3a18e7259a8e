// The dialog procedure of every form: control notifications become the controls' events,
// Enter and Escape from the dialog manager are routed, the close box asks the form.
#include "toolkit/win32/formwindow.h"
#include "toolkit/core/weventgenerator_p.h"

#include "toolkit/core/weventgenerator_p.h"
#include "toolkit/win32/toolkitaccess_p.h"
#include "toolkit/win32/witemcontrol_p.h"
#include "toolkit/win32/wform_p.h"
#include "toolkit/win32/wlistview_p.h"
#include "toolkit/widgets/formlayout_p.h"
#include "toolkit/widgets/wcontrol.h"
#include "toolkit/widgets/wform.h"


namespace {

constexpr int kOkCommand = IDOK;
constexpr int kCancelCommand = IDCANCEL;

bool IsPushButton(HWND window)
{
    wchar_t name[16] = {};
    ::GetClassNameW(window, name, 16);
    if (::lstrcmpiW(name, L"Button") != 0) {
        return false;
    }
    const LONG type = ::GetWindowLongW(window, GWL_STYLE) & BS_TYPEMASK;
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

// A control's notification that it took or lost the focus.
bool IsFocusChange(WControlKind kind, int code)
{
    switch (kind) {
    case WControlKind::PushButton:
    case WControlKind::CheckBox:
        return code == BN_SETFOCUS || code == BN_KILLFOCUS;
    case WControlKind::TextBox:
        return code == EN_SETFOCUS || code == EN_KILLFOCUS;
    case WControlKind::ComboBox:
        return code == CBN_SETFOCUS || code == CBN_KILLFOCUS;
    case WControlKind::ListBox:
        return code == LBN_SETFOCUS || code == LBN_KILLFOCUS;
    case WControlKind::Label:
    case WControlKind::ListView:  // tells through WM_NOTIFY
        break;
    }
    return false;
}

FormLayout::Rect Pixels(HWND form, int x, int y, int width, int height)
{
    // Each value on its own, as the dialog manager maps a template's places and sizes.
    RECT r{x, y, width, height};
    ::MapDialogRect(form, &r);
    return {r.left, r.top, r.right, r.bottom};
}

// The stretching control takes the room the client area gained over the template's.
void LayOut(HWND window, const FormPrivate* d)
{
    const WDialogTemplate* t = d->dialogTemplate;
    const WDialogItemTemplate* stretch = t ? FormLayout::StretchItem(*t) : nullptr;
    if (!stretch) {
        return;
    }
    RECT client{};
    ::GetClientRect(window, &client);
    const FormLayout::Rect start = Pixels(window, 0, 0, t->width, t->height);
    const FormLayout::Rect stretchPlace = Pixels(window, stretch->x, stretch->y, stretch->width, stretch->height);
    const int grownX = client.right - start.width;
    const int grownY = client.bottom - start.height;
    for (const auto& [item, control] : d->controls.Items()) {
        if (!::IsWindow(control)) {
            continue;
        }
        const FormLayout::Rect r = FormLayout::Place(Pixels(window, item->x, item->y, item->width, item->height),
                                                     item == stretch, stretchPlace, grownX, grownY);
        // A control fitted to its caption keeps its size.
        const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (item == stretch ? 0 : SWP_NOSIZE);
        ::SetWindowPos(control, nullptr, r.x, r.y, r.width, r.height, flags);
    }
    ::InvalidateRect(window, nullptr, TRUE);
}

// A form with a stretching control is never smaller than its template.
void LimitSize(HWND window, const FormPrivate* d, MINMAXINFO* limits)
{
    const WDialogTemplate* t = d->dialogTemplate;
    if (!t || !FormLayout::StretchItem(*t)) {
        return;
    }
    const FormLayout::Rect start = Pixels(window, 0, 0, t->width, t->height);
    RECT frame{0, 0, start.width, start.height};
    ::AdjustWindowRectEx(&frame, static_cast<DWORD>(::GetWindowLongW(window, GWL_STYLE)), FALSE,
                         static_cast<DWORD>(::GetWindowLongW(window, GWL_EXSTYLE)));
    limits->ptMinTrackSize.x = frame.right - frame.left;
    limits->ptMinTrackSize.y = frame.bottom - frame.top;
}

}  // namespace

WForm* FormWindow::FormOf(HWND window)
{
    return window ? reinterpret_cast<WForm*>(::GetWindowLongPtrW(window, DWLP_USER)) : nullptr;
}

void FormWindow::ShowDefaultButton(WForm* form)
{
    const FormPrivate* d = ToolkitAccess::Form(form);
    if (!d || !d->hwnd) {
        return;
    }
    // The dialog manager draws the look on a push button while it has the focus, and else on
    // the button DM_GETDEFID names, which is none: the form routes Enter itself.
    HWND focus = ::GetFocus();
    HWND shown = nullptr;
    if (focus && ::IsChild(d->hwnd, focus) && IsPushButton(focus)) {
        shown = focus;
    } else if (d->state.defaultButton) {
        shown = d->controls.WindowOf(d->state.defaultButton);
    }
    for (const auto& [item, window] : d->controls.Items()) {
        if (item->kind != WControlKind::PushButton || !::IsWindow(window)) {
            continue;
        }
        const LONG style = window == shown ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        if ((::GetWindowLongW(window, GWL_STYLE) & BS_TYPEMASK) != style) {
            ::SendMessageW(window, BM_SETSTYLE, style, TRUE);
        }
    }
}

bool FormWindow::IsDialogMessage(MSG& message)
{
    if (!message.hwnd) {
        return false;
    }
    HWND root = ::GetAncestor(message.hwnd, GA_ROOT);
    if (!root || !FormOf(root)) {
        return false;
    }
    // The dialog manager turns Enter and Escape into command 1 or 2 with the control of
    // that id, just as that control's own click comes: the form is told which it is.
    const bool routedKey =
        message.message == WM_KEYDOWN && (message.wParam == VK_RETURN || message.wParam == VK_ESCAPE);
    HWND outerKeyForm = keyForm_;
    keyForm_ = routedKey ? root : nullptr;
    const bool handled = ::IsDialogMessageW(root, &message) != 0;
    keyForm_ = outerKeyForm;
    return handled;
}

INT_PTR CALLBACK FormWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        ::SetWindowLongPtrW(window, DWLP_USER, lParam);
        return TRUE;
    }
    WForm* form = FormOf(window);
    if (!form) {
        return FALSE;
    }
    switch (message) {
    case WM_COMMAND: {
        const auto control = reinterpret_cast<HWND>(lParam);
        const int id = LOWORD(wParam);
        const bool fromKey = keyForm_ == window && (id == kOkCommand || id == kCancelCommand);
        if (fromKey) {
            // Only the key's own command: whatever its handlers run is no key any more.
            keyForm_ = nullptr;
            OnEnterOrEscape(form, id);
        } else if (control && ToolkitAccess::ControlOf(form, control)) {
            OnControlNotification(form, control, HIWORD(wParam));
        } else if (id == kOkCommand || id == kCancelCommand) {
            OnEnterOrEscape(form, id);
        }
        return TRUE;
    }
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        WControl* control = header ? ToolkitAccess::ControlOf(form, header->hwndFrom) : nullptr;
        return control && ListView::Notify(control, header) ? TRUE : FALSE;
    }
    case WM_SIZE:
        if (const FormPrivate* d = ToolkitAccess::Form(form); d && wParam != SIZE_MINIMIZED) {
            LayOut(window, d);
        }
        return FALSE;
    case WM_GETMINMAXINFO:
        if (const FormPrivate* d = ToolkitAccess::Form(form)) {
            LimitSize(window, d, reinterpret_cast<MINMAXINFO*>(lParam));
        }
        return FALSE;
    case DM_GETDEFID:
        // The form routes Enter itself: the dialog manager is told of no default button, so
        // that Enter always comes as command 1.
        ::SetWindowLongPtrW(window, DWLP_MSGRESULT, 0);
        return TRUE;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE) {
            WEventData data;
            EventDispatch::Run(form, ActivateEvent, form, &data);
        }
        // The dialog manager still puts the focus back where it was.
        return FALSE;
    case WM_CLOSE:
        // The close box, Alt+F4 and the system menu close nothing themselves: they ask the
        // form, which decides through CloseEvent.
        form->Close();
        return TRUE;
    case kCloseRequest:
        FormCommands::HandleCloseRequest(form);
        return TRUE;
    case kShowDefault:
        ShowDefaultButton(form);
        return TRUE;
    default:
        return FALSE;
    }
}

void FormWindow::OnEnterOrEscape(WForm* form, int command)
{
    // Enter on a focused push button presses that button only.
    HWND focus = ::GetFocus();
    if (command == FormCommands::kOk && focus && IsPushButton(focus) && ToolkitAccess::ControlOf(form, focus)) {
        FormCommands::PressFocused(ToolkitAccess::ControlOf(form, focus));
        return;
    }
    FormCommands::Route(form, command);
}

void FormWindow::OnControlNotification(WForm* form, HWND window, int code)
{
    WControl* control = ToolkitAccess::ControlOf(form, window);
    const WDialogItemTemplate* item = ToolkitAccess::Private(control)->item;
    if (!item) {
        return;
    }
    if (IsFocusChange(item->kind, code)) {
        ::PostMessageW(ToolkitAccess::Handle(form), kShowDefault, 0, 0);
    }
    WEventData data;
    switch (item->kind) {
    case WControlKind::PushButton:
    case WControlKind::CheckBox:
        if (code == BN_CLICKED) {
            EventDispatch::Run(control, ClickEvent, control, &data);
        } else if (code == BN_KILLFOCUS) {
            EventDispatch::Run(control, LostFocusEvent, control, &data);
        }
        break;
    case WControlKind::TextBox:
        if (code == EN_CHANGE) {
            EventDispatch::Run(control, ChangeEvent, control, &data);
        } else if (code == EN_KILLFOCUS) {
            EventDispatch::Run(control, LostFocusEvent, control, &data);
        }
        break;
    case WControlKind::ComboBox:
    case WControlKind::ListBox: {
        const bool combo = item->kind == WControlKind::ComboBox;
        if (code == (combo ? CBN_SELCHANGE : LBN_SELCHANGE)) {
            ItemControlPrivate* items = ToolkitAccess::Items(control);
            if (items && items->items.programChanges == 0) {
                EventDispatch::Run(control, SelectEvent, control, &data);
            }
        } else if (code == (combo ? CBN_KILLFOCUS : LBN_KILLFOCUS)) {
            EventDispatch::Run(control, LostFocusEvent, control, &data);
        }
        break;
    }
    case WControlKind::Label:
    case WControlKind::ListView:
        break;
    }
}
