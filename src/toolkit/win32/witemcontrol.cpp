// Item controls: each operation is the shared item list on the control's window.
#include "toolkit/windows/witemcontrol.h"

#include "toolkit/win32/itemlist.h"
#include "toolkit/win32/toolkitaccess.h"
#include "toolkit/win32/witemcontrolprivate.h"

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

int WItemControl::GetCount() const
{
    return ItemList::Count(ToolkitAccess::Items(this));
}

int WItemControl::GetSelected() const
{
    return ItemList::Selected(ToolkitAccess::Items(this));
}

bool WItemControl::SetSelected(int index)
{
    return ItemList::SetSelected(ToolkitAccess::Items(this), index);
}

WString WItemControl::GetItemText(int index) const
{
    return ItemList::Text(ToolkitAccess::Items(this), index);
}

std::intptr_t WItemControl::GetItemData(int index) const
{
    return ItemList::Data(ToolkitAccess::Items(this), index);
}

int WItemControl::AddItem(const WString& text, int index, std::intptr_t itemData, bool sortedFlag)
{
    return ItemList::Add(ToolkitAccess::Items(this), text, index, itemData, sortedFlag);
}

int WItemControl::AddItems(const std::vector<WString>& texts, bool sortedFlag)
{
    return ItemList::AddAll(ToolkitAccess::Items(this), texts, sortedFlag);
}

int WItemControl::DeleteItem(int index)
{
    return ItemList::Delete(ToolkitAccess::Items(this), index);
}

bool WItemControl::SetSorted(bool sorted, bool recreate)
{
    return ItemList::SetSorted(ToolkitAccess::Items(this), sorted, recreate);
}

bool WItemControl::IsSorted() const
{
    const ItemControlPrivate* d = ToolkitAccess::Items(this);
    return d && d->sorted;
}
