// Single-line edit field.
#include "toolkit/widgets/wtextbox.h"

#include "toolkit/core/toolkitwarning.h"
#include "toolkit/qt/controlbridge.h"
#include "toolkit/qt/toolkitaccess_p.h"

#include <QLineEdit>

WTextBox::WTextBox()
{
    // Only the bit of the TextBox kind is set, so a text box accepts only that control kind.
    ToolkitAccess::Private(this)->acceptedKinds = 1u << static_cast<unsigned>(WControlKind::TextBox);
}

WTextBox::~WTextBox() = default;

bool WTextBox::LoadWindow(WWindow* parent, const WResourceID& id)
{
    if (!WControl::LoadWindow(parent, id)) {
        return false;
    }
    ControlBridge* bridge = ToolkitAccess::Private(this)->bridge;
    auto* edit = qobject_cast<QLineEdit*>(ToolkitAccess::Widget(this));
    // Every text change, whether typed or set by code, raises ChangeEvent on the control, but only
    // while the bridge still has one. The connection's context is the bridge, so it ends when the
    // bridge is destroyed.
    QObject::connect(edit, &QLineEdit::textChanged, bridge, [bridge] {
        if (bridge->control) {
            WEventData data;
            EventDispatch::Run(bridge->control, ChangeEvent, bridge->control, &data);
        }
    });
    return true;
}

bool WTextBox::DeleteSelection()
{
    auto* edit = qobject_cast<QLineEdit*>(ToolkitAccess::Widget(this));
    if (!edit) {
        ToolkitWarning("WTextBox::DeleteSelection", "the text box has no window");
        return false;
    }
    // QLineEdit::del() without a selection would delete the character after the cursor, so it runs
    // only when text is selected. Having no selection still counts as success.
    if (edit->hasSelectedText()) {
        edit->del();
    }
    return true;
}

