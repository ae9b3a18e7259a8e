// Inside the toolkit only: what a combo box or list box keeps beside its widget.
#pragma once

#include "toolkit/qt/itemview.h"
#include "toolkit/qt/wwindow_p.h"
#include "toolkit/core/itemrecords.h"

#include <memory>

struct ItemControlPrivate : WWindowPrivate {
    // The combo box or list box the control is bound to; nullptr before.
    std::unique_ptr<ItemView> view;
    // Above 0 while the program itself changes the items or the selection: no SelectEvent
    // then.
    int programChanges = 0;
    bool sorted = false;
    // Only the program changes a list's items (an editable combo box inserts nothing it is
    // typed), so the records hold each item's bytes in the widget's order.
    ItemRecords records;
};

namespace ItemList {

// Connects the user's selection changes of the control's widget to SelectEvent, and
// watches its items for changes the program did not make.
void ConnectSelection(ItemControlPrivate* d);

}  // namespace ItemList
