// Combo box: a field with a drop-down list of text items.
#pragma once

#include "toolkit/windows/witemcontrol.h"

class WComboBox : public WItemControl {
public:
    WComboBox();
};
