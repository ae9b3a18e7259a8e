// Accessible names through the system's annotation service (dynamic annotation): the
// window's own accessible object keeps everything else, only its name is given.
#include <initguid.h>

#include "toolkit/win32/accessiblename.h"

#include "toolkit/win32/systemfunction.h"
#include "toolkit/win32/widgettext.h"

#include <oleacc.h>

#include <string>
#include <utility>
#include <vector>

namespace {

struct Annotations {
    bool started = false;
    IAccPropServices* services = nullptr;
    std::vector<std::pair<HWND, std::wstring>> waiting;
};

Annotations& State()
{
    static Annotations annotations;
    return annotations;
}

void Give(IAccPropServices* services, HWND window, const std::wstring& name)
{
    if (services && ::IsWindow(window)) {
        services->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME, name.c_str());
    }
}

// A thread timer's message comes after every paint the queue holds.
void CALLBACK StartService(HWND, UINT, UINT_PTR timer, DWORD)
{
    ::KillTimer(nullptr, timer);
    Annotations& a = State();
    // COM's DLL too is loaded only now. A caller that set up COM its own way keeps it.
    using Initialize = HRESULT(WINAPI*)(void*, DWORD);
    using Create = HRESULT(WINAPI*)(REFCLSID, IUnknown*, DWORD, REFIID, void**);
    const auto initialize = SystemFunction<Initialize>(L"ole32.dll", "CoInitializeEx");
    const auto create = SystemFunction<Create>(L"ole32.dll", "CoCreateInstance");
    if (initialize && create) {
        initialize(nullptr, COINIT_APARTMENTTHREADED);
        if (FAILED(create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                          reinterpret_cast<void**>(&a.services)))) {
            a.services = nullptr;
        }
    }
    for (const auto& [window, name] : std::exchange(a.waiting, {})) {
        Give(a.services, window, name);
    }
}

}  // namespace

namespace AccessibleName {

void Set(HWND window, const WString& name)
{
    if (!window) {
        return;
    }
    Annotations& a = State();
    std::wstring text = WidgetText::ToWide(name);
    if (a.services) {
        Give(a.services, window, text);
        return;
    }
    a.waiting.emplace_back(window, std::move(text));
    if (!a.started) {
        a.started = ::SetTimer(nullptr, 0, 0, StartService) != 0;
    }
}

}  // namespace AccessibleName
