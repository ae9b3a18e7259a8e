// Text as code page 932 (Shift-JIS) bytes, walked character by character so that no
// search, split or boundary ever falls inside a double-byte character.
#pragma once

#include "toolkit/text/cp932walk.h"

#include <cstdint>
#include <string>
#include <string_view>

class WString {
public:
    // A null string: no text at all.
    WString() = default;
    // Takes the bytes up to the NUL as they are; a null pointer gives a null string.
    WString(const char* text);
    // Takes UTF-8 (the program's own literals, written u8"…") and converts it to code page
    // 932. A character that code page 932 cannot hold is left out and reported on stderr:
    // literals are the program's own, so that is a programming error.
    WString(const char8_t* utf8);

    // Bytes as they are, up to the first NUL (if any); never null.
    static WString FromBytes(std::string_view bytes);

    WString& operator=(const char* text);

    // Never a null pointer: a null string gives an empty text.
    const char* GetText() const { return bytes_.c_str(); }
    // The bytes without the terminating NUL.
    std::string_view Bytes() const { return bytes_; }

    int GetLength() const;
    int GetByteLength() const { return static_cast<int>(bytes_.size()); }
    bool IsNull() const { return null_; }
    bool IsEmpty() const { return bytes_.empty(); }

    // A single-byte character is its byte; a double-byte one is lead * 256 + trail.
    // 0 at or beyond the end.
    std::uint16_t GetChar(int index) const;

    bool Append(const char* text);
    bool Append(const WString& other);
    // A value above 255 appends two bytes, high byte first; 0 appends nothing.
    bool AppendChar(std::uint16_t ch);

    WString Left(int n) const;
    WString Right(int n) const;
    WString Substring(int start, int count) const;

    // Index of the first match at or after start, or -1. A match starts only on a
    // character boundary.
    int Find(const char* pattern, int start = 0, bool ignoreCase = false) const;
    // a-z and full-width ａ-ｚ become upper case; no character changes its byte length.
    bool ToUpper();
    // n > 0 removes the first n characters, n < 0 the last -n.
    bool Chop(int n);
    // Negative, 0 or positive; n > 0 compares only the first n characters. Null and empty
    // texts are equal.
    int Compare(const WString& other, bool caseSensitive = true, int n = 0) const;
    bool EqualsIgnoreCase(const char* text) const;

    bool operator==(const WString& other) const { return Compare(other) == 0; }
    bool operator==(const char* text) const;

    friend WString operator+(const WString& a, const WString& b);
    friend WString operator+(const WString& a, const char* b);

    // Lead bytes of code page 932, fixed whatever the host's locale.
    static bool IsLeadByte(unsigned char byte) { return Cp932Walk::IsLeadByte(byte); }

private:
    // Byte offset of character index, walking from the start; the byte length when the
    // index is at or beyond the end.
    std::size_t OffsetOf(int index) const;
    // Width in bytes (1 or 2) of the character starting at byte offset.
    std::size_t WidthAt(std::size_t offset) const;

    std::string bytes_;
    bool null_ = true;
};
