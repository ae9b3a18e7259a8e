// Start-up probe: the real application and main form over the program folder named by
// MOK_PROBE_FOLDER, ended as soon as the main form has been painted.
#include "app/applicationclass.h"
#ifdef _WIN32
#include "firstpaint_win32.h"
#else
#include "firstpaint.h"
#endif
#include "forms/main/form1.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    const char* folder = std::getenv("MOK_PROBE_FOLDER");
    if (folder == nullptr || !WApplication::InitializeGui(argc, argv)) {
        std::fputs("mok_startup_probe: set MOK_PROBE_FOLDER (and on Linux QT_QPA_PLATFORM)\n", stderr);
        return 2;
    }
    // Any other window painted first (the locator dialog, a message box) spoils the figure.
    bool mainFormFirst = false;
    int code;
    {
        FirstPaintWatcher watcher([&mainFormFirst] {
            mainFormFirst = main_form != nullptr && main_form->IsVisible();
            GetApplication()->Quit(0);
        });
        ApplicationClass application(WString::FromBytes(std::string(folder) + "/"));
        code = RunApplication(argc, argv, application);
    }
    WApplication::ShutdownGui();
    if (code == 0 && !mainFormFirst) {
        std::fputs("mok_startup_probe: another window came before the main form\n", stderr);
        return 3;
    }
    return code;
}
