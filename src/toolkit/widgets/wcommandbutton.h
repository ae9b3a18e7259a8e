// Push button.
#pragma once

#include "toolkit/widgets/wbutton.h"

class WCommandButton : public WButton {
public:
    WCommandButton();
    ~WCommandButton() override;

    // With true the button becomes the form's default button (Enter presses it).
    bool SetDefault(bool isDefault);
    // With true the button becomes the form's cancel button (Escape presses it).
    bool SetCancel(bool isCancel);
    // Shows the button pressed or, with false, in its normal state.
    bool SetPushed(bool pushed);
    // With true the button fits its caption now and after every SetText.
    virtual bool SetAutoSize(bool autoSize);
};
