// Child controls: binding an object to a template control of a form, whatever backs it.
#include "toolkit/widgets/wcontrol.h"

#include "toolkit/core/toolkitwarning.h"
#include "toolkit/core/wresourceid.h"
#include "toolkit/widgets/windowbackend_p.h"
#include "toolkit/widgets/windowstate_p.h"
#include "toolkit/widgets/wform.h"

WControl::~WControl()
{
    // This runs whether or not the object was ever bound; the backend decides what there is to
    // release.
    WindowBackend::ReleaseControl(this);
}

// Each check below warns and returns false before anything is stored, so a refused call leaves the
// object unbound and free to try again.
bool WControl::LoadWindow(WWindow* parent, const WResourceID& id)
{
    if (HasWindow()) {
        ToolkitWarning("WControl::LoadWindow", "the control is bound already");
        return false;
    }
    auto* form = dynamic_cast<WForm*>(parent);
    if (!form || !WindowBackend::Form(form) || !form->HasWindow()) {
        ToolkitWarning("WControl::LoadWindow", "the parent is no form with a window");
        return false;
    }
    if (!id.IsNumber()) {
        ToolkitWarning("WControl::LoadWindow", "controls are named by number");
        return false;
    }
    const int number = id.GetNumber();
    const WDialogItemTemplate* item = WindowBackend::ControlTemplate(form, number);
    if (!item) {
        ToolkitWarning("WControl::LoadWindow", "the form has no control %d", number);
        return false;
    }
    WindowState* d = WindowBackend::State(this);
    // acceptedKinds has one bit per WControlKind. A WCommandButton sets only the PushButton bit,
    // so binding it to a template item of any other kind stops here.
    if (!(d->acceptedKinds & (1u << static_cast<unsigned>(item->kind)))) {
        ToolkitWarning("WControl::LoadWindow", "control %d is of another kind", number);
        return false;
    }
    // A template control is bound to at most one object at a time.
    if (WindowBackend::BoundControl(form, number)) {
        ToolkitWarning("WControl::LoadWindow", "control %d is bound to another object", number);
        return false;
    }
    // The state is written only once every check has passed.
    d->form = form;
    d->item = item;
    // The auto-size setting starts from the template's AutoSize style.
    d->autoSize = item->style & WStyle::AutoSize;
    WindowBackend::AttachControl(this);
    // A name given before binding waited in the state and is applied now that a control exists.
    if (!d->accessibleName.IsNull()) {
        SetAccessibleName(d->accessibleName);
    }
    return true;
}

bool WControl::Destroy()
{
    if (!HasWindow()) {
        ToolkitWarning("WControl::Destroy", "the control has no window");
        return false;
    }
    WindowBackend::DestroyControl(this);
    return true;
}

int WControl::GetId() const
{
    const WindowState* d = WindowBackend::State(this);
    // item is set only by LoadWindow, so an unbound object gives 0.
    return d->item ? d->item->id : 0;
}
