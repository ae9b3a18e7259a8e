// An executable program's application object; the runner of its phases: widgets/wexeapplication.cpp.
#include "toolkit/widgets/wexeapplication.h"
#include "toolkit/widgets/windowbackend_p.h"

#include "toolkit/win32/toolkitaccess_p.h"

WExeApplication::WExeApplication() = default;

WExeApplication::~WExeApplication() = default;

bool WindowBackend::KeepsGuiAfterRun()
{
    return true;
}
