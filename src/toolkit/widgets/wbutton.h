// Base of buttons: a press raises ClickEvent.
#pragma once

#include "toolkit/widgets/wcontrol.h"

class WButton : public WControl {
public:
    WButton();
    ~WButton() override;

    bool LoadWindow(WWindow* parent, const WResourceID& id) override;
};
