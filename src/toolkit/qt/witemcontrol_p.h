// Inside the toolkit only: what a combo box or list box keeps beside its widget.
#pragma once

#include "toolkit/qt/wwindow_p.h"
#include "toolkit/widgets/itemlist_p.h"

struct ItemControlPrivate : WWindowPrivate {
    // The port is the widget's ItemView. Only the program changes a list's items (an
    // editable combo box inserts nothing it is typed), so the records hold each item's
    // bytes in the widget's order.
    ItemControlState items;
};

namespace ItemList {

// Binds the items to the control's widget: the user's selection changes raise SelectEvent,
// and items that come or go behind the program's back keep the records in step.
void ConnectSelection(ItemControlPrivate* d);

}  // namespace ItemList
