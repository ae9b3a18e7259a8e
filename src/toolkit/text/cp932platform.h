// The platform's own code page 932 converter, asked once to fill the program's tables.
#pragma once

#include <string>
#include <string_view>

namespace Cp932Platform {

// Decodes code page 932 bytes; what the platform cannot decode comes back as U+FFFD or a
// substitute character, never as nothing.
std::u16string Decode(std::string_view bytes);
// Encodes UTF-16 text; a character without code page 932 form gives some substitute bytes.
std::string Encode(std::u16string_view text);

}  // namespace Cp932Platform
