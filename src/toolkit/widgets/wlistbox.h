// List box: a list of text items with single selection.
#pragma once

#include "toolkit/widgets/witemcontrol.h"

class WListBox : public WItemControl {
public:
    WListBox();
};
