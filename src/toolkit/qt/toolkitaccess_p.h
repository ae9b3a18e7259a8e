// Inside the toolkit only: the one friend of the window classes, through which the Qt
// backend reaches their private parts.
#pragma once

#include "toolkit/core/weventgenerator_p.h"
#include "toolkit/qt/wwindow_p.h"
#include "toolkit/widgets/wwindow.h"

#include <QWidget>

class WControl;
class WForm;
struct FormPrivate;
struct ItemControlPrivate;

struct ToolkitAccess {
    static WWindowPrivate* Private(const WWindow* window) { return window ? window->d_.get() : nullptr; }
    // The private part of a form, or of a combo box or list box; null for another window.
    static FormPrivate* Form(const WWindow* window);
    static ItemControlPrivate* Items(const WWindow* window);
    static QWidget* Widget(const WWindow* window)
    {
        WWindowPrivate* d = Private(window);
        return d ? d->widget.data() : nullptr;
    }

    // The bound control object of a form's widget, or null.
    static WControl* ControlOf(WForm* form, QWidget* widget);
    static void BindControl(WForm* form, QWidget* widget, WControl* control);
    static void UnbindControl(WForm* form, QWidget* widget);

    // Ends a control's binding: unbound from its form, no widget, no form, no events.
    static void ReleaseControl(WControl* control);
    // Lets go of a form's window and unbinds its controls. deleteNow only where no event
    // of the window can be on the stack.
    static void ReleaseForm(WForm* form, bool deleteNow);
};
