// Modal forms: the result and the ways to end them, whatever backs their windows.
#include "toolkit/widgets/wdialog.h"

#include "toolkit/widgets/formstate_p.h"
#include "toolkit/widgets/windowbackend_p.h"

int WDialog::GetResult() const
{
    return WindowBackend::Form(this)->result;
}

bool WDialog::Destroy()
{
    return EndDialog(0);
}

bool WDialog::DefaultClose()
{
    return EndDialog(0);
}
