// Inside the toolkit only: what a form keeps beside its dialog window.
#pragma once

#include "toolkit/widgets/formcontrols_p.h"
#include "toolkit/widgets/formstate_p.h"
#include "toolkit/win32/wwindow_p.h"

struct FormPrivate : WWindowPrivate {
    FormState state;
    FormControls<HWND> controls;
    // The template the window was made from, once it is made.
    const WDialogTemplate* dialogTemplate = nullptr;
};
