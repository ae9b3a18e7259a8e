// Inside the toolkit only: what the Qt modal runner remembers and gives back, and running
// Qt's own dialogs in it.
#pragma once

#include "toolkit/widgets/modalrunner_p.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class QDialog;

struct ModalRunner::Saved {
    // The owner's top-level window, or null: a hidden or disabled window owns nothing, as a
    // window inherits its owner's disabled state.
    QPointer<QWidget> owner;
    QPointer<QWidget> active;
    QPointer<QWidget> focus;
    // The windows DisableOthers disabled, until EnableOthers.
    std::vector<QPointer<QWidget>> disabled;
};

// Shows a dialog of Qt's and runs until it finishes or a quit request comes, which stays
// pending for the main loop; false for the quit request. Made inside a ModalRunner.
bool RunModalDialog(QDialog* dialog);
