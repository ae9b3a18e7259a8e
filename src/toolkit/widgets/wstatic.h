// Static text control.
#pragma once

#include "toolkit/widgets/wcontrol.h"

class WStatic : public WControl {
public:
    WStatic();
    ~WStatic() override;

    // With true the control fits its caption now and after every SetText.
    virtual bool SetAutoSize(bool autoSize);
};
