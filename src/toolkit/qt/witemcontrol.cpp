// Item controls: each operation is the shared item list on the control's widget.
#include "toolkit/windows/witemcontrol.h"

#include "toolkit/qt/itemlist.h"
#include "toolkit/qt/toolkitaccess.h"

WItemControl::WItemControl(WControlKind kind)
{
    ToolkitAccess::Private(this)->acceptedKinds = 1u << static_cast<unsigned>(kind);
}

WItemControl::~WItemControl() = default;

bool WItemControl::LoadWindow(WWindow* parent, const WResourceID& id)
{
    if (!WControl::LoadWindow(parent, id)) {
        return false;
    }
    ItemList::ConnectSelection(ToolkitAccess::Private(this));
    return true;
}

int WItemControl::GetCount() const
{
    return ItemList::Count(ToolkitAccess::Private(this));
}

int WItemControl::GetSelected() const
{
    return ItemList::Selected(ToolkitAccess::Private(this));
}

bool WItemControl::SetSelected(int index)
{
    return ItemList::SetSelected(ToolkitAccess::Private(this), index);
}

WString WItemControl::GetItemText(int index) const
{
    return ItemList::Text(ToolkitAccess::Private(this), index);
}

std::intptr_t WItemControl::GetItemData(int index) const
{
    return ItemList::Data(ToolkitAccess::Private(this), index);
}

int WItemControl::AddItem(const WString& text, int index, std::intptr_t itemData, bool sortedFlag)
{
    return ItemList::Add(ToolkitAccess::Private(this), text, index, itemData, sortedFlag);
}

int WItemControl::AddItems(const std::vector<WString>& texts, bool sortedFlag)
{
    return ItemList::AddAll(ToolkitAccess::Private(this), texts, sortedFlag);
}

int WItemControl::DeleteItem(int index)
{
    return ItemList::Delete(ToolkitAccess::Private(this), index);
}

bool WItemControl::SetSorted(bool sorted, bool recreate)
{
    return ItemList::SetSorted(ToolkitAccess::Private(this), sorted, recreate);
}

bool WItemControl::IsSorted() const
{
    return ToolkitAccess::Private(this)->sorted;
}
