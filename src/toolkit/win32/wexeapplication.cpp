// An executable program's application object and the runner of its three phases.
#include "toolkit/widgets/wexeapplication.h"

#include "toolkit/win32/toolkitaccess_p.h"

WExeApplication::WExeApplication() = default;

WExeApplication::~WExeApplication() = default;

int RunApplication(int argc, char** argv, WExeApplication& application)
{
    if (!WApplication::InitializeGui(argc, argv)) {
        return 1;
    }
    WStartEventData start;
    EventDispatch::Run(&application, StartEvent, &application, &start);
    if (!start.abort) {
        WEventData run;
        if (!EventDispatch::Run(&application, RunEvent, &application, &run)) {
            application.RunMessageLoop();
        }
    }
    WEventData end;
    EventDispatch::Run(&application, EndEvent, &application, &end);
    return start.exitCode;
}
