// Inside the toolkit only: what every window keeps beside its widget.
#pragma once

#include "toolkit/core/wdialogtemplate.h"
#include "toolkit/text/wstring.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class ControlBridge;
class WForm;

struct WWindowPrivate {
    virtual ~WWindowPrivate() = default;

    QPointer<QWidget> widget;
    WString name;
    WString accessibleName;
    bool autoSize = false;
    // The bytes the program last set as the window's text, and the text the widget then
    // showed: while it still shows that text, GetText gives those bytes back.
    WString setBytes;
    QString setText;

    // Controls: the form they are bound to and their template entry.
    WForm* form = nullptr;
    const WDialogItemTemplate* item = nullptr;
    // Receives the widget's signals and events; released when the binding ends.
    QPointer<ControlBridge> bridge;
    // Bit (1 << WControlKind) for each template kind the class can stand for.
    unsigned acceptedKinds = ~0u;
};
