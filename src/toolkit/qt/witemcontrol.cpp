// Item controls bound to template controls; their operations: toolkit/widgets/itemlist.cpp.
#include "toolkit/widgets/witemcontrol.h"

#include "toolkit/qt/toolkitaccess_p.h"
#include "toolkit/qt/witemcontrol_p.h"
#include "toolkit/widgets/windowbackend_p.h"

#include <memory>

// Null for any window whose private data is not an ItemControlPrivate.
ItemControlPrivate* ToolkitAccess::Items(const WWindow* window)
{
    return dynamic_cast<ItemControlPrivate*>(Private(window));
}

ItemControlState* WindowBackend::Items(const WWindow* window)
{
    ItemControlPrivate* d = ToolkitAccess::Items(window);
    return d ? &d->items : nullptr;
}

// The private data is an ItemControlPrivate, so Items() finds it by cast. The subclass passes in
// the single kind this control accepts.
WItemControl::WItemControl(WControlKind kind) : WControl(std::make_unique<ItemControlPrivate>())
{
    ToolkitAccess::Private(this)->acceptedKinds = 1u << static_cast<unsigned>(kind);
}

WItemControl::~WItemControl() = default;

// Called once the control has its widget; ConnectSelection hooks the widget's selection to the
// item records.
void WindowBackend::AttachItems(WControl* control)
{
    ItemList::ConnectSelection(ToolkitAccess::Items(control));
}
