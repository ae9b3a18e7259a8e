// Inside the toolkit only: the one friend of the window classes, through which the Qt
// backend reaches their private parts and their event dispatch.
#pragma once

#include "toolkit/core/weventgenerator.h"
#include "toolkit/core/weventgenerator_p.h"
#include "toolkit/qt/wwindow_p.h"
#include "toolkit/widgets/wwindow.h"

#include <QWidget>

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
    static QWidget* Widget(const WWindow* window)
    {
        WWindowPrivate* d = Private(window);
        return d ? d->widget.data() : nullptr;
    }

    static bool Dispatch(WEventGenerator* generator, WEventID event, WObject* source, WEventData* data,
                         CallRecord* record = nullptr)
    {
        return generator->Dispatch(event, source, data, record);
    }

    // The bound control object of a form's widget, or null.
    static WControl* ControlOf(WForm* form, QWidget* widget);
    static void BindControl(WForm* form, QWidget* widget, WControl* control);
    static void UnbindControl(WForm* form, QWidget* widget);

    // Enter (command 1) or Escape (command 2) in a form: the default or cancel button, the
    // control with the command's id, then OKEvent or CancelEvent. pressedButton: Enter on a
    // focused push button, which presses that button only.
    static bool RouteCommand(WForm* form, int command, QWidget* pressedButton);
    // A queued close request has come: CloseEvent, else the default close.
    static void HandleCloseRequest(WForm* form);

    // Ends a control's binding: no widget, no form, no events.
    static void ReleaseControl(WControl* control);
    // Lets go of a form's window and unbinds its controls. deleteNow only where no event
    // of the window can be on the stack.
    static void ReleaseForm(WForm* form, bool deleteNow);
};
