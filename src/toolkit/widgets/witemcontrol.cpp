// Item controls: each operation is the item list of the backend on the control.
#include "toolkit/widgets/witemcontrol.h"

#include "toolkit/widgets/itemlist_p.h"
#include "toolkit/widgets/windowbackend_p.h"
#include "toolkit/widgets/windowstate_p.h"

bool WItemControl::LoadWindow(WWindow* parent, const WResourceID& id)
{
    if (!WControl::LoadWindow(parent, id)) {
        return false;
    }
    // The sorted style is read from the template entry that WControl::LoadWindow bound. It is
    // stored before AttachItems binds the items to the new window.
    WindowBackend::Items(this)->sorted = WindowBackend::State(this)->item->style & WStyle::Sorted;
    WindowBackend::AttachItems(this);
    return true;
}

// Each method below hands the control's item list to the ItemList function of the same name and
// returns its result unchanged. Index checks, placement and sorting therefore all happen in
// ItemList.
int WItemControl::GetCount() const
{
    return ItemList::Count(ItemList::Of(this));
}

int WItemControl::GetSelected() const
{
    return ItemList::Selected(ItemList::Of(this));
}

bool WItemControl::SetSelected(int index)
{
    return ItemList::SetSelected(ItemList::Of(this), index);
}

WString WItemControl::GetItemText(int index) const
{
    return ItemList::Text(ItemList::Of(this), index);
}

std::intptr_t WItemControl::GetItemData(int index) const
{
    return ItemList::Data(ItemList::Of(this), index);
}

int WItemControl::AddItem(const WString& text, int index, std::intptr_t itemData, bool sortedFlag)
{
    return ItemList::Add(ItemList::Of(this), text, index, itemData, sortedFlag);
}

int WItemControl::AddItems(const std::vector<WString>& texts, bool sortedFlag)
{
    return ItemList::AddAll(ItemList::Of(this), texts, sortedFlag);
}

int WItemControl::DeleteItem(int index)
{
    return ItemList::Delete(ItemList::Of(this), index);
}

// Both the stored style and, with recreate, the rebuild are left to ItemList::SetSorted.
bool WItemControl::SetSorted(bool sorted, bool recreate)
{
    return ItemList::SetSorted(ItemList::Of(this), sorted, recreate);
}

bool WItemControl::IsSorted() const
{
    return ItemList::IsSorted(ItemList::Of(this));
}
