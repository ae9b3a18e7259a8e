// Base of buttons: a press raises ClickEvent.
#include "toolkit/widgets/wbutton.h"

#include "toolkit/qt/controlbridge.h"
#include "toolkit/qt/toolkitaccess_p.h"

#include <QAbstractButton>

WButton::WButton()
{
    ToolkitAccess::Private(this)->acceptedKinds =
        (1u << static_cast<unsigned>(WControlKind::PushButton)) | (1u << static_cast<unsigned>(WControlKind::CheckBox));
}

WButton::~WButton() = default;

bool WButton::LoadWindow(WWindow* parent, const WResourceID& id)
{
    if (!WControl::LoadWindow(parent, id)) {
        return false;
    }
    WWindowPrivate* d = ToolkitAccess::Private(this);
    ControlBridge* bridge = d->bridge;
    // clicked comes from the user (mouse, Space, mnemonic, an assistive tool's action) and
    // from click(); the program's own state changes raise nothing.
    QObject::connect(qobject_cast<QAbstractButton*>(d->widget), &QAbstractButton::clicked, bridge, [bridge] {
        if (bridge->control) {
            WEventData data;
            EventDispatch::Run(bridge->control, ClickEvent, bridge->control, &data);
        }
    });
    return true;
}
