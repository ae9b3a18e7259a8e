// Push button: default and cancel button of its form, pushed look, fitting its caption.
#include "toolkit/widgets/wcommandbutton.h"

#include "toolkit/core/toolkitwarning.h"
#include "toolkit/win32/controlsizing.h"
#include "toolkit/win32/toolkitaccess_p.h"
#include "toolkit/win32/wform_p.h"
#include "toolkit/widgets/windowbackend_p.h"
#include "toolkit/widgets/wform.h"


namespace {

HWND ButtonOrWarn(const WCommandButton* button, const char* method)
{
    HWND window = ToolkitAccess::Handle(button);
    if (!window) {
        ToolkitWarning(method, "the button has no window");
    }
    return window;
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
    for (const auto& [item, window] : d->items) {
        if (item->id == id) {
            ::SendMessageW(window, BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
        }
    }
}

bool WCommandButton::SetPushed(bool pushed)
{
    HWND button = ButtonOrWarn(this, "WCommandButton::SetPushed");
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
    HWND button = ButtonOrWarn(this, "WCommandButton::SetAutoSize");
    if (!button) {
        return false;
    }
    if (autoSize) {
        FitToCaption(button);
    }
    return true;
}
