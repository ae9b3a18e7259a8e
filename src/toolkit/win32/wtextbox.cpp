// Single-line edit field. Its change notification (sent for typing and for the program's
// own SetText alike) raises ChangeEvent in the form's window procedure.
#include "toolkit/widgets/wtextbox.h"
#include "toolkit/core/toolkitwarning.h"

#include "toolkit/win32/toolkitaccess_p.h"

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
        ToolkitWarning("WTextBox::DeleteSelection", "the text box has no window");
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

