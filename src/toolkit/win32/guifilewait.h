// The wait of a file operation on Win32: a wait cursor, and the windows answering meanwhile.
#pragma once

class GuiFileWait {
public:
    // Makes FileWait pump the thread's messages from now on; Uninstall goes back to a sleep.
    static void Install();
    static void Uninstall();
};
