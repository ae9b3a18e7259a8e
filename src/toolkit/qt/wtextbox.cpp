// Single-line edit field.
#include "toolkit/widgets/wtextbox.h"

#include "toolkit/qt/controlbridge.h"
#include "toolkit/qt/qtbridge.h"
#include "toolkit/qt/toolkitaccess_p.h"

#include <QLineEdit>

WTextBox::WTextBox()
{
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
    QObject::connect(edit, &QLineEdit::textChanged, bridge, [bridge] {
        if (bridge->control) {
            WEventData data;
            ToolkitAccess::Dispatch(bridge->control, ChangeEvent, bridge->control, &data);
        }
    });
    return true;
}

bool WTextBox::DeleteSelection()
{
    auto* edit = qobject_cast<QLineEdit*>(ToolkitAccess::Widget(this));
    if (!edit) {
        qWarning("WTextBox::DeleteSelection: the text box has no window");
        return false;
    }
    if (edit->hasSelectedText()) {
        edit->del();
    }
    return true;
}

bool WTextBox::FindUnmappable(UnmappableCharacter& bad) const
{
    const auto* edit = qobject_cast<const QLineEdit*>(ToolkitAccess::Widget(this));
    if (!edit) {
        return false;
    }
    const WWindowPrivate* d = ToolkitAccess::Private(this);
    // Bytes the program set are bytes, whatever they show as.
    if (!d->setBytes.IsNull() && edit->text() == d->setText) {
        return false;
    }
    return QtBridge::FindUnmappable(edit->text(), bad);
}
