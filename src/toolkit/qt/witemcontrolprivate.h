// Inside the toolkit only: what a combo box or list box keeps beside its widget.
#pragma once

#include "toolkit/qt/itemview.h"
#include "toolkit/qt/wwindowprivate.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct ItemControlPrivate : WWindowPrivate {
    // The combo box or list box the control is bound to; nullptr before.
    std::unique_ptr<ItemView> view;
    // Above 0 while the program itself changes the items or the selection: no SelectEvent
    // then.
    int programChanges = 0;
    bool sorted = false;
    // The first sortedPrefix items are in sort order, so sorted insertion can search them
    // by halves.
    int sortedPrefix = 0;
    // The code page 932 bytes and item data of each item, in the widget's order. Only the
    // program changes a list's items (an editable combo box inserts nothing it is typed).
    struct ItemRecord {
        std::string bytes;
        std::intptr_t data = 0;
    };
    std::vector<ItemRecord> itemRecords;
};
