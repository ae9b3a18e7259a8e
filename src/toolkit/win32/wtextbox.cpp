// Single-line edit field. Its change notification (sent for typing and for the program's
// own SetText alike) raises ChangeEvent in the form's window procedure.
#include "toolkit/widgets/wtextbox.h"

#include "toolkit/win32/toolkitaccess_p.h"
#include "toolkit/win32/widgettext.h"

#include <cstdio>

WTextBox::WTextBox()
{
    ToolkitAccess::Private(this)->acceptedKinds = 1u << static_cast<unsigned>(WControlKind::TextBox);
}

WTextBox::~WTextBox() = default;

bool WTextBox::LoadWindow(WWindow* parent, const WResourceID& id)
{
    return WControl::LoadWindow(parent, id);
}

bool WTextBox::DeleteSelection()
{
    HWND edit = ToolkitAccess::Handle(this);
    if (!edit) {
        std::fputs("WTextBox::DeleteSelection: the text box has no window\n", stderr);
        return false;
    }
    DWORD start = 0;
    DWORD end = 0;
    ::SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    if (start != end) {
        ::SendMessageW(edit, WM_CLEAR, 0, 0);
    }
    return true;
}

bool WTextBox::FindUnmappable(UnmappableCharacter& bad) const
{
    HWND edit = ToolkitAccess::Handle(this);
    if (!edit) {
        return false;
    }
    const WWindowPrivate* d = ToolkitAccess::Private(this);
    const std::wstring text = WidgetText::WindowText(edit);
    // Bytes the program set are bytes, whatever they show as.
    if (!d->setBytes.IsNull() && text == d->setText) {
        return false;
    }
    return WidgetText::FindUnmappable(text, bad);
}
