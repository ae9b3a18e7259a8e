// Inside the toolkit only: what every window keeps beside its widget.
#pragma once

#include "toolkit/widgets/windowstate_p.h"

#include <QPointer>
#include <QWidget>

class ControlBridge;

struct WWindowPrivate : WindowState {
    QPointer<QWidget> widget;
    // Controls: receives the widget's signals and events; released when the binding ends.
    QPointer<ControlBridge> bridge;
};
