// Inside the toolkit only: what a combo box or list box keeps beside its window.
#pragma once

#include "toolkit/win32/wwindowprivate.h"

#include <cstdint>
#include <string>
#include <vector>

struct ItemControlPrivate : WWindowPrivate {
    // Above 0 while the program itself changes the items or the selection: no SelectEvent
    // then.
    int programChanges = 0;
    bool sorted = false;
    // The first sortedPrefix items are in sort order, so sorted insertion can search them
    // by halves.
    int sortedPrefix = 0;
    // The code page 932 bytes and item data of each item, in the control's order; the
    // control shows their display text.
    struct ItemRecord {
        std::string bytes;
        std::intptr_t data = 0;
    };
    std::vector<ItemRecord> itemRecords;
};
