// Inside the toolkit only: the item behaviour that combo boxes and list boxes share, written
// once over the few calls each backend's control gives (ItemPort). Items go where the
// program's own sort rule puts them (ItemRecords), never where a system's sort would: the
// files Mok writes from a list must not depend on the platform.
#pragma once

#include "toolkit/core/itemrecords.h"
#include "toolkit/text/wstring.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class WWindow;

// What a backend's combo box or list box does for the item behaviour.
class ItemPort {
public:
    virtual ~ItemPort() = default;

    // False once the control's window is gone.
    virtual bool Alive() const = 0;
    virtual int Count() const = 0;
    virtual int Selected() const = 0;
    // -1 selects nothing.
    virtual void Select(int index) = 0;
    virtual void Insert(int index, std::string_view bytes) = 0;
    // The first count texts of the batch at index in their order, as many as the control
    // takes; how many it took.
    virtual int InsertAll(int index, const ItemRecords::Batch& batch, std::size_t count) = 0;
    // Taking out the selected item leaves no selection, not its neighbour.
    virtual void Remove(int index) = 0;
    virtual void Clear() = 0;
    // The row shown at the top, kept across a rebuild where the control scrolls; -1 for none.
    virtual int TopRow() const { return -1; }
    virtual void ScrollToTop(int /*row*/) {}
    // Around a change of many items: one redraw for the lot.
    virtual void HoldRedraw(bool /*hold*/) {}
};

// What a combo box or list box keeps beside its control, whatever backs it.
struct ItemControlState {
    // The bound control's items; null while unbound.
    std::unique_ptr<ItemPort> port;
    // Above 0 while the program itself changes the items or the selection: no SelectEvent
    // then.
    int programChanges = 0;
    bool sorted = false;
    // The code page 932 bytes and item data of each item, in the control's order.
    ItemRecords records;
};

namespace ItemList {

// The item part of a combo box or list box object; nullptr for any other window.
ItemControlState* Of(const WWindow* control);

int Count(const ItemControlState* d);
int Selected(const ItemControlState* d);
bool SetSelected(ItemControlState* d, int index);
WString Text(const ItemControlState* d, int index);
std::intptr_t Data(const ItemControlState* d, int index);
int Add(ItemControlState* d, const WString& text, int index, std::intptr_t itemData, bool sortedFlag);
int AddAll(ItemControlState* d, const std::vector<WString>& texts, bool sortedFlag);
int Delete(ItemControlState* d, int index);
bool SetSorted(ItemControlState* d, bool sorted, bool recreate);
bool IsSorted(const ItemControlState* d);

}  // namespace ItemList
