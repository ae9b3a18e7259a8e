// Modal forms: ending the run of the Qt backend's loop.
#include "toolkit/widgets/wdialog.h"

#include "toolkit/qt/toolkitaccess_p.h"
#include "toolkit/qt/wform_p.h"
#include "toolkit/widgets/windowbackend_p.h"

#include <QEventLoop>

WDialog::WDialog() = default;

WDialog::~WDialog() = default;

void WindowBackend::EndModal(WForm* form)
{
    FormPrivate* d = ToolkitAccess::Form(form);
    d->widget->hide();
    if (d->loop) {
        d->loop->exit(0);
    }
}
