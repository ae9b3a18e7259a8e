// Push button: the default look and the pushed look.
#include "toolkit/widgets/wcommandbutton.h"

#include "toolkit/core/toolkitwarning.h"
#include "toolkit/win32/formwindow.h"
#include "toolkit/win32/toolkitaccess_p.h"
#include "toolkit/widgets/windowbackend_p.h"

void WindowBackend::ShowAsDefault(WForm* form, int, bool)
{
    // Only one button has the look: the focused push button, else the form's default one.
    FormWindow::ShowDefaultButton(form);
}

bool WCommandButton::SetPushed(bool pushed)
{
    HWND button = ToolkitAccess::Handle(this);
    if (!button) {
        ToolkitWarning("WCommandButton::SetPushed", "the button has no window");
        return false;
    }
    ::SendMessageW(button, BM_SETSTATE, pushed ? TRUE : FALSE, 0);
    return true;
}
