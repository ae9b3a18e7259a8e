// An executable program's application object, and the runner main() hands it to.
#pragma once

#include "toolkit/widgets/wapplication.h"

class WExeApplication : public WApplication {
public:
    WExeApplication();
    ~WExeApplication() override;
};

// Runs the application: StartEvent (WStartEventData), then RunEvent unless a start handler
// set the abort flag, then always EndEvent. A RunEvent that no handler consumes runs the
// message loop. Returns the exit code of the StartEvent data.
int RunApplication(int argc, char** argv, WExeApplication& application);
