// Static text control.
#include "toolkit/widgets/wstatic.h"
#include "toolkit/core/toolkitwarning.h"

#include "toolkit/win32/controlsizing.h"
#include "toolkit/win32/toolkitaccess_p.h"

#include <cstdio>

WStatic::WStatic()
{
    ToolkitAccess::Private(this)->acceptedKinds = 1u << static_cast<unsigned>(WControlKind::Label);
}

WStatic::~WStatic() = default;

bool WStatic::SetAutoSize(bool autoSize)
{
    WWindowPrivate* d = ToolkitAccess::Private(this);
    // The flag is kept even when there is no window to apply it to yet.
    d->autoSize = autoSize;
    if (!d->hwnd) {
        ToolkitWarning("WStatic::SetAutoSize", "the control has no window");
        return false;
    }
    // With a window, true fits the control to its caption now; false leaves the present size as it
    // is.
    if (autoSize) {
        FitToCaption(d->hwnd);
    }
    return true;
}
