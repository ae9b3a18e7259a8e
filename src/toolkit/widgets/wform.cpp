// Top-level windows: Enter and Escape routed through the form's buttons and events, and
// close requests; each backend delivers the keys and queues the requests.
#include "toolkit/widgets/wform.h"

#include "toolkit/core/weventgenerator_p.h"
#include "toolkit/widgets/formstate_p.h"
#include "toolkit/widgets/wcontrol.h"
#include "toolkit/widgets/windowbackend_p.h"

bool WForm::DefaultClose()
{
    return Destroy();
}

namespace FormCommands {

void HandleCloseRequest(WForm* form)
{
    WEventData data;
    if (!EventDispatch::Run(form, CloseEvent, form, &data)) {
        form->DefaultClose();
    }
}

namespace {

bool Press(WControl* control, EventDispatch::CallRecord* record)
{
    WEventData data;
    return control && control->IsEnabled() && EventDispatch::Run(control, ClickEvent, control, &data, record);
}

}  // namespace

bool PressFocused(WControl* button)
{
    EventDispatch::CallRecord record;
    return Press(button, &record);
}

bool Route(WForm* form, int command)
{
    const FormState* d = WindowBackend::Form(form);
    if (!d) {
        return false;
    }
    EventDispatch::CallRecord record;
    const auto press = [&](WControl* control) { return Press(control, &record); };
    const int first = command == kOk ? d->defaultButton : d->cancelButton;
    if (first && press(WindowBackend::BoundControl(form, first))) {
        return true;
    }
    if (command != first && press(WindowBackend::BoundControl(form, command))) {
        return true;
    }
    // The default processing after this step does nothing: it never closes the form.
    WEventData data;
    return EventDispatch::Run(form, command == kOk ? OKEvent : CancelEvent, form, &data, &record);
}

}  // namespace FormCommands
