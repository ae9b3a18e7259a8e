// Check box.
#pragma once

#include "toolkit/widgets/wbutton.h"

class WCheckBox : public WButton {
public:
    WCheckBox();
    ~WCheckBox() override;

    // True only for the checked state.
    bool IsChecked() const;
    // True when the new state took effect. Raises no ClickEvent.
    bool SetChecked(bool checked);
};
