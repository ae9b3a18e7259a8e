// Inside the toolkit only: code page 932 text to and from the UTF-16 of the wide Win32
// window API. Every byte survives the way there and back: a byte that is no character
// shows as a placeholder (U+F700 + the byte) that FromWide turns into that byte again.
#pragma once

#include "toolkit/text/cp932.h"
#include "toolkit/text/wstring.h"

#include "toolkit/win32/win32api.h"

#include <string>
#include <string_view>

namespace WidgetText {

std::wstring ToWide(std::string_view cp932);
inline std::wstring ToWide(const WString& text)
{
    return ToWide(text.Bytes());
}
// The program's UTF-8 literals take the way through code page 932, so that they show what
// the same text set later would show.
std::wstring ToWide(const char8_t* utf8);
// A character that code page 932 cannot hold is left out, never replaced by other bytes.
WString FromWide(std::wstring_view text);
// True, with the first character code page 932 cannot hold, when text holds one.
bool FindUnmappable(std::wstring_view text, UnmappableCharacter& bad);
// The text of a window.
std::wstring WindowText(HWND window);

}  // namespace WidgetText
