// Static text control.
#include "toolkit/widgets/wstatic.h"

#include "toolkit/widgets/windowbackend_p.h"
#include "toolkit/widgets/windowstate_p.h"

WStatic::WStatic()
{
    // This replaces the default of every kind, so only Label template items can load into a static
    // control.
    WindowBackend::State(this)->acceptedKinds = 1u << static_cast<unsigned>(WControlKind::Label);
}

WStatic::~WStatic() = default;

bool WStatic::SetAutoSize(bool autoSize)
{
    // The shared helper warns under this method's name.
    return SetAutoSizeOf(this, autoSize, "WStatic::SetAutoSize");
}
