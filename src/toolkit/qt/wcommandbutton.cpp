// Push button: default and cancel button of its form, pushed look, fitting its caption.
#include "toolkit/widgets/wcommandbutton.h"

#include "toolkit/core/toolkitwarning.h"
#include "toolkit/qt/toolkitaccess_p.h"
#include "toolkit/qt/wform_p.h"
#include "toolkit/qt/widgetsizing.h"
#include "toolkit/widgets/windowbackend_p.h"
#include "toolkit/widgets/wform.h"

#include <QPushButton>

namespace {

QPushButton* ButtonOrWarn(const WCommandButton* button, const char* method)
{
    auto* widget = qobject_cast<QPushButton*>(ToolkitAccess::Widget(button));
    if (!widget) {
        ToolkitWarning(method, "the button has no window");
    }
    return widget;
}

}  // namespace

WCommandButton::WCommandButton()
{
    ToolkitAccess::Private(this)->acceptedKinds = 1u << static_cast<unsigned>(WControlKind::PushButton);
}

WCommandButton::~WCommandButton() = default;

void WindowBackend::ShowAsDefault(WForm* form, int id, bool isDefault)
{
    const FormPrivate* d = ToolkitAccess::Form(form);
    if (!d) {
        return;
    }
    for (const auto& [item, widget] : d->items) {
        if (item->id == id) {
            // Qt's flag only draws the default look.
            if (auto* button = qobject_cast<QPushButton*>(widget.data())) {
                button->setDefault(isDefault);
            }
        }
    }
}

bool WCommandButton::SetPushed(bool pushed)
{
    QPushButton* button = ButtonOrWarn(this, "WCommandButton::SetPushed");
    if (!button) {
        return false;
    }
    button->setDown(pushed);
    return true;
}

bool WCommandButton::SetAutoSize(bool autoSize)
{
    WWindowPrivate* d = ToolkitAccess::Private(this);
    d->autoSize = autoSize;
    QPushButton* button = ButtonOrWarn(this, "WCommandButton::SetAutoSize");
    if (!button) {
        return false;
    }
    if (autoSize) {
        FitToCaption(button);
    }
    return true;
}
