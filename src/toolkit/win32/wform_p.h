// Inside the toolkit only: what a form keeps beside its dialog window.
#pragma once

#include "toolkit/widgets/formstate_p.h"
#include "toolkit/win32/wwindow_p.h"

#include <map>
#include <utility>
#include <vector>

class WControl;
struct WDialogTemplate;

struct FormPrivate : WWindowPrivate {
    FormState state;
    const WDialogTemplate* dialogTemplate = nullptr;
    std::vector<std::pair<const WDialogItemTemplate*, HWND>> items;
    std::map<HWND, WControl*> boundControls;
    // True while the modal run's loop runs.
    bool running = false;
};
