// The running program: message loop, quit requests, global objects and the GUI's start.
#include "toolkit/windows/wapplication.h"

#include "toolkit/win32/messageloop.h"

#include "toolkit/win32/win32api.h"

#include <algorithm>

namespace {

std::vector<WApplication*>& LiveApplications()
{
    static std::vector<WApplication*> applications;
    return applications;
}

bool guiInitialized = false;

BOOL CALLBACK DestroyWindowOfThread(HWND window, LPARAM)
{
    ::DestroyWindow(window);
    return TRUE;
}

}  // namespace

WApplication::WApplication()
{
    LiveApplications().push_back(this);
}

WApplication::~WApplication()
{
    auto& live = LiveApplications();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

WApplication* GetApplication()
{
    const auto& live = LiveApplications();
    return live.empty() ? nullptr : live.back();
}

int WApplication::RunMessageLoop()
{
    return MessageLoop::RunMain();
}

void WApplication::Quit(int code)
{
    MessageLoop::Quit(code);
}

void WApplication::AddGlobalObject(std::function<std::unique_ptr<WObject>()> create)
{
    globalObjects_.push_back({std::move(create), nullptr});
}

void WApplication::CreateGlobalObjects()
{
    for (GlobalObject& global : globalObjects_) {
        if (!global.object && global.create) {
            global.object = global.create();
        }
    }
}

void WApplication::DestroyGlobalObjects()
{
    for (GlobalObject& global : globalObjects_) {
        global.object.reset();
    }
}

// Windows always has its desktop: nothing to refuse here.
bool WApplication::InitializeGui(int, char**)
{
    if (!guiInitialized) {
        guiInitialized = MessageLoop::Initialize();
    }
    return guiInitialized;
}

void WApplication::ShutdownGui()
{
    if (!guiInitialized) {
        return;
    }
    ::EnumThreadWindows(::GetCurrentThreadId(), DestroyWindowOfThread, 0);
    MessageLoop::Shutdown();
    guiInitialized = false;
}
