// Inside the toolkit only: the running message loops and the pending quit request.
#pragma once

class QEventLoop;

class MessageLoops {
public:
    // The application's message loop: returns the quit code, at once when a quit is
    // pending, and clears the request.
    static int RunMain();
    // A modal loop (form, message box, file dialog), ended by loop.exit() from its owner
    // or by a quit request, which it leaves pending for the main loop. False when a quit
    // ended it or was pending before it started.
    static bool RunModal(QEventLoop& loop);
    // Ends every running loop and stays pending until RunMain returns for it. From another
    // thread the request is posted to the GUI thread.
    static void Quit(int code);
    static bool QuitPending();
};
