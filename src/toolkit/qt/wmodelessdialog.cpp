// Forms' windows made from their templates, as Qt widgets.
#include "toolkit/widgets/wmodelessdialog.h"

#include "toolkit/core/toolkitwarning.h"
#include "toolkit/qt/dialogbuilder.h"
#include "toolkit/qt/formwidget.h"
#include "toolkit/qt/toolkitaccess_p.h"
#include "toolkit/qt/wform_p.h"
#include "toolkit/widgets/windowbackend_p.h"

#include <QApplication>

WModelessDialog::WModelessDialog() = default;

WModelessDialog::WModelessDialog(std::unique_ptr<WWindowPrivate> d) : WForm(std::move(d)) {}

WModelessDialog::~WModelessDialog() = default;

// Checked before any form is built. Without a widget application it warns under the LoadWindow
// name and answers false.
bool WindowBackend::CanCreateWindows()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        ToolkitWarning("WModelessDialog::LoadWindow", "no windowing application (WApplication::InitializeGui)");
        return false;
    }
    return true;
}

// The built widget is stored in the form's private data. A name held before the widget existed is
// then set again, so that SetName also gives the new widget its object name.
bool WindowBackend::CreateForm(WForm* form, const WDialogTemplate& dialogTemplate, WWindow* parent, bool modal)
{
    FormPrivate* d = ToolkitAccess::Form(form);
    d->widget = BuildFormWindow(form, d, dialogTemplate, ToolkitAccess::Widget(parent), modal);
    if (!d->name.IsNull()) {
        form->SetName(d->name);
    }
    return true;
}

// deleteNow is passed through to ToolkitAccess unchanged.
void WindowBackend::ReleaseForm(WForm* form, bool deleteNow)
{
    ToolkitAccess::ReleaseForm(form, deleteNow);
}
