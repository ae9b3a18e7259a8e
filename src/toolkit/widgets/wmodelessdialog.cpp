// Forms created from dialog templates that live in the application's message loop.
#include "toolkit/widgets/wmodelessdialog.h"

#include "toolkit/core/toolkitwarning.h"
#include "toolkit/core/wdialogtemplate.h"
#include "toolkit/core/weventgenerator_p.h"
#include "toolkit/core/wresourceid.h"
#include "toolkit/widgets/formstate_p.h"
#include "toolkit/widgets/windowbackend_p.h"

#include <cstdio>

bool WModelessDialog::CreateFromTemplate(WWindow* parent, const WResourceID& id, bool modal)
{
    if (HasWindow()) {
        ToolkitWarning("WModelessDialog::LoadWindow", "the form already has a window");
        return false;
    }
    const WDialogTemplate* dialogTemplate = WDialogTemplate::Find(id);
    if (!dialogTemplate) {
        std::fputs("Unable to find dialog resource\n", stderr);
        return false;
    }
    if (!WindowBackend::CanCreateWindows() || !MayCreate()) {
        return false;
    }
    FormState* d = WindowBackend::Form(this);
    d->result = 0;
    d->ended = false;
    d->dialogTemplate = dialogTemplate;
    if (!WindowBackend::CreateForm(this, *dialogTemplate, parent, modal)) {
        d->dialogTemplate = nullptr;
        return false;
    }
    WEventData data;
    EventDispatch::Run(this, CreateEvent, this, &data);
    // A create handler may have destroyed the window again.
    return HasWindow();
}

bool WModelessDialog::LoadWindow(WWindow* parent, const WResourceID& id)
{
    if (!CreateFromTemplate(parent, id, false)) {
        return false;
    }
    if (!(WindowBackend::Form(this)->dialogTemplate->style & WStyle::Hidden)) {
        Show(true);
    }
    return true;
}

bool WModelessDialog::Destroy()
{
    FormState* d = WindowBackend::Form(this);
    if (!HasWindow()) {
        ToolkitWarning("WModelessDialog::Destroy", "the form has no window");
        return false;
    }
    if (d->dialogTemplate == nullptr) {
        return false;  // already being destroyed: a DestroyEvent handler asked again
    }
    d->dialogTemplate = nullptr;
    WEventData data;
    EventDispatch::Run(this, DestroyEvent, this, &data);
    // The window may be in one of its own events right now, so it may go only when
    // control is back in the message loop; until then it is hidden and has no form.
    WindowBackend::ReleaseForm(this, false);
    return true;
}

bool WModelessDialog::DefaultClose()
{
    return Destroy();
}
