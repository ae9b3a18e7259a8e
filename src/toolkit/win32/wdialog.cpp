// Modal forms: ending the run of the Win32 backend's loop.
#include "toolkit/widgets/wdialog.h"

#include "toolkit/win32/toolkitaccess_p.h"
#include "toolkit/widgets/windowbackend_p.h"

WDialog::WDialog() = default;

WDialog::~WDialog() = default;

void WindowBackend::EndModal(WForm* form)
{
    HWND window = ToolkitAccess::Handle(form);
    ::ShowWindow(window, SW_HIDE);
    // Wakes the modal loop should it be waiting for a message.
    ::PostMessageW(window, WM_NULL, 0, 0);
}
