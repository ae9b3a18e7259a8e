// Inside the toolkit only: what a combo box or list box keeps beside its window.
#pragma once

#include "toolkit/core/itemrecords.h"
#include "toolkit/win32/wwindow_p.h"

struct ItemControlPrivate : WWindowPrivate {
    // Above 0 while the program itself changes the items or the selection: no SelectEvent
    // then.
    int programChanges = 0;
    bool sorted = false;
    // The code page 932 bytes and item data of each item, in the control's order; the
    // control shows their display text.
    ItemRecords records;
};
