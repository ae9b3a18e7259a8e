// Inside the toolkit only: the one friend of the window classes, through which the Win32
// backend reaches their private parts and their event dispatch.
#pragma once

#include "toolkit/core/weventgenerator.h"
#include "toolkit/core/weventgenerator_p.h"
#include "toolkit/win32/wwindow_p.h"
#include "toolkit/widgets/wwindow.h"

#include "toolkit/win32/win32api.h"

class WControl;
class WForm;
struct FormPrivate;
struct ItemControlPrivate;

struct ToolkitAccess {
    using CallRecord = WEventGenerator::CallRecord;

    static WWindowPrivate* Private(const WWindow* window) { return window ? window->d_.get() : nullptr; }
    // The private part of a form, or of a combo box or list box; null for another window.
    static FormPrivate* Form(const WWindow* window);
    static ItemControlPrivate* Items(const WWindow* window);
    static HWND Handle(const WWindow* window)
    {
        WWindowPrivate* d = Private(window);
        return d ? d->hwnd : nullptr;
    }

    static bool Dispatch(WEventGenerator* generator, WEventID event, WObject* source, WEventData* data,
                         CallRecord* record = nullptr)
    {
        return generator->Dispatch(event, source, data, record);
    }

    // The bound control object of a form's child window, or null.
    static WControl* ControlOf(WForm* form, HWND window);
    static void BindControl(WForm* form, HWND window, WControl* control);
    static void UnbindControl(WForm* form, HWND window);

    // Enter (command 1) or Escape (command 2) in a form: the default or cancel button, the
    // control with the command's id, then OKEvent or CancelEvent. pressedButton: Enter on a
    // focused push button, which presses that button only.
    static bool RouteCommand(WForm* form, int command, HWND pressedButton);
    // A queued close request has come: CloseEvent, else the default close.
    static void HandleCloseRequest(WForm* form);

    // Ends a control's binding: no window, no form, no events.
    static void ReleaseControl(WControl* control);
    // Unbinds the form's controls and destroys its window.
    static void ReleaseForm(WForm* form);
};
