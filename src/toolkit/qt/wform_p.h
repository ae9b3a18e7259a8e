// Inside the toolkit only: what a form keeps beside its window.
#pragma once

#include "toolkit/qt/wwindow_p.h"
#include "toolkit/widgets/formcontrols_p.h"
#include "toolkit/widgets/formstate_p.h"

#include <QPointer>
#include <QWidget>

class QEventLoop;

struct FormPrivate : WWindowPrivate {
    FormState state;
    FormControls<QPointer<QWidget>, QWidget*> controls;
    // The modal run's loop while it runs.
    QEventLoop* loop = nullptr;
};
