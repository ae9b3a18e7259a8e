// Modal forms: the run, its result and the ways to end it, whatever backs their windows.
#include "toolkit/widgets/wdialog.h"

#include "toolkit/core/toolkitwarning.h"
#include "toolkit/core/weventgenerator_p.h"
#include "toolkit/widgets/formstate_p.h"
#include "toolkit/widgets/modalrunner_p.h"
#include "toolkit/widgets/windowbackend_p.h"

bool WDialog::LoadWindow(WWindow* parent, const WResourceID& id)
{
    if (!CreateFromTemplate(parent, id, true)) {
        return false;
    }
    // Gone at the end: the active window, the foreground and the focus are given back.
    ModalRunner runner(parent);
    runner.DisableOthers(this);
    FormState* d = WindowBackend::Form(this);
    if (!d->ended) {
        d->modal = &runner;
        runner.RunForm(this);
        d->modal = nullptr;
    }
    // Enabled again before the dialog goes, so that activation returns to them.
    runner.EnableOthers();
    if (HasWindow()) {
        WEventData data;
        EventDispatch::Run(this, DestroyEvent, this, &data);
        // The loop has returned: no event of the dialog is on the stack any more.
        WindowBackend::ReleaseForm(this, true);
    }
    return true;
}

bool WDialog::EndDialog(int result)
{
    FormState* d = WindowBackend::Form(this);
    if (!HasWindow()) {
        ToolkitWarning("WDialog::EndDialog", "the dialog has no window");
        return false;
    }
    d->result = result;
    d->ended = true;
    // The owner takes input again before the dialog is hidden: the system then gives it the
    // activation instead of another program's window.
    if (d->modal) {
        d->modal->EnableOthers();
    }
    WindowBackend::EndModal(this);
    return true;
}

int WDialog::GetResult() const
{
    return WindowBackend::Form(this)->result;
}

bool WDialog::Destroy()
{
    return EndDialog(0);
}

bool WDialog::DefaultClose()
{
    return EndDialog(0);
}
