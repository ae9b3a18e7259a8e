// Base of the system dialogs: an owner window and a modal run.
#pragma once

#include "toolkit/core/weventgenerator.h"

class WWindow;

class WCommonDialog : public WEventGenerator {
public:
    WCommonDialog();
    ~WCommonDialog() override;

    // The owner of the dialog while it is shown; null for none.
    bool SetParent(WWindow* parent);
    WWindow* GetParent() const { return parent_; }

    // Shows the dialog modally; true when the user confirmed it.
    virtual bool Prompt() = 0;

private:
    WWindow* parent_ = nullptr;
};
