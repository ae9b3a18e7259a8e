// Conversion between Unicode and code page 932 at the edges of the program: widget texts,
// file names on the host, and the program's own UTF-8 literals.
#pragma once

#include <string>
#include <string_view>

// A character that code page 932 cannot hold, and where it stood.
struct UnmappableCharacter {
    char32_t codePoint = 0;
    int index = -1;  // counted in Unicode characters of the input
};

class Cp932 {
public:
    // Converts UTF-8 to code page 932. Variants that Japanese systems treat as the same
    // character (WAVE DASH for 〜, MINUS SIGN for －, …) become their code page 932 bytes.
    // Returns false, with out unchanged and the first offending character in bad, when
    // the text holds a character code page 932 cannot hold: no byte is ever invented.
    static bool FromUtf8(std::string_view utf8, std::string& out, UnmappableCharacter* bad = nullptr);

    // As FromUtf8, but leaves out every character code page 932 cannot hold; for texts
    // that have no better place to report it (the program's literals, host file names).
    static std::string FromUtf8LeavingOut(std::string_view utf8);

    // Converts code page 932 bytes to UTF-8; a byte sequence that is not code page 932
    // becomes a replacement character (U+FFFD or U+001A).
    static std::string ToUtf8(std::string_view cp932);
};
