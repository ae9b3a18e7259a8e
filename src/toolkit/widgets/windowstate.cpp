// What every window keeps whatever backs it.
#include "toolkit/widgets/windowstate_p.h"

#include "toolkit/text/cp932.h"

std::u16string DisplayText(std::string_view bytes)
{
    std::u16string text(bytes.size(), u'\0');
    text.resize(Cp932::ToDisplayText(bytes, text.data()));
    return text;
}

void RememberedText::Remember(const WString& bytes)
{
    bytes_ = bytes;
    shown_ = DisplayText(bytes.Bytes());
}

WString RememberedText::Read(std::u16string_view shown) const
{
    if (Holds(shown)) {
        return bytes_;
    }
    return WString::FromBytes(Cp932::FromDisplayTextLeavingOut(shown));
}
