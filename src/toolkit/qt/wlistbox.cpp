// List box: the item operations shared with the other item control.
#include "toolkit/windows/wlistbox.h"

#include "toolkit/qt/itemlist.h"
#include "toolkit/qt/toolkitaccess.h"

// Only the ListBox bit is set in the kind mask.
WListBox::WListBox()
{
    ToolkitAccess::Private(this)->acceptedKinds = 1u << static_cast<unsigned>(WControlKind::ListBox);
}

WListBox::~WListBox() = default;

// The base class must bind the widget first, because ConnectSelection works on it; if loading
// fails, no signals are connected.
bool WListBox::LoadWindow(WWindow* parent, const WResourceID& id)
{
    if (!WControl::LoadWindow(parent, id)) {
        return false;
    }
    ItemList::ConnectSelection(ToolkitAccess::Private(this));
    return true;
}

// Like the other item methods here, only forwards to ItemList with the private data. The combo box
// shares that code, so both controls behave the same.
int WListBox::GetCount() const
{
    return ItemList::Count(ToolkitAccess::Private(this));
}

int WListBox::GetSelected() const
{
    return ItemList::Selected(ToolkitAccess::Private(this));
}

bool WListBox::SetSelected(int index)
{
    return ItemList::SetSelected(ToolkitAccess::Private(this), index);
}

WString WListBox::GetItemText(int index) const
{
    return ItemList::Text(ToolkitAccess::Private(this), index);
}

std::intptr_t WListBox::GetItemData(int index) const
{
    return ItemList::Data(ToolkitAccess::Private(this), index);
}

int WListBox::AddItem(const WString& text, int index, std::intptr_t itemData, bool sortedFlag)
{
    return ItemList::Add(ToolkitAccess::Private(this), text, index, itemData, sortedFlag);
}

int WListBox::AddItems(const std::vector<WString>& texts, bool sortedFlag)
{
    return ItemList::AddAll(ToolkitAccess::Private(this), texts, sortedFlag);
}

int WListBox::DeleteItem(int index)
{
    return ItemList::Delete(ToolkitAccess::Private(this), index);
}

bool WListBox::SetSorted(bool sorted, bool recreate)
{
    return ItemList::SetSorted(ToolkitAccess::Private(this), sorted, recreate);
}

// Answers from the flag stored in the private data, not from the widget.
bool WListBox::IsSorted() const
{
    return ToolkitAccess::Private(this)->sorted;
}
