// Forms created from dialog templates that live in the application's message loop.
#include "toolkit/widgets/wmodelessdialog.h"
#include "toolkit/core/toolkitwarning.h"

#include "toolkit/core/wdialogtemplate.h"
#include "toolkit/core/wresourceid.h"
#include "toolkit/qt/dialogbuilder.h"
#include "toolkit/qt/formwidget.h"
#include "toolkit/qt/qtbridge.h"
#include "toolkit/qt/toolkitaccess_p.h"
#include "toolkit/qt/wform_p.h"

#include <QApplication>

#include <cstdio>

WModelessDialog::WModelessDialog() = default;

WModelessDialog::WModelessDialog(std::unique_ptr<WWindowPrivate> d) : WForm(std::move(d)) {}

WModelessDialog::~WModelessDialog() = default;

bool WModelessDialog::CreateFromTemplate(WWindow* parent, const WResourceID& id, bool modal)
{
    FormPrivate* d = ToolkitAccess::Form(this);
    if (d->widget) {
        ToolkitWarning("WModelessDialog::LoadWindow", "the form already has a window");
        return false;
    }
    const WDialogTemplate* dialogTemplate = WDialogTemplate::Find(id);
    if (!dialogTemplate) {
        std::fputs("Unable to find dialog resource\n", stderr);
        return false;
    }
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        ToolkitWarning("WModelessDialog::LoadWindow", "no windowing application (WApplication::InitializeGui)");
        return false;
    }
    if (!MayCreate()) {
        return false;
    }
    d->state.result = 0;
    d->state.ended = false;
    d->dialogTemplate = dialogTemplate;
    d->widget = BuildFormWindow(this, d, *dialogTemplate, ToolkitAccess::Widget(parent), modal);
    if (!d->name.IsNull()) {
        SetName(d->name);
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
    if (!d->widget) {
        ToolkitWarning("WModelessDialog::Destroy", "the form has no window");
        return false;
    }
    if (d->dialogTemplate == nullptr) {
        return false;  // already being destroyed: a DestroyEvent handler asked again
    }
    d->dialogTemplate = nullptr;
    WEventData data;
    EventDispatch::Run(this, DestroyEvent, this, &data);
    // The window may be in one of its own events right now, so it goes when control is
    // back in the message loop; until then it is hidden and has no form.
    ToolkitAccess::ReleaseForm(this, false);
    return true;
}

bool WModelessDialog::DefaultClose()
{
    return Destroy();
}
