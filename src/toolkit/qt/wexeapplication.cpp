// An executable program's application object; the runner of its phases: widgets/wexeapplication.cpp.
#include "toolkit/widgets/wexeapplication.h"
#include "toolkit/widgets/windowbackend_p.h"

#include "toolkit/qt/toolkitaccess_p.h"

#include <QCoreApplication>

WExeApplication::WExeApplication() = default;

WExeApplication::~WExeApplication() = default;

bool WindowBackend::KeepsGuiAfterRun()
{
    // A GUI that was there before (a test program's) is left running afterwards.
    return QCoreApplication::instance() != nullptr;
}
