// Static text control.
#include "toolkit/widgets/wstatic.h"
#include "toolkit/core/toolkitwarning.h"

#include "toolkit/qt/toolkitaccess_p.h"
#include "toolkit/qt/widgetsizing.h"

WStatic::WStatic()
{
    // acceptedKinds holds one bit per WControlKind, and a static accepts only the Label kind.
    ToolkitAccess::Private(this)->acceptedKinds = 1u << static_cast<unsigned>(WControlKind::Label);
}

WStatic::~WStatic() = default;

bool WStatic::SetAutoSize(bool autoSize)
{
    WWindowPrivate* d = ToolkitAccess::Private(this);
    d->autoSize = autoSize;
    // The flag is kept even without a widget. SetFont reads it later to decide whether to refit
    // the caption.
    if (!d->widget) {
        ToolkitWarning("WStatic::SetAutoSize", "the control has no window");
        return false;
    }
    if (autoSize) {
        FitToCaption(d->widget);
    }
    return true;
}
