// Static text control.
#include "toolkit/widgets/wstatic.h"

#include "toolkit/core/toolkitwarning.h"
#include "toolkit/widgets/windowbackend_p.h"
#include "toolkit/widgets/windowstate_p.h"

WStatic::WStatic()
{
    WindowBackend::State(this)->acceptedKinds = 1u << static_cast<unsigned>(WControlKind::Label);
}

WStatic::~WStatic() = default;

bool WStatic::SetAutoSize(bool autoSize)
{
    WindowBackend::State(this)->autoSize = autoSize;
    if (!HasWindow()) {
        ToolkitWarning("WStatic::SetAutoSize", "the control has no window");
        return false;
    }
    if (autoSize) {
        WindowBackend::FitToCaption(this);
    }
    return true;
}
