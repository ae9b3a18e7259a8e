// What every window keeps whatever backs it.
#include "toolkit/widgets/windowstate_p.h"

#include "toolkit/core/toolkitwarning.h"
#include "toolkit/text/cp932.h"
#include "toolkit/widgets/windowbackend_p.h"
#include "toolkit/widgets/wwindow.h"

// Sized at one UTF-16 unit per input byte; resize then keeps only the units ToDisplayText reports
// writing.
std::u16string DisplayText(std::string_view bytes)
{
    std::u16string text(bytes.size(), u'\0');
    text.resize(Cp932::ToDisplayText(bytes, text.data()));
    return text;
}

void RememberedText::Remember(const WString& bytes)
{
    bytes_ = bytes;
    // The shown text is worked out from the bytes here, so Holds has something to compare against
    // before the window reports its own copy through SetShown.
    shown_ = DisplayText(bytes.Bytes());
}

WString RememberedText::Read(std::u16string_view shown) const
{
    if (Holds(shown)) {
        return bytes_;
    }
    // Once the window shows something else, the remembered bytes no longer apply, so the shown
    // text is converted back, dropping what code page 932 cannot hold.
    return WString::FromBytes(Cp932::FromDisplayTextLeavingOut(shown));
}

bool SetAutoSizeOf(WWindow* window, bool autoSize, const char* method)
{
    // The flag is stored even without a window, so the setting is kept although false is returned.
    WindowBackend::State(window)->autoSize = autoSize;
    if (!window->HasWindow()) {
        ToolkitWarning(method, "the control has no window");
        return false;
    }
    if (autoSize) {
        WindowBackend::FitToCaption(window);
    }
    return true;
}
