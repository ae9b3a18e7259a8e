// The one modal runner of the Qt backend, for modal forms and Qt's own dialogs.
#include "toolkit/qt/modalrunner.h"

#include "toolkit/qt/messageloops_p.h"
#include "toolkit/qt/toolkitaccess_p.h"
#include "toolkit/qt/wform_p.h"
#include "toolkit/widgets/wform.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>

ModalRunner::ModalRunner(const WWindow* owner) : saved_(std::make_unique<Saved>())
{
    // Taken before the modal window takes them, to be given back by the destructor.
    saved_->active = QApplication::activeWindow();
    saved_->focus = QApplication::focusWidget();
    QWidget* window = ToolkitAccess::Widget(owner);
    // Narrowed to the owner's top-level window, the part that can be disabled and activated.
    window = window ? window->window() : nullptr;
    if (window && window->isVisible() && window->isEnabled()) {
        saved_->owner = window;
    }
}

ModalRunner::~ModalRunner()
{
    // Enabling comes first, since a disabled widget cannot take the focus given back below.
    EnableOthers();
    // Qt has one active window: the foreground one is given back with it.
    if (saved_->active) {
        // The QPointer is null when that window was deleted during the modal run.
        saved_->active->activateWindow();
    }
    if (saved_->focus) {
        saved_->focus->setFocus();
    }
}

void ModalRunner::DisableOthers(const WForm* modal)
{
    // The other enabled top-level windows; child windows follow their top-level one.
    const QWidget* dialog = ToolkitAccess::Widget(modal);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        // Skips the modal window itself, child windows, popups, tooltips, the desktop, and windows
        // already disabled, so EnableOthers does not enable a window that the program disabled.
        if (window == dialog || window->parentWidget() || type == Qt::Popup || type == Qt::ToolTip
            || type == Qt::Desktop || !window->isEnabled()) {
            continue;
        }
        window->setEnabled(false);
        // Kept through a QPointer, so a window deleted during the modal run is passed over by
        // EnableOthers.
        saved_->disabled.emplace_back(window);
    }
}

void ModalRunner::EnableOthers()
{
    for (const QPointer<QWidget>& window : saved_->disabled) {
        if (window) {
            window->setEnabled(true);
        }
    }
    saved_->disabled.clear();
}

bool ModalRunner::RunForm(WForm* form)
{
    FormPrivate* d = ToolkitAccess::Form(form);
    d->widget->show();
    d->widget->activateWindow();
    QEventLoop loop;
    // Stored in the form's private part so that ending the form can exit this loop; reset
    // afterwards, as the loop lives only in this frame.
    d->loop = &loop;
    const bool ended = MessageLoops::RunModal(loop);
    d->loop = nullptr;
    return ended;
}

bool RunModalDialog(QDialog* dialog)
{
    QEventLoop loop;
    // finished ends the loop whether the dialog was accepted or rejected; the dialog itself keeps
    // the result.
    QObject::connect(dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    // show rather than exec, so the loop that runs is one registered with MessageLoops, which a
    // quit request can end.
    dialog->show();
    return MessageLoops::RunModal(loop);
}
