// Code page 932 on Windows: the wide-character API's converter, always asked for code page
// 932 itself, never the ANSI code page, so the program works on a Windows of any locale.
#include "toolkit/text/cp932platform.h"

#include "toolkit/text/cp932walk.h"

#include <windows.h>

namespace {

constexpr UINT kCodePage = 932;

}  // namespace

namespace Cp932Platform {

// One character at a time, with the converter told to refuse what code page 932 does not
// define: otherwise an undefined pair comes back as the code page's default character,
// which would pass for a real one.
std::u16string Decode(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t width = Cp932Walk::Width(bytes, i);
        wchar_t out[2];
        const int n = ::MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, bytes.data() + i,
                                            static_cast<int>(width), out, 2);
        if (n <= 0) {
            text += u'\uFFFD';
        } else {
            text.append(reinterpret_cast<const char16_t*>(out), static_cast<std::size_t>(n));
        }
        i += width;
    }
    return text;
}

// No best-fit mapping: a character without its own code page 932 form becomes '?', not a
// look-alike.
std::string Encode(std::u16string_view text)
{
    if (text.empty()) {
        return {};
    }
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    const int size = static_cast<int>(text.size());
    const int length = ::WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide, size, nullptr, 0,
                                             nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    ::WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide, size, bytes.data(), length, nullptr,
                          nullptr);
    return bytes;
}

}  // namespace Cp932Platform
