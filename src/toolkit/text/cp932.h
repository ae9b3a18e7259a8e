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
    // that have no better place to report it (the program's literals).
    static std::string FromUtf8LeavingOut(std::string_view utf8);
    // As FromUtf8, with replacement for each character code page 932 cannot hold; for
    // texts that must keep their length in characters (names in messages, '?' as the
    // platform writes it).
    static std::string FromUtf8Replacing(std::string_view utf8, std::string_view replacement);

    // The first character of utf8 that code page 932 holds but reads back as another one:
    // WAVE DASH 〜 (U+301C) is written as 0x81 0x60, which reads back as FULLWIDTH TILDE ～
    // (U+FF5E). False when every character comes back as itself.
    static bool FindReadBackOtherwise(std::string_view utf8, char32_t& character);

    // Converts code page 932 bytes to UTF-8; a byte sequence that is not code page 932
    // becomes U+FFFD.
    static std::string ToUtf8(std::string_view cp932);

    // Text for a widget, where every byte sequence must come back as it went in: a byte
    // that belongs to no character becomes a placeholder (U+F700 + the byte, a private-use
    // character shown as a box). Such bytes are 0x80-0xFF, but for the trail byte of a pair
    // without character, which may be ASCII and shows as itself. Writes at most cp932.size() UTF-16 units to out and
    // returns how many.
    static std::size_t ToDisplayText(std::string_view cp932, char16_t* out);
    // The bytes of a widget's text: placeholders (U+F780-U+F7FF) become their bytes again,
    // everything else as FromUtf8 does; U+F700-U+F77F and U+0000 have no bytes.
    static bool FromDisplayText(std::u16string_view text, std::string& out, UnmappableCharacter* bad = nullptr);
    // As FromDisplayText, leaving out the characters code page 932 cannot hold.
    static std::string FromDisplayTextLeavingOut(std::u16string_view text);
};
