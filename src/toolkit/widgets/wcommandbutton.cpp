// Push buttons: the form's default and cancel button, fitting the caption; each backend
// draws the default and pushed looks.
#include "toolkit/widgets/wcommandbutton.h"

#include "toolkit/core/toolkitwarning.h"
#include "toolkit/widgets/formstate_p.h"
#include "toolkit/widgets/windowbackend_p.h"
#include "toolkit/widgets/windowstate_p.h"
#include "toolkit/widgets/wform.h"

namespace {

// The button's form, or null; warns when the button has no window.
FormState* FormOrWarn(const WCommandButton* button, const char* method)
{
    if (!WindowBackend::HasWindow(button)) {
        ToolkitWarning(method, "the button has no window");
        return nullptr;
    }
    return WindowBackend::Form(WindowBackend::State(button)->form);
}

}  // namespace

WCommandButton::WCommandButton()
{
    WindowBackend::State(this)->acceptedKinds = 1u << static_cast<unsigned>(WControlKind::PushButton);
}

WCommandButton::~WCommandButton() = default;

bool WCommandButton::SetAutoSize(bool autoSize)
{
    return SetAutoSizeOf(this, autoSize, "WCommandButton::SetAutoSize");
}

bool WCommandButton::SetDefault(bool isDefault)
{
    if (!WindowBackend::HasWindow(this)) {
        ToolkitWarning("WCommandButton::SetDefault", "the button has no window");
        return false;
    }
    WForm* form = WindowBackend::State(this)->form;
    FormState* d = WindowBackend::Form(form);
    const int id = GetId();
    if (isDefault) {
        if (d && d->defaultButton && d->defaultButton != id) {
            WindowBackend::ShowAsDefault(form, d->defaultButton, false);
        }
        if (d) {
            d->defaultButton = id;
        }
    } else if (d && d->defaultButton == id) {
        d->defaultButton = 0;
    }
    // The look only: the form routes Enter itself.
    WindowBackend::ShowAsDefault(form, id, isDefault);
    return true;
}

bool WCommandButton::SetCancel(bool isCancel)
{
    FormState* d = FormOrWarn(this, "WCommandButton::SetCancel");
    if (!d) {
        return false;
    }
    const int id = GetId();
    if (isCancel) {
        d->cancelButton = id;
    } else if (d->cancelButton == id) {
        d->cancelButton = 0;
    }
    return true;
}
