// ASCII case fold over code page 932 text.
#include "toolkit/text/asciicase.h"

#include "toolkit/text/cp932walk.h"

#include <algorithm>

int AsciiCase::Compare(std::string_view a, std::string_view b)
{
    // One walk serves both texts: until they differ, a lead byte in one is the same lead
    // byte in the other.
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common;) {
        const std::size_t width = Cp932Walk::Width(a, i);
        for (std::size_t k = i; k < i + width && k < common; ++k) {
            auto ca = static_cast<unsigned char>(a[k]);
            auto cb = static_cast<unsigned char>(b[k]);
            if (width == 1) {
                ca = Lower(ca);
                cb = Lower(cb);
            }
            if (ca != cb) {
                return ca < cb ? -1 : 1;
            }
        }
        i += width;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

void AsciiCase::AppendSortKey(std::string_view text, std::string& keys)
{
    const std::size_t base = keys.size();
    keys.append(text);
    for (std::size_t i = 0; i < text.size(); i += Cp932Walk::Width(text, i)) {
        keys[base + i] = static_cast<char>(Lower(static_cast<unsigned char>(text[i])));
    }
}
