// Child control of a form, bound to one control of the form's template.
#pragma once

#include "toolkit/widgets/wwindow.h"

class WControl : public WWindow {
public:
    WControl();
    ~WControl() override;

    // Binds the object to the control with the numeric id of parent's template; the
    // control must be of the kind the class stands for.
    bool LoadWindow(WWindow* parent, const WResourceID& id) override;
    // Destroys the control's window and ends the binding.
    bool Destroy() override;
    // The template id, 0 while unbound.
    int GetId() const;

protected:
    explicit WControl(std::unique_ptr<WWindowPrivate> d);
};
