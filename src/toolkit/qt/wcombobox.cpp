// Combo box: the item operations shared with the other item control.
#include "toolkit/windows/wcombobox.h"

#include "toolkit/qt/itemlist.h"
#include "toolkit/qt/toolkitaccess.h"

// Only the ComboBox bit is set in the kind mask, so this control accepts that one kind.
WComboBox::WComboBox()
{
    ToolkitAccess::Private(this)->acceptedKinds = 1u << static_cast<unsigned>(WControlKind::ComboBox);
}

WComboBox::~WComboBox() = default;

// The selection hookup needs the widget, so it runs only after the base class has bound one; a
// failed load connects nothing.
bool WComboBox::LoadWindow(WWindow* parent, const WResourceID& id)
{
    if (!WControl::LoadWindow(parent, id)) {
        return false;
    }
    ItemList::ConnectSelection(ToolkitAccess::Private(this));
    return true;
}

// This and the item methods below only hand the private data to ItemList, which the list box
// shares, so indices, return values and the sorting rules are kept in one place.
int WComboBox::GetCount() const
{
    return ItemList::Count(ToolkitAccess::Private(this));
}

int WComboBox::GetSelected() const
{
    return ItemList::Selected(ToolkitAccess::Private(this));
}

bool WComboBox::SetSelected(int index)
{
    return ItemList::SetSelected(ToolkitAccess::Private(this), index);
}

WString WComboBox::GetItemText(int index) const
{
    return ItemList::Text(ToolkitAccess::Private(this), index);
}

std::intptr_t WComboBox::GetItemData(int index) const
{
    return ItemList::Data(ToolkitAccess::Private(this), index);
}

int WComboBox::AddItem(const WString& text, int index, std::intptr_t itemData, bool sortedFlag)
{
    return ItemList::Add(ToolkitAccess::Private(this), text, index, itemData, sortedFlag);
}

int WComboBox::AddItems(const std::vector<WString>& texts, bool sortedFlag)
{
    return ItemList::AddAll(ToolkitAccess::Private(this), texts, sortedFlag);
}

int WComboBox::DeleteItem(int index)
{
    return ItemList::Delete(ToolkitAccess::Private(this), index);
}

bool WComboBox::SetSorted(bool sorted, bool recreate)
{
    return ItemList::SetSorted(ToolkitAccess::Private(this), sorted, recreate);
}

// Reads the sorted flag kept in the private data rather than asking the widget.
bool WComboBox::IsSorted() const
{
    return ToolkitAccess::Private(this)->sorted;
}
