#include "toolkit/qt/modalrunner.h"

#include "toolkit/qt/toolkitaccess_p.h"
#include "toolkit/qt/messageloops_p.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>

ModalRunner::ModalRunner(const WWindow* owner)
    : active_(QApplication::activeWindow()), focus_(QApplication::focusWidget())
{
    QWidget* window = ToolkitAccess::Widget(owner);
    window = window ? window->window() : nullptr;
    if (window && window->isVisible() && window->isEnabled()) {
        owner_ = window;
    }
}

ModalRunner::~ModalRunner()
{
    if (active_) {
        active_->activateWindow();
    }
    if (focus_) {
        focus_->setFocus();
    }
}

bool ModalRunner::Run(QEventLoop& loop) const
{
    return MessageLoops::RunModal(loop);
}

bool ModalRunner::Run(QDialog* dialog) const
{
    QEventLoop loop;
    QObject::connect(dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    dialog->show();
    return Run(loop);
}
