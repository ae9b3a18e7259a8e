// Push button: default and cancel button of its form, pushed look, fitting its caption.
#include "toolkit/widgets/wcommandbutton.h"

#include "toolkit/win32/controlsizing.h"
#include "toolkit/win32/toolkitaccess_p.h"
#include "toolkit/win32/wform_p.h"
#include "toolkit/widgets/wform.h"

#include <cstdio>

namespace {

HWND ButtonOrWarn(const WCommandButton* button, const char* method)
{
    HWND window = ToolkitAccess::Handle(button);
    if (!window) {
        std::fprintf(stderr, "WCommandButton::%s: the button has no window\n", method);
    }
    return window;
}

// The default look only: the form routes Enter itself.
void ShowAsDefault(HWND button, bool isDefault)
{
    ::SendMessageW(button, BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

}  // namespace

WCommandButton::WCommandButton()
{
    ToolkitAccess::Private(this)->acceptedKinds = 1u << static_cast<unsigned>(WControlKind::PushButton);
}

WCommandButton::~WCommandButton() = default;

bool WCommandButton::SetDefault(bool isDefault)
{
    HWND button = ButtonOrWarn(this, "SetDefault");
    if (!button) {
        return false;
    }
    FormPrivate* form = ToolkitAccess::Form(ToolkitAccess::Private(this)->form);
    if (isDefault) {
        if (form && form->defaultButton && form->defaultButton != button) {
            ShowAsDefault(form->defaultButton, false);
        }
        if (form) {
            form->defaultButton = button;
        }
    } else if (form && form->defaultButton == button) {
        form->defaultButton = nullptr;
    }
    ShowAsDefault(button, isDefault);
    return true;
}

bool WCommandButton::SetCancel(bool isCancel)
{
    HWND button = ButtonOrWarn(this, "SetCancel");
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
    HWND button = ButtonOrWarn(this, "SetPushed");
    if (!button) {
        return false;
    }
    ::SendMessageW(button, BM_SETSTATE, pushed ? TRUE : FALSE, 0);
    return true;
}

bool WCommandButton::SetAutoSize(bool autoSize)
{
    WWindowPrivate* d = ToolkitAccess::Private(this);
    d->autoSize = autoSize;
    HWND button = ButtonOrWarn(this, "SetAutoSize");
    if (!button) {
        return false;
    }
    if (autoSize) {
        FitToCaption(button);
    }
    return true;
}
