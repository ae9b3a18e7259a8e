// Code page 932 on Windows: the wide-character API's converter, always asked for code page
// 932 itself, never the ANSI code page, so the program works on a Windows of any locale.
#include "toolkit/text/cp932platform.h"

#include "toolkit/text/cp932walk.h"

#include <windows.h>

#include <vector>

namespace {

constexpr UINT kCodePage = 932;

// The converter is told to refuse what code page 932 does not define: otherwise an undefined
// pair comes back as the code page's default character, which would pass for a real one. A
// refused run is split at a character boundary and each half asked again, down to the one
// character that becomes U+FFFD: a few calls for a long run of defined characters instead of
// one per character.
void DecodeRun(std::string_view bytes, const std::vector<std::size_t>& starts, std::size_t first, std::size_t last,
               std::u16string& text)
{
    const std::size_t begin = starts[first];
    const int size = static_cast<int>(starts[last] - begin);
    const int n = ::MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, bytes.data() + begin, size, nullptr, 0);
    if (n > 0) {
        const std::size_t at = text.size();
        text.resize(at + static_cast<std::size_t>(n));
        ::MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, bytes.data() + begin, size,
                              reinterpret_cast<wchar_t*>(text.data() + at), n);
    } else if (last - first == 1) {
        text += u'\uFFFD';
    } else {
        const std::size_t middle = first + (last - first) / 2;
        DecodeRun(bytes, starts, first, middle, text);
        DecodeRun(bytes, starts, middle, last, text);
    }
}

}  // namespace

namespace Cp932Platform {

std::u16string Decode(std::string_view bytes)
{
    std::u16string text;
    if (bytes.empty()) {
        return text;
    }
    text.reserve(bytes.size());
    std::vector<std::size_t> starts;  // of each character, and the end
    for (std::size_t i = 0; i < bytes.size(); i += Cp932Walk::Width(bytes, i)) {
        starts.push_back(i);
    }
    starts.push_back(bytes.size());
    DecodeRun(bytes, starts, 0, starts.size() - 1, text);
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
