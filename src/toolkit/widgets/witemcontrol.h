// What a combo box and a list box share: text items, each with its code page 932 bytes and
// a data value, in sort order or in the program's, one of them selected at most.
#pragma once

#include "toolkit/core/wdialogtemplate.h"
#include "toolkit/widgets/wcontrol.h"

#include <cstdint>
#include <vector>

class WItemControl : public WControl {
public:
    ~WItemControl() override;

    bool LoadWindow(WWindow* parent, const WResourceID& id) override;

    int GetCount() const;
    // Index of the selected item, -1 when none.
    int GetSelected() const;
    // Selects the item (-1: none) as the program, so no SelectEvent follows.
    bool SetSelected(int index);
    // Null for an index without item.
    WString GetItemText(int index) const;
    std::intptr_t GetItemData(int index) const;
    // Only a negative index with sortedFlag lets the control place the item itself: in sort
    // order when it has the sorted style, else at the end. Otherwise the item is inserted
    // at index; -1 means the end whatever the style. Returns the new item's index, negative
    // on failure.
    int AddItem(const WString& text, int index = -1, std::intptr_t itemData = 0, bool sortedFlag = true);
    // Adds each text as AddItem(text, -1, 0, sortedFlag) would, ending in the same order, but
    // without moving the items already there once per text. Returns how many were added.
    int AddItems(const std::vector<WString>& texts, bool sortedFlag = true);
    // Returns the number of items left, -1 for an index without item.
    int DeleteItem(int index);
    // Sets or clears the sorted style. Without recreate only later additions follow it;
    // with recreate the list is rebuilt in the new style, its items keeping their data and
    // selection (and a list box its first visible item).
    bool SetSorted(bool sorted, bool recreate);
    bool IsSorted() const;

protected:
    // A control that loads only from a template item of this kind.
    explicit WItemControl(WControlKind kind);
};
