// Inside the toolkit only: what every window keeps beside its window handle.
#pragma once

#include "toolkit/core/wdialogtemplate.h"
#include "toolkit/text/wstring.h"

#include "toolkit/win32/win32api.h"

#include <string>

class WForm;

struct WWindowPrivate {
    virtual ~WWindowPrivate() = default;

    HWND hwnd = nullptr;
    WString name;
    WString accessibleName;
    bool autoSize = false;
    // The bytes the program last set as the window's text, and the text the window then
    // showed: while it still shows that text, GetText gives those bytes back.
    WString setBytes;
    std::wstring setText;

    // Controls: the form they are bound to and their template entry.
    WForm* form = nullptr;
    const WDialogItemTemplate* item = nullptr;
    // Bit (1 << WControlKind) for each template kind the class can stand for.
    unsigned acceptedKinds = ~0u;
};
