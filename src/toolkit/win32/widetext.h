// Host texts between UTF-8, as the portable code holds them, and the UTF-16 of the wide
// Win32 API.
#pragma once

#include <string>
#include <string_view>

namespace WideText {

std::wstring FromUtf8(std::string_view utf8);
std::string ToUtf8(std::wstring_view wide);

}  // namespace WideText
