// Accessible names through the system's annotation service (dynamic annotation): the
// window's own accessible object keeps everything else, only its name is given.
#include <initguid.h>

#include "toolkit/win32/accessiblename.h"

#include "toolkit/win32/widgettext.h"

#include <oleacc.h>

namespace {

IAccPropServices* Services()
{
    static IAccPropServices* services = [] {
        IAccPropServices* made = nullptr;
        if (FAILED(::CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                      reinterpret_cast<void**>(&made)))) {
            made = nullptr;
        }
        return made;
    }();
    return services;
}

}  // namespace

namespace AccessibleName {

void Set(HWND window, const WString& name)
{
    IAccPropServices* services = window ? Services() : nullptr;
    if (!services) {
        return;
    }
    const std::wstring text = WidgetText::ToWide(name);
    services->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME, text.c_str());
}

}  // namespace AccessibleName
