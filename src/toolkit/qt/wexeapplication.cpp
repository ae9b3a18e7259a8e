// An executable program's application object and the runner of its three phases.
#include "toolkit/widgets/wexeapplication.h"

#include "toolkit/qt/toolkitaccess_p.h"

#include <QCoreApplication>

WExeApplication::WExeApplication() = default;

WExeApplication::~WExeApplication() = default;

int RunApplication(int argc, char** argv, WExeApplication& application)
{
    // A GUI that was there before (a test program's) is left running afterwards.
    const bool guiWasRunning = QCoreApplication::instance() != nullptr;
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
    if (!guiWasRunning) {
        WApplication::ShutdownGui();
    }
    return start.exitCode;
}
