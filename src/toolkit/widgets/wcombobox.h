// Combo box: a field with a drop-down list of text items.
#pragma once

#include "toolkit/widgets/witemcontrol.h"

class WComboBox : public WItemControl {
public:
    WComboBox();
};
