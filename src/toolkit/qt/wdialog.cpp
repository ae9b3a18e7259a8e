// Modal forms: a nested message loop runs until EndDialog or a quit request.
#include "toolkit/widgets/wdialog.h"
#include "toolkit/core/toolkitwarning.h"

#include "toolkit/qt/modalrunner.h"
#include "toolkit/qt/toolkitaccess_p.h"
#include "toolkit/qt/wform_p.h"

#include <QApplication>
#include <QEventLoop>

#include <vector>

namespace {

// The other enabled top-level windows; child windows follow their top-level one.
std::vector<QPointer<QWidget>> DisableOtherWindows(const QWidget* dialog)
{
    std::vector<QPointer<QWidget>> disabled;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (window == dialog || window->parentWidget() || type == Qt::Popup || type == Qt::ToolTip
            || type == Qt::Desktop || !window->isEnabled()) {
            continue;
        }
        window->setEnabled(false);
        disabled.emplace_back(window);
    }
    return disabled;
}

}  // namespace

WDialog::WDialog() = default;

WDialog::~WDialog() = default;

bool WDialog::LoadWindow(WWindow* parent, const WResourceID& id)
{
    if (!CreateFromTemplate(parent, id, true)) {
        return false;
    }
    FormPrivate* d = ToolkitAccess::Form(this);
    const ModalRunner runner(parent);
    const std::vector<QPointer<QWidget>> disabled = DisableOtherWindows(d->widget);
    if (!d->state.ended) {
        d->widget->show();
        d->widget->activateWindow();
        QEventLoop loop;
        d->loop = &loop;
        runner.Run(loop);
        d->loop = nullptr;
    }
    for (const QPointer<QWidget>& window : disabled) {
        if (window) {
            window->setEnabled(true);
        }
    }
    if (d->widget) {
        WEventData data;
        EventDispatch::Run(this, DestroyEvent, this, &data);
        // The loop has returned: no event of the dialog is on the stack any more.
        ToolkitAccess::ReleaseForm(this, true);
    }
    return true;
}

bool WDialog::EndDialog(int result)
{
    FormPrivate* d = ToolkitAccess::Form(this);
    if (!d->widget) {
        ToolkitWarning("WDialog::EndDialog", "the dialog has no window");
        return false;
    }
    d->state.result = result;
    d->state.ended = true;
    d->widget->hide();
    if (d->loop) {
        d->loop->exit(0);
    }
    return true;
}

