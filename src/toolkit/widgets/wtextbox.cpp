// Single-line edit field: what code page 932 cannot hold, whatever backs the field.
#include "toolkit/widgets/wtextbox.h"

#include "toolkit/widgets/windowbackend_p.h"
#include "toolkit/widgets/windowstate_p.h"

#include <string>

bool WTextBox::FindUnmappable(UnmappableCharacter& bad) const
{
    if (!WindowBackend::HasWindow(this)) {
        return false;
    }
    const std::u16string shown = WindowBackend::ShownText(this);
    // Bytes the program set are bytes, whatever they show as.
    if (WindowBackend::State(this)->text.Holds(shown)) {
        return false;
    }
    std::string bytes;
    return !Cp932::FromDisplayText(shown, bytes, &bad);
}
