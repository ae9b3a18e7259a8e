// Child controls: binding to a template control of a form, and dropped files.
#include "toolkit/widgets/listview_p.h"
#include "toolkit/widgets/wcontrol.h"
#include "toolkit/core/toolkitwarning.h"

#include "toolkit/core/wresourceid.h"
#include "toolkit/files/hostpath.h"
#include "toolkit/win32/systemfunction.h"
#include "toolkit/win32/toolkitaccess_p.h"
#include "toolkit/win32/widetext.h"
#include "toolkit/win32/witemcontrol_p.h"
#include "toolkit/win32/wform_p.h"
#include "toolkit/widgets/windowbackend_p.h"
#include "toolkit/widgets/wform.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// A control that takes file drops gets its own window procedure in front of the system's;
// the control object and that procedure are kept as properties of its window.
constexpr wchar_t kDropOwner[] = L"MokDropOwner";
// Holds the window procedure that DropProcedure replaced; it gets every other message and is put
// back on WM_NCDESTROY.
constexpr wchar_t kDropNext[] = L"MokDropNext";

// A control with no template item takes no drops; one with an item takes them only with the
// AcceptFiles extended style.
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
    // Looked up once, at the first drop, and kept; with either missing the drop leaves data as it
    // was, its count included.
    static const auto queryPoint = SystemFunction<QueryPoint>(L"shell32.dll", "DragQueryPoint");
    static const auto queryFile = SystemFunction<QueryFile>(L"shell32.dll", "DragQueryFileW");
    if (!queryPoint || !queryFile) {
        return;
    }
    POINT point{};
    queryPoint(drop, &point);
    data.x = point.x;
    data.y = point.y;
    // 0xFFFFFFFF asks for the number of files; a null buffer asks for the length of name i without
    // its NUL, so the buffer is one longer and cut back after.
    const UINT count = queryFile(drop, 0xFFFFFFFF, nullptr, 0);
    std::vector<std::string> names;
    for (UINT i = 0; i < count; ++i) {
        const UINT length = queryFile(drop, i, nullptr, 0);
        std::wstring name(length + 1, L'\0');
        queryFile(drop, i, name.data(), length + 1);
        name.resize(length);
        names.push_back(WideText::ToUtf8(name));
    }
    // The count is the number of names ToWStrings kept in fileNames, which can be fewer than the
    // files dropped.
    HostPath::ToWStrings(names, data.fileNames, data.refused);
    data.count = static_cast<int>(data.fileNames.size());
}

// Called before the event is raised, so the handlers see only what ReadDrop copied into data.
void FinishDrop(HDROP drop)
{
    using Finish = void(WINAPI*)(HDROP);
    static const auto finish = SystemFunction<Finish>(L"shell32.dll", "DragFinish");
    if (finish) {
        finish(drop);
    }
}

// Subclass procedure of a control that takes drops: the drop becomes a DropFileEvent of the
// control kept in kDropOwner, and every other message goes on to the saved procedure.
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
    // Without a saved procedure the system's default one answers.
    return next ? ::CallWindowProcW(next, window, message, wParam, lParam) : ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

// Undoes AttachControl: unbound from its form, its window procedure given back, its item ports
// dropped and its handle, form and item cleared. The window itself is left standing;
// DestroyControl destroys it.
void ToolkitAccess::ReleaseControl(WControl* control)
{
    WWindowPrivate* d = Private(control);
    if (d->form) {
        UnbindControl(d->form, d->hwnd);
    }
    // No kDropNext left means DropProcedure already put the old procedure back on WM_NCDESTROY.
    // RemovePropW returns the stored value, the old procedure, which is installed again.
    if (d->hwnd && AcceptsFiles(d) && ::GetPropW(d->hwnd, kDropNext)) {
        ::SetWindowLongPtrW(d->hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(::RemovePropW(d->hwnd, kDropNext)));
        ::RemovePropW(d->hwnd, kDropOwner);
    }
    if (ItemControlPrivate* items = Items(control)) {
        items->items.port.reset();
    }
    if (ListViewState* list = WindowBackend::ListViewOf(control)) {
        list->port.reset();
    }
    // Cleared last: AcceptsFiles above reads d->item.
    d->hwnd = nullptr;
    d->form = nullptr;
    d->item = nullptr;
}

WControl::WControl() = default;

WControl::WControl(std::unique_ptr<WWindowPrivate> d) : WWindow(std::move(d)) {}

const WDialogItemTemplate* WindowBackend::ControlTemplate(WForm* form, int id)
{
    const FormPrivate* formData = ToolkitAccess::Form(form);
    // The entry for id whose window IsWindow still finds; null without a form or such an entry.
    const auto* entry = formData ? formData->controls.Live(id, [](HWND window) { return ::IsWindow(window) != 0; })
                                 : nullptr;
    return entry ? entry->first : nullptr;
}

// Expects d->form and d->item set and the form to have a window for the item's id. The previous
// procedure that SetWindowLongPtrW returns is what kDropNext keeps.
void WindowBackend::AttachControl(WControl* control)
{
    WWindowPrivate* d = ToolkitAccess::Private(control);
    HWND window = ToolkitAccess::Form(d->form)->controls.WindowOf(d->item->id);
    d->hwnd = window;
    if (AcceptsFiles(d)) {
        ::SetPropW(window, kDropOwner, control);
        ::SetPropW(window, kDropNext, reinterpret_cast<HANDLE>(
            ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DropProcedure))));
    }
    // Bound after the handle and the drop procedure are set up.
    ToolkitAccess::BindControl(d->form, window, control);
}

void WindowBackend::ReleaseControl(WControl* control)
{
    ToolkitAccess::ReleaseControl(control);
}

void WindowBackend::DestroyControl(WControl* control)
{
    // Taken first because ReleaseControl clears the handle; the window is destroyed after the
    // release, so its procedure is already the old one again.
    HWND window = ToolkitAccess::Handle(control);
    ReleaseControl(control);
    ::DestroyWindow(window);
}
