// Inside the toolkit only: what the Win32 modal runner remembers and gives back.
#pragma once

#include "toolkit/widgets/modalrunner_p.h"
#include "toolkit/win32/win32api.h"

#include <vector>

struct ModalRunner::Saved {
    // The owner's top-level window, or null: a hidden or disabled window owns nothing.
    HWND owner = nullptr;
    HWND active = nullptr;
    HWND foreground = nullptr;
    HWND focus = nullptr;
    // The windows DisableOthers disabled, until EnableOthers.
    std::vector<HWND> disabled;
};
