// Code page 932 text to and from the wide window API, through the toolkit's display text.
#include "toolkit/win32/widgettext.h"

#include "toolkit/win32/win32api.h"

namespace {

// Reads the same UTF-16 units as char16_t without copying; on Windows wchar_t is 16 bits wide, so
// the sizes and counts match.
std::u16string_view View(std::wstring_view text)
{
    return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

}  // namespace

namespace WidgetText {

std::wstring ToWide(std::string_view cp932)
{
    // The buffer holds one unit per input byte. ToDisplayText writes into it and returns how many
    // units it wrote, and that count trims the zero fill.
    std::wstring result(cp932.size(), L'\0');
    const std::size_t length = Cp932::ToDisplayText(cp932, reinterpret_cast<char16_t*>(result.data()));
    result.resize(length);
    return result;
}

std::wstring ToWide(const char8_t* utf8)
{
    // A null pointer gives an empty string. Other text goes through WString and the code page 932
    // overload, so it shows as set text would.
    return utf8 ? ToWide(WString(utf8)) : std::wstring();
}

WString FromWide(std::wstring_view text)
{
    return WString::FromBytes(Cp932::FromDisplayTextLeavingOut(View(text)));
}

bool FindUnmappable(std::wstring_view text, UnmappableCharacter& bad)
{
    // The bytes are only a scratch target: the answer is whether FromDisplayText failed, and on
    // failure it fills bad.
    std::string bytes;
    return !Cp932::FromDisplayText(View(text), bytes, &bad);
}

std::wstring WindowText(HWND window)
{
    const int length = ::GetWindowTextLengthW(window);
    // One unit more for the terminating zero that GetWindowTextW writes. A zero or failed length
    // still leaves room for that zero.
    std::wstring text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
    const int got = ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    // Cut to the count actually copied, which may be less than the length asked for before.
    text.resize(static_cast<std::size_t>(got > 0 ? got : 0));
    return text;
}

}  // namespace WidgetText
