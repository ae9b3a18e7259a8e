// Inside the toolkit only: what a combo box or list box keeps beside its window.
#pragma once

#include "toolkit/widgets/itemlist_p.h"
#include "toolkit/win32/wwindow_p.h"

struct ItemControlPrivate : WWindowPrivate {
    // The port is the system's combo box or list box (win32/itemlist.cpp).
    ItemControlState items;
};

namespace ItemList {

// The items of the control's window, which starts empty.
std::unique_ptr<ItemPort> PortOf(HWND window, WControlKind kind);

}  // namespace ItemList
