// Inside the toolkit only: the running message loops and the pending quit request.
#pragma once

#include "toolkit/win32/win32api.h"

class MessageLoop {
public:
    // Makes the window that carries quit requests from other threads; on the GUI thread.
    static bool Initialize();
    static void Shutdown();

    // The application's message loop: returns the quit code, at once when a quit is
    // pending, and clears the request.
    static int RunMain();
    // A modal loop (a modal form) that runs until ended is true or a quit request comes,
    // which it leaves pending for the main loop. False when a quit ended it or was pending
    // before it started.
    static bool RunModal(const bool& ended);
    // Ends every running loop, the system's own modal loops (message boxes, file dialogs)
    // included, and stays pending until RunMain returns for it. From another thread the
    // request is posted to the GUI thread.
    static void Quit(int code);
    static bool QuitPending();

private:
    // Gets and delivers one message; false when it was the quit message.
    static bool Pump();
};
