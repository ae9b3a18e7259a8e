// Check box.
#include "toolkit/widgets/wcheckbox.h"
#include "toolkit/core/toolkitwarning.h"

#include "toolkit/win32/toolkitaccess_p.h"

#include <cstdio>

WCheckBox::WCheckBox()
{
    // Narrows what WButton accepted: only a check box template control can be bound, not a push
    // button.
    ToolkitAccess::Private(this)->acceptedKinds = 1u << static_cast<unsigned>(WControlKind::CheckBox);
}

WCheckBox::~WCheckBox() = default;

bool WCheckBox::IsChecked() const
{
    HWND box = ToolkitAccess::Handle(this);
    return box && ::SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool WCheckBox::SetChecked(bool checked)
{
    HWND box = ToolkitAccess::Handle(this);
    if (!box) {
        ToolkitWarning("WCheckBox::SetChecked", "the check box has no window");
        return false;
    }
    // The program's own change: the box sends no click for it.
    ::SendMessageW(box, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    // Read back from the window, so false when the box did not take the state it was asked for.
    return IsChecked() == checked;
}
