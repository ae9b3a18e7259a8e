// Forms created from dialog templates that live in the application's message loop.
#include "toolkit/widgets/wmodelessdialog.h"
#include "toolkit/core/toolkitwarning.h"

#include "toolkit/core/wdialogtemplate.h"
#include "toolkit/core/wresourceid.h"
#include "toolkit/win32/dialogbuilder.h"
#include "toolkit/win32/toolkitaccess_p.h"
#include "toolkit/win32/wform_p.h"

#include <cstdio>

WModelessDialog::WModelessDialog() = default;

WModelessDialog::WModelessDialog(std::unique_ptr<WWindowPrivate> d) : WForm(std::move(d)) {}

WModelessDialog::~WModelessDialog() = default;

bool WModelessDialog::CreateFromTemplate(WWindow* parent, const WResourceID& id, bool)
{
    FormPrivate* d = ToolkitAccess::Form(this);
    if (d->hwnd) {
        ToolkitWarning("WModelessDialog::LoadWindow", "the form already has a window");
        return false;
    }
    const WDialogTemplate* dialogTemplate = WDialogTemplate::Find(id);
    if (!dialogTemplate) {
        std::fputs("Unable to find dialog resource\n", stderr);
        return false;
    }
    if (!MayCreate()) {
        return false;
    }
    d->state.result = 0;
    d->state.ended = false;
    d->dialogTemplate = dialogTemplate;
    // The owner is the parent's top-level window; the modal run disables the others itself.
    HWND owner = ToolkitAccess::Handle(parent);
    owner = owner ? ::GetAncestor(owner, GA_ROOT) : nullptr;
    d->hwnd = DialogBuilder::CreateFormWindow(this, d, *dialogTemplate, owner);
    if (!d->hwnd) {
        ToolkitWarning("WModelessDialog::LoadWindow", "the system refused the window (%lu)", ::GetLastError());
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
    if (!(ToolkitAccess::Form(this)->dialogTemplate->style & WStyle::Hidden)) {
        Show(true);
    }
    return true;
}

bool WModelessDialog::Destroy()
{
    FormPrivate* d = ToolkitAccess::Form(this);
    if (!d->hwnd) {
        ToolkitWarning("WModelessDialog::Destroy", "the form has no window");
        return false;
    }
    if (d->dialogTemplate == nullptr) {
        return false;  // already being destroyed: a DestroyEvent handler asked again
    }
    d->dialogTemplate = nullptr;
    WEventData data;
    EventDispatch::Run(this, DestroyEvent, this, &data);
    ToolkitAccess::ReleaseForm(this);
    return true;
}

bool WModelessDialog::DefaultClose()
{
    return Destroy();
}
