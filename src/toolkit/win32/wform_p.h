// Inside the toolkit only: what a form keeps beside its dialog window.
#pragma once

#include "toolkit/win32/wwindow_p.h"

#include <map>
#include <utility>
#include <vector>

class WControl;
struct WDialogTemplate;

struct FormPrivate : WWindowPrivate {
    const WDialogTemplate* dialogTemplate = nullptr;
    std::vector<std::pair<const WDialogItemTemplate*, HWND>> items;
    std::map<HWND, WControl*> boundControls;
    HWND defaultButton = nullptr;
    HWND cancelButton = nullptr;

    // Modal run.
    bool running = false;
    bool ended = false;
    int result = 0;
};
