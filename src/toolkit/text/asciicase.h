// The one ASCII case fold: names of sections, keys, templates and fonts, and the sort of
// list texts. Only single-byte letters fold; the trail byte of a double-byte character
// (0x41-0x5A and 0x61-0x7A are trail bytes too) is compared as it is.
#pragma once

#include <string>
#include <string_view>

namespace AsciiCase {

constexpr unsigned char Lower(unsigned char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

// Negative, 0 or positive: code page 932 bytes in order, ASCII letters without regard to
// case; a text that is a prefix of the other comes first.
int Compare(std::string_view a, std::string_view b);

// Appends the text with its single-byte letters in lower case: plain byte order of these
// keys is the order of Compare, for sorting many texts without walking each pair again.
void AppendSortKey(std::string_view text, std::string& keys);

inline bool Equal(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && Compare(a, b) == 0;
}

}  // namespace AsciiCase
