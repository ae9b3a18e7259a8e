// The item behaviour that combo boxes and list boxes share, over each backend's ItemPort.
#include "toolkit/widgets/itemlist_p.h"

#include "toolkit/core/toolkitwarning.h"
#include "toolkit/widgets/programchange_p.h"
#include "toolkit/widgets/windowbackend_p.h"

#include <algorithm>
#include <string>

namespace {

// The control's items while it is bound to a window; nullptr otherwise.
ItemPort* PortOf(const ItemControlState* d)
{
    return d && d->port && d->port->Alive() ? d->port.get() : nullptr;
}

bool Bound(const ItemControlState* d, const char* method)
{
    if (!PortOf(d)) {
        ToolkitWarning(method, "the control has no window");
        return false;
    }
    return true;
}

void InsertAt(ItemControlState* d, int index, ItemRecords::Item item)
{
    d->port->Insert(index, item.bytes);
    d->records.Insert(index, std::move(item));
}

}  // namespace

namespace ItemList {

ItemControlState* Of(const WWindow* control)
{
    return WindowBackend::Items(control);
}

bool IsSorted(const ItemControlState* d)
{
    return d && d->sorted;
}

int Count(const ItemControlState* d)
{
    const ItemPort* port = PortOf(d);
    return port ? port->Count() : 0;
}

int Selected(const ItemControlState* d)
{
    const ItemPort* port = PortOf(d);
    return port ? port->Selected() : -1;
}

bool SetSelected(ItemControlState* d, int index)
{
    if (!Bound(d, "SetSelected")) {
        return false;
    }
    if (index < -1 || index >= Count(d)) {
        ToolkitWarning("SetSelected", "no item %d", index);
        return false;
    }
    ProgramChange change(d);
    d->port->Select(index);
    return true;
}

WString Text(const ItemControlState* d, int index)
{
    if (index < 0 || index >= Count(d)) {
        return WString();
    }
    return WString::FromBytes(d->records.At(index).bytes);
}

std::intptr_t Data(const ItemControlState* d, int index)
{
    if (index < 0 || index >= Count(d)) {
        return 0;
    }
    return d->records.At(index).data;
}

int Add(ItemControlState* d, const WString& text, int index, std::intptr_t itemData, bool sortedFlag)
{
    if (!Bound(d, "AddItem")) {
        return -1;
    }
    if (text.IsNull()) {
        ToolkitWarning("AddItem", "null text");
        return -1;
    }
    const int position = d->records.PlaceOf(text.Bytes(), index, sortedFlag, d->sorted);
    if (position < 0) {
        return -1;
    }
    ProgramChange change(d);
    InsertAt(d, position, {std::string(text.Bytes()), itemData});
    return position;
}

int AddAll(ItemControlState* d, const std::vector<WString>& texts, bool sortedFlag)
{
    if (!Bound(d, "AddItems")) {
        return 0;
    }
    ItemRecords::Batch batch(texts);
    for (int i = 0; i < batch.NullTexts(); ++i) {
        ToolkitWarning("AddItems", "null text");
    }
    const bool inOrder = sortedFlag && d->sorted;
    if (inOrder) {
        // Each item goes before the first greater one, so the list that results does not
        // depend on the order the items come in, equal ones keeping theirs.
        batch.Sort();
    }
    const std::size_t n = batch.Size();
    const int count = Count(d);
    ProgramChange change(d);
    d->port->HoldRedraw(true);
    int added = 0;
    if (inOrder && n > 0 && d->records.SortedPosition(batch.At(0)) < count) {
        // Some go between the items already there.
        for (std::size_t i = 0; i < n; ++i) {
            if (Add(d, WString::FromBytes(batch.At(i)), -1, 0, sortedFlag) >= 0) {
                ++added;
            }
        }
    } else {
        // All of them after the last item, in one go for the control; a combo box with a
        // maximum takes only what fits.
        added = d->port->InsertAll(count, batch, n);
        d->records.Append(batch, added, inOrder);
    }
    d->port->HoldRedraw(false);
    return added;
}

int Delete(ItemControlState* d, int index)
{
    if (!Bound(d, "DeleteItem")) {
        return -1;
    }
    if (index < 0 || index >= Count(d)) {
        return -1;
    }
    ProgramChange change(d);
    d->records.Erase(index);
    d->port->Remove(index);
    return Count(d);
}

bool SetSorted(ItemControlState* d, bool sorted, bool recreate)
{
    if (!Bound(d, "SetSorted")) {
        return false;
    }
    d->sorted = sorted;
    if (!recreate) {
        return true;
    }
    ProgramChange change(d);
    // Rebuilding puts the items back one by one in their order; with the sorted style each
    // goes to its sort place, equal texts keeping their order.
    const std::vector<int> order = d->records.RebuildOrder(sorted);
    std::vector<ItemRecords::Item> items;
    items.reserve(order.size());
    for (int i : order) {
        items.push_back(d->records.At(i));
    }
    const int selected = Selected(d);
    const int newSelected =
        selected < 0 ? -1 : static_cast<int>(std::find(order.begin(), order.end(), selected) - order.begin());
    ItemPort* port = d->port.get();
    const int top = port->TopRow();
    port->HoldRedraw(true);
    port->Clear();
    d->records.Clear();
    for (ItemRecords::Item& item : items) {
        InsertAt(d, d->records.Count(), std::move(item));
    }
    port->Select(newSelected);
    port->ScrollToTop(top);
    port->HoldRedraw(false);
    return true;
}

}  // namespace ItemList
