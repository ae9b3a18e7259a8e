// Inside the toolkit only: what every window keeps beside its window handle.
#pragma once

#include "toolkit/widgets/windowstate_p.h"

#include "toolkit/win32/win32api.h"

struct WWindowPrivate : WindowState {
    HWND hwnd = nullptr;
};
