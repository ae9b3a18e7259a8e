// Single-line edit field. It refuses characters that code page 932 cannot hold.
#pragma once

#include "toolkit/wcontrol.h"

class WTextBox : public WControl {
public:
    WTextBox();
    ~WTextBox() override;

    // Removes the selected part of the text, if any.
    bool DeleteSelection();
};
