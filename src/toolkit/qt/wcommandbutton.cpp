// Push button: the default look and the pushed look.
#include "toolkit/widgets/wcommandbutton.h"

#include "toolkit/core/toolkitwarning.h"
#include "toolkit/qt/toolkitaccess_p.h"
#include "toolkit/qt/wform_p.h"
#include "toolkit/widgets/windowbackend_p.h"
#include "toolkit/widgets/wform.h"

#include <QPushButton>

// Looks up the widget bound to the control id in the form. A form without private data, or an id
// whose widget is gone or is not a push button, is left alone.
void WindowBackend::ShowAsDefault(WForm* form, int id, bool isDefault)
{
    const FormPrivate* d = ToolkitAccess::Form(form);
    // Qt's flag only draws the default look.
    if (auto* button = d ? qobject_cast<QPushButton*>(d->controls.WindowOf(id).data()) : nullptr) {
        button->setDefault(isDefault);
    }
}

// setDown only draws the button sunken or raised; it emits no clicked signal, so no ClickEvent
// follows.
bool WCommandButton::SetPushed(bool pushed)
{
    auto* button = qobject_cast<QPushButton*>(ToolkitAccess::Widget(this));
    if (!button) {
        ToolkitWarning("WCommandButton::SetPushed", "the button has no window");
        return false;
    }
    button->setDown(pushed);
    return true;
}
