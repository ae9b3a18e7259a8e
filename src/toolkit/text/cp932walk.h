// The one rule by which code page 932 bytes are walked: a lead byte takes the byte after
// it along, whatever that byte is, so no search or cut ever lands inside a character.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Cp932Walk {

// Lead bytes of code page 932, fixed whatever the host's locale.
constexpr bool IsLeadByte(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Width in bytes (1 or 2) of the character at offset; a lead byte that ends the text
// stands alone.
constexpr std::size_t Width(std::string_view bytes, std::size_t offset)
{
    return IsLeadByte(static_cast<unsigned char>(bytes[offset])) && offset + 1 < bytes.size() ? 2 : 1;
}

// The character at offset: a single byte is its byte, a double-byte one lead * 256 + trail.
constexpr std::uint16_t CharAt(std::string_view bytes, std::size_t offset)
{
    const auto lead = static_cast<unsigned char>(bytes[offset]);
    return Width(bytes, offset) == 1 ? lead
                                     : static_cast<std::uint16_t>(lead << 8 | static_cast<unsigned char>(bytes[offset + 1]));
}

// True when the byte at offset is a lead byte with nothing after it.
constexpr bool IsLoneLeadByte(std::string_view bytes, std::size_t offset)
{
    return offset + 1 == bytes.size() && IsLeadByte(static_cast<unsigned char>(bytes[offset]));
}

}  // namespace Cp932Walk
