// Start-up probe: the real application and main form over the program folder named by
// MOK_PROBE_FOLDER, ended as soon as the main form has been painted. For the breakdown by
// phase, MOK_PROBE_STOP ends it earlier: "gui" once the windowing system is up, "text" once a
// first Japanese text is converted (which builds the code page 932 tables), "form" once the
// main form is made and shown, before its first paint. MOK_PROBE_TIMES names a file that gets
// the milliseconds since main() at which the windowing system was up, the tables built and
// the main form painted: phases inside one process, without the noise of separate starts.
#include "app/applicationclass.h"
#ifdef _WIN32
#include "firstpaint_win32.h"
#else
#include "firstpaint.h"
#endif
#include "forms/main/form1.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    const auto start = std::chrono::steady_clock::now();
    const auto sinceStart = [start] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    const char* folder = std::getenv("MOK_PROBE_FOLDER");
    if (folder == nullptr || !WApplication::InitializeGui(argc, argv)) {
        std::fputs("mok_startup_probe: set MOK_PROBE_FOLDER (and on Linux QT_QPA_PLATFORM)\n", stderr);
        return 2;
    }
    const char* timesFile = std::getenv("MOK_PROBE_TIMES");
    double times[3] = {sinceStart(), 0, 0};  // the windowing system up, the tables, the paint
    if (timesFile != nullptr) {
        times[1] = WString(u8"決定").IsEmpty() ? -1 : sinceStart();
    }
    const char* stop = std::getenv("MOK_PROBE_STOP");
    const auto stopsAt = [stop](const char* phase) { return stop != nullptr && std::strcmp(stop, phase) == 0; };
    if (stopsAt("gui") || stopsAt("text")) {
        const bool converted = !stopsAt("text") || !WString(u8"決定").IsEmpty();
        WApplication::ShutdownGui();
        return converted ? 0 : 3;
    }
    // Any other window painted first (the locator dialog, a message box) spoils the figure.
    bool mainFormFirst = false;
    int code;
    {
        FirstPaintWatcher watcher([&] {
            mainFormFirst = main_form != nullptr && main_form->IsVisible();
            times[2] = sinceStart();
            GetApplication()->Quit(0);
        });
        ApplicationClass application(WString::FromBytes(std::string(folder) + "/"));
        if (stopsAt("form")) {
            // Asked before the loop runs, the quit ends it before anything is painted.
            GetApplication()->Quit(0);
            mainFormFirst = true;
        }
        code = RunApplication(argc, argv, application);
    }
    WApplication::ShutdownGui();
    if (code == 0 && !mainFormFirst) {
        std::fputs("mok_startup_probe: another window came before the main form\n", stderr);
        return 3;
    }
    if (std::FILE* out = timesFile ? std::fopen(timesFile, "w") : nullptr) {
        std::fprintf(out, "%.3f %.3f %.3f\n", times[0], times[1], times[2]);
        std::fclose(out);
    }
    return code;
}
