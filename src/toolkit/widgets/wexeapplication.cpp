// The runner of an application's three phases, whatever backs its windows.
#include "toolkit/widgets/wexeapplication.h"

#include "toolkit/core/weventgenerator_p.h"
#include "toolkit/widgets/windowbackend_p.h"

int RunApplication(int argc, char** argv, WExeApplication& application)
{
    // This is asked before the GUI starts. When it is true, the GUI is left running after
    // EndEvent.
    const bool keepGui = WindowBackend::KeepsGuiAfterRun();
    if (!WApplication::InitializeGui(argc, argv)) {
        return 1;
    }
    WStartEventData start;
    EventDispatch::Run(&application, StartEvent, &application, &start);
    if (!start.abort) {
        WEventData run;
        // Run gives true when a handler consumed RunEvent, so only an unconsumed one runs the
        // loop.
        if (!EventDispatch::Run(&application, RunEvent, &application, &run)) {
            application.RunMessageLoop();
        }
    }
    WEventData end;
    // EndEvent is raised even when a start handler aborted.
    EventDispatch::Run(&application, EndEvent, &application, &end);
    if (!keepGui) {
        WApplication::ShutdownGui();
    }
    // The message loop's return code is dropped; only the start data decides the exit code.
    return start.exitCode;
}
