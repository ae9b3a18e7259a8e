// The running program on Windows: the message loop, quit requests and the GUI's start.
#include "toolkit/widgets/wapplication.h"

#include "toolkit/files/filewait.h"
#include "toolkit/win32/messageloop.h"

#include "toolkit/win32/win32api.h"


namespace {

bool guiInitialized = false;

BOOL CALLBACK DestroyWindowOfThread(HWND window, LPARAM)
{
    ::DestroyWindow(window);
    return TRUE;
}

}  // namespace

int WApplication::RunMessageLoop()
{
    return MessageLoop::RunMain();
}

void WApplication::Quit(int code)
{
    MessageLoop::Quit(code);
}

// Windows always has its desktop: nothing to refuse here.
bool WApplication::InitializeGui(int, char**)
{
    if (!guiInitialized) {
        guiInitialized = MessageLoop::Initialize();
    }
    if (guiInitialized) {
        // A file that waits for its turn keeps the windows answering.
        FileWait::SetBackend(&FileWait::WindowBackend());
    }
    return guiInitialized;
}

void WApplication::ShutdownGui()
{
    if (!guiInitialized) {
        return;
    }
    FileWait::SetBackend(nullptr);
    ::EnumThreadWindows(::GetCurrentThreadId(), DestroyWindowOfThread, 0);
    MessageLoop::Shutdown();
    guiInitialized = false;
}
