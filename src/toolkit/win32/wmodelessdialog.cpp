// Forms' windows made from their templates, as dialog windows of the system's.
#include "toolkit/widgets/wmodelessdialog.h"

#include "toolkit/core/toolkitwarning.h"
#include "toolkit/win32/dialogbuilder.h"
#include "toolkit/win32/toolkitaccess_p.h"
#include "toolkit/win32/wform_p.h"
#include "toolkit/widgets/windowbackend_p.h"

WModelessDialog::WModelessDialog() = default;

WModelessDialog::WModelessDialog(std::unique_ptr<WWindowPrivate> d) : WForm(std::move(d)) {}

WModelessDialog::~WModelessDialog() = default;

bool WindowBackend::CanCreateWindows()
{
    return true;
}

bool WindowBackend::CreateForm(WForm* form, const WDialogTemplate& dialogTemplate, WWindow* parent, bool)
{
    FormPrivate* d = ToolkitAccess::Form(form);
    // The owner is the parent's top-level window; the modal run disables the others itself.
    // A hidden owner would leave the form without a button on the taskbar and out of the
    // window switcher (the settings form at first start, before the main form shows), and
    // lost once another window covers it: such a form has no owner.
    HWND owner = ToolkitAccess::Handle(parent);
    owner = owner ? ::GetAncestor(owner, GA_ROOT) : nullptr;
    if (owner && !::IsWindowVisible(owner)) {
        owner = nullptr;
    }
    d->hwnd = DialogBuilder::CreateFormWindow(form, d, dialogTemplate, owner);
    if (!d->hwnd) {
        ToolkitWarning("WModelessDialog::LoadWindow", "the system refused the window (%lu)", ::GetLastError());
        return false;
    }
    return true;
}

void WindowBackend::ReleaseForm(WForm* form, bool)
{
    ToolkitAccess::ReleaseForm(form);
}
