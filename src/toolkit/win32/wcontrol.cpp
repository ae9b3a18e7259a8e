// Child controls: binding to a template control of a form, and dropped files.
#include "toolkit/widgets/wcontrol.h"
#include "toolkit/core/toolkitwarning.h"

#include "toolkit/core/wresourceid.h"
#include "toolkit/files/hostpath.h"
#include "toolkit/win32/systemfunction.h"
#include "toolkit/win32/toolkitaccess_p.h"
#include "toolkit/win32/widetext.h"
#include "toolkit/win32/witemcontrol_p.h"
#include "toolkit/win32/wform_p.h"
#include "toolkit/widgets/wform.h"

#include <cstdio>
#include <string>

namespace {

// A control that takes file drops gets its own window procedure in front of the system's;
// the control object and that procedure are kept as properties of its window.
constexpr wchar_t kDropOwner[] = L"MokDropOwner";
constexpr wchar_t kDropNext[] = L"MokDropNext";

bool AcceptsFiles(const WWindowPrivate* d)
{
    return d->item && (d->item->exStyle & WExStyle::AcceptFiles);
}

// The names of a drop, in the order the desktop listed them, up to the first one code
// page 932 cannot hold.
void ReadDrop(HDROP drop, WDropFileEventData& data)
{
    using QueryPoint = BOOL(WINAPI*)(HDROP, POINT*);
    using QueryFile = UINT(WINAPI*)(HDROP, UINT, wchar_t*, UINT);
    static const auto queryPoint = SystemFunction<QueryPoint>(L"shell32.dll", "DragQueryPoint");
    static const auto queryFile = SystemFunction<QueryFile>(L"shell32.dll", "DragQueryFileW");
    if (!queryPoint || !queryFile) {
        return;
    }
    POINT point{};
    queryPoint(drop, &point);
    data.x = point.x;
    data.y = point.y;
    const UINT count = queryFile(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        const UINT length = queryFile(drop, i, nullptr, 0);
        std::wstring name(length + 1, L'\0');
        queryFile(drop, i, name.data(), length + 1);
        name.resize(length);
        WString path;
        RefusedHostName refused;
        if (!HostPath::ToWString(WideText::ToUtf8(name), path, &refused)) {
            data.refused = refused;
            break;
        }
        data.fileNames.push_back(path);
    }
    data.count = static_cast<int>(data.fileNames.size());
}

void FinishDrop(HDROP drop)
{
    using Finish = void(WINAPI*)(HDROP);
    static const auto finish = SystemFunction<Finish>(L"shell32.dll", "DragFinish");
    if (finish) {
        finish(drop);
    }
}

LRESULT CALLBACK DropProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* next = reinterpret_cast<WNDPROC>(::GetPropW(window, kDropNext));
    if (message == WM_DROPFILES) {
        auto* control = static_cast<WControl*>(::GetPropW(window, kDropOwner));
        auto drop = reinterpret_cast<HDROP>(wParam);
        WDropFileEventData data;
        ReadDrop(drop, data);
        FinishDrop(drop);
        if (control) {
            EventDispatch::Run(control, DropFileEvent, control, &data);
        }
        return 0;
    }
    if (message == WM_NCDESTROY) {
        // The window goes before its control object lets it go: its properties go with it.
        ::RemovePropW(window, kDropOwner);
        ::RemovePropW(window, kDropNext);
        if (next) {
            ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(next));
        }
    }
    return next ? ::CallWindowProcW(next, window, message, wParam, lParam) : ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

void ToolkitAccess::ReleaseControl(WControl* control)
{
    WWindowPrivate* d = Private(control);
    if (d->hwnd && AcceptsFiles(d) && ::GetPropW(d->hwnd, kDropNext)) {
        ::SetWindowLongPtrW(d->hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(::RemovePropW(d->hwnd, kDropNext)));
        ::RemovePropW(d->hwnd, kDropOwner);
    }
    if (ItemControlPrivate* items = Items(control)) {
        items->items.port.reset();
    }
    d->hwnd = nullptr;
    d->form = nullptr;
    d->item = nullptr;
}

WControl::WControl() = default;

WControl::WControl(std::unique_ptr<WWindowPrivate> d) : WWindow(std::move(d)) {}

WControl::~WControl()
{
    WWindowPrivate* d = ToolkitAccess::Private(this);
    if (d->form) {
        ToolkitAccess::UnbindControl(d->form, d->hwnd);
    }
    ToolkitAccess::ReleaseControl(this);
}

bool WControl::LoadWindow(WWindow* parent, const WResourceID& id)
{
    WWindowPrivate* d = ToolkitAccess::Private(this);
    if (d->hwnd) {
        ToolkitWarning("WControl::LoadWindow", "the control is bound already");
        return false;
    }
    auto* form = dynamic_cast<WForm*>(parent);
    FormPrivate* formData = ToolkitAccess::Form(parent);
    if (!form || !formData || !formData->hwnd) {
        ToolkitWarning("WControl::LoadWindow", "the parent is no form with a window");
        return false;
    }
    if (!id.IsNumber()) {
        ToolkitWarning("WControl::LoadWindow", "controls are named by number");
        return false;
    }
    const WDialogItemTemplate* item = nullptr;
    HWND window = nullptr;
    for (const auto& [candidate, candidateWindow] : formData->items) {
        if (candidate->id == id.GetNumber() && ::IsWindow(candidateWindow)) {
            item = candidate;
            window = candidateWindow;
        }
    }
    if (!item) {
        ToolkitWarning("WControl::LoadWindow", "the form has no control %d", id.GetNumber());
        return false;
    }
    if (!(d->acceptedKinds & (1u << static_cast<unsigned>(item->kind)))) {
        ToolkitWarning("WControl::LoadWindow", "control %d is of another kind", id.GetNumber());
        return false;
    }
    if (ToolkitAccess::ControlOf(form, window)) {
        ToolkitWarning("WControl::LoadWindow", "control %d is bound to another object", id.GetNumber());
        return false;
    }
    d->hwnd = window;
    d->form = form;
    d->item = item;
    d->autoSize = item->style & WStyle::AutoSize;
    if (AcceptsFiles(d)) {
        ::SetPropW(window, kDropOwner, this);
        ::SetPropW(window, kDropNext, reinterpret_cast<HANDLE>(
            ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DropProcedure))));
    }
    ToolkitAccess::BindControl(form, window, this);
    if (!d->accessibleName.IsNull()) {
        SetAccessibleName(d->accessibleName);
    }
    return true;
}

bool WControl::Destroy()
{
    WWindowPrivate* d = ToolkitAccess::Private(this);
    HWND window = d->hwnd;
    if (!window) {
        ToolkitWarning("WControl::Destroy", "the control has no window");
        return false;
    }
    ToolkitAccess::UnbindControl(d->form, window);
    ToolkitAccess::ReleaseControl(this);
    ::DestroyWindow(window);
    return true;
}

int WControl::GetId() const
{
    const WWindowPrivate* d = ToolkitAccess::Private(this);
    return d->item ? d->item->id : 0;
}
