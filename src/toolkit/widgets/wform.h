// Top-level window: close requests and the default close processing.
#pragma once

#include "toolkit/widgets/wwindow.h"

class WForm : public WWindow {
public:
    WForm();
    ~WForm() override;

    // Asks the form to close as the user's close command does: the request is queued and
    // CloseEvent follows; if no handler consumes it, DefaultClose runs.
    virtual bool Close();
    // What a close does when no CloseEvent handler consumed it: a modeless form destroys
    // its window, a modal one ends with result 0.
    virtual bool DefaultClose();
    // Asked before the form's window is created; a form may refuse to be created.
    virtual bool MayCreate() { return true; }
    // Sets the form's icon (title bar, task bar) from the icon named name: the program's
    // own icon resource when it has one of that name, else the desktop's icon theme. False
    // when neither has it; the form then keeps the desktop's default.
    bool SetIcon(const WString& name);

protected:
    explicit WForm(std::unique_ptr<WWindowPrivate> d);
};
