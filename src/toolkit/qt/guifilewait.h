// The wait of a file operation on Qt: a wait cursor, and the windows painting meanwhile.
#pragma once

class GuiFileWait {
public:
    // Makes FileWait use Qt from now on; Uninstall goes back to a plain sleep.
    static void Install();
    static void Uninstall();
};
