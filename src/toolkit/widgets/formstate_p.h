// Inside the toolkit only: what a form keeps whatever backs it.
#pragma once

class ModalRunner;
class WControl;
class WForm;
struct WDialogTemplate;

struct FormState {
    // The template the window was made from; null without a window, and while it goes.
    const WDialogTemplate* dialogTemplate = nullptr;

    // Template ids of the default and cancel buttons (SetDefault, SetCancel or the
    // template's styles); 0 for none.
    int defaultButton = 0;
    int cancelButton = 0;

    // Modal run.
    bool ended = false;
    int result = 0;
    // The run of a modal form, while it runs.
    ModalRunner* modal = nullptr;
};

namespace FormCommands {

constexpr int kOk = 1;
constexpr int kCancel = 2;

// Enter (command kOk) or Escape (kCancel) in a form: the default or cancel button, the
// control with the command's id, then OKEvent or CancelEvent, each only while no handler
// reported it handled.
bool Route(WForm* form, int command);
// Enter on a focused push button presses that button only; false for none (null) or a
// disabled one.
bool PressFocused(WControl* button);
// A queued close request has come: CloseEvent, else the default close.
void HandleCloseRequest(WForm* form);

}  // namespace FormCommands
