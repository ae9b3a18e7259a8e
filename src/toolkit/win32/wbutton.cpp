// Base of buttons: a press raises ClickEvent (the form's window procedure raises it on the
// button's click notification).
#include "toolkit/widgets/wbutton.h"

#include "toolkit/win32/toolkitaccess_p.h"

WButton::WButton()
{
    ToolkitAccess::Private(this)->acceptedKinds =
        (1u << static_cast<unsigned>(WControlKind::PushButton)) | (1u << static_cast<unsigned>(WControlKind::CheckBox));
}

WButton::~WButton() = default;

bool WButton::LoadWindow(WWindow* parent, const WResourceID& id)
{
    return WControl::LoadWindow(parent, id);
}
