// Item controls bound to template controls; their operations: toolkit/widgets/witemcontrol.cpp.
#include "toolkit/widgets/witemcontrol.h"

#include "toolkit/win32/toolkitaccess_p.h"
#include "toolkit/win32/witemcontrol_p.h"

#include <memory>

ItemControlPrivate* ToolkitAccess::Items(const WWindow* window)
{
    return dynamic_cast<ItemControlPrivate*>(Private(window));
}

WItemControl::WItemControl(WControlKind kind) : WControl(std::make_unique<ItemControlPrivate>())
{
    ToolkitAccess::Private(this)->acceptedKinds = 1u << static_cast<unsigned>(kind);
}

WItemControl::~WItemControl() = default;

bool WItemControl::LoadWindow(WWindow* parent, const WResourceID& id)
{
    if (!WControl::LoadWindow(parent, id)) {
        return false;
    }
    ItemControlPrivate* d = ToolkitAccess::Items(this);
    d->sorted = d->item->style & WStyle::Sorted;
    d->records.Clear();
    // The template's control starts empty; items come only from the program.
    ::SendMessageW(d->hwnd, d->item->kind == WControlKind::ComboBox ? CB_RESETCONTENT : LB_RESETCONTENT, 0, 0);
    return true;
}
