// Push button: default and cancel button of its form, pushed look, fitting its caption.
#include "toolkit/widgets/wcommandbutton.h"

#include "toolkit/qt/toolkitaccess_p.h"
#include "toolkit/qt/wform_p.h"
#include "toolkit/qt/widgetsizing.h"
#include "toolkit/widgets/wform.h"

#include <QPushButton>

namespace {

QPushButton* ButtonOrWarn(const WCommandButton* button, const char* method)
{
    auto* widget = qobject_cast<QPushButton*>(ToolkitAccess::Widget(button));
    if (!widget) {
        qWarning("WCommandButton::%s: the button has no window", method);
    }
    return widget;
}

}  // namespace

WCommandButton::WCommandButton()
{
    ToolkitAccess::Private(this)->acceptedKinds = 1u << static_cast<unsigned>(WControlKind::PushButton);
}

WCommandButton::~WCommandButton() = default;

bool WCommandButton::SetDefault(bool isDefault)
{
    QPushButton* button = ButtonOrWarn(this, "SetDefault");
    if (!button) {
        return false;
    }
    FormPrivate* form = ToolkitAccess::Form(ToolkitAccess::Private(this)->form);
    if (isDefault) {
        if (form && form->defaultButton && form->defaultButton != button) {
            static_cast<QPushButton*>(form->defaultButton.data())->setDefault(false);
        }
        if (form) {
            form->defaultButton = button;
        }
    } else if (form && form->defaultButton == button) {
        form->defaultButton = nullptr;
    }
    // Qt's flag only draws the default look: the form routes Enter itself.
    button->setDefault(isDefault);
    return true;
}

bool WCommandButton::SetCancel(bool isCancel)
{
    QPushButton* button = ButtonOrWarn(this, "SetCancel");
    if (!button) {
        return false;
    }
    FormPrivate* form = ToolkitAccess::Form(ToolkitAccess::Private(this)->form);
    if (!form) {
        return false;
    }
    if (isCancel) {
        form->cancelButton = button;
    } else if (form->cancelButton == button) {
        form->cancelButton = nullptr;
    }
    return true;
}

bool WCommandButton::SetPushed(bool pushed)
{
    QPushButton* button = ButtonOrWarn(this, "SetPushed");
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
    QPushButton* button = ButtonOrWarn(this, "SetAutoSize");
    if (!button) {
        return false;
    }
    if (autoSize) {
        FitToCaption(button);
    }
    return true;
}
