// Inside the toolkit only: the one friend of the window classes, through which the Win32
// backend reaches their private parts.
#pragma once

#include "toolkit/core/weventgenerator_p.h"
#include "toolkit/win32/wwindow_p.h"
#include "toolkit/widgets/wwindow.h"

#include "toolkit/win32/win32api.h"

class WControl;
class WForm;
struct FormPrivate;
struct ItemControlPrivate;

struct ToolkitAccess {
    static WWindowPrivate* Private(const WWindow* window) { return window ? window->d_.get() : nullptr; }
    // The private part of a form, or of a combo box or list box; null for another window.
    static FormPrivate* Form(const WWindow* window);
    static ItemControlPrivate* Items(const WWindow* window);
    static HWND Handle(const WWindow* window)
    {
        WWindowPrivate* d = Private(window);
        return d ? d->hwnd : nullptr;
    }

    // The bound control object of a form's child window, or null.
    static WControl* ControlOf(WForm* form, HWND window);
    static void BindControl(WForm* form, HWND window, WControl* control);
    static void UnbindControl(WForm* form, HWND window);

    // Ends a control's binding: unbound from its form, no window, no form, no events.
    static void ReleaseControl(WControl* control);
    // Unbinds the form's controls and destroys its window.
    static void ReleaseForm(WForm* form);
};
