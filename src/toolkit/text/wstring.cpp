// Code page 932 text, walked character by character.
#include "toolkit/text/wstring.h"

#include "toolkit/core/toolkitwarning.h"
#include "toolkit/text/asciicase.h"
#include "toolkit/text/cp932.h"
#include "toolkit/text/cp932walk.h"

namespace {

bool IsAsciiLower(std::uint16_t ch) { return ch >= 'a' && ch <= 'z'; }
// Double-byte values are lead * 256 + trail; both ranges share lead 0x82, and each lower-case
// letter lies 0x21 above its capital.
bool IsWideLower(std::uint16_t ch) { return ch >= 0x8281 && ch <= 0x829A; }  // ａ–ｚ
bool IsWideUpper(std::uint16_t ch) { return ch >= 0x8260 && ch <= 0x8279; }  // Ａ–Ｚ

std::uint16_t FoldCase(std::uint16_t ch)
{
    if (ch < 0x80) {
        return AsciiCase::Lower(static_cast<unsigned char>(ch));
    }
    if (IsWideUpper(ch)) {
        // Folds to lower case: Ａ 0x8260 becomes ａ 0x8281.
        return ch + 0x21;
    }
    return ch;
}

std::uint16_t UpperCase(std::uint16_t ch)
{
    if (IsAsciiLower(ch)) {
        return ch - ('a' - 'A');
    }
    if (IsWideLower(ch)) {
        return ch - 0x21;
    }
    return ch;
}

// The bytes of a NUL-terminated text, or nothing for a null pointer.
std::string_view TextView(const char* text)
{
    return text ? std::string_view(text) : std::string_view();
}

}  // namespace

WString::WString(const char* text)
{
    *this = text;
}

WString::WString(const char8_t* utf8)
{
    if (!utf8) {
        return;
    }
    const std::string_view source(reinterpret_cast<const char*>(utf8));
    UnmappableCharacter bad;
    // A non-null pointer always gives a non-null string, even when every character is left out.
    null_ = false;
    if (!Cp932::FromUtf8(source, bytes_, &bad)) {
        ToolkitWarning("WString", "U+%04X at %d has no code page 932 form and was left out",
                       static_cast<unsigned>(bad.codePoint), bad.index);
        // FromUtf8 left bytes_ empty on failure, so the whole text is converted again, this time
        // without the characters it cannot hold.
        bytes_ = Cp932::FromUtf8LeavingOut(source);
    }
}

WString WString::FromBytes(std::string_view bytes)
{
    WString result("");
    result.bytes_.assign(bytes.substr(0, bytes.find('\0')));
    return result;
}

WString& WString::operator=(const char* text)
{
    // A null pointer gives a null string; TextView turns it into an empty view, so bytes_ is
    // cleared.
    null_ = (text == nullptr);
    bytes_.assign(TextView(text));
    return *this;
}

std::size_t WString::WidthAt(std::size_t offset) const
{
    return Cp932Walk::Width(bytes_, offset);
}

std::size_t WString::OffsetOf(int index) const
{
    std::size_t offset = 0;
    for (int i = 0; i < index && offset < bytes_.size(); ++i) {
        offset += WidthAt(offset);
    }
    return offset < bytes_.size() ? offset : bytes_.size();
}

int WString::GetLength() const
{
    // Bytes 0x41 0x82 give 1, since 0x82 is a lead byte with nothing after it.
    int length = 0;
    for (std::size_t offset = 0; offset < bytes_.size(); offset += WidthAt(offset)) {
        // A lead byte with nothing after it is no character.
        if (Cp932Walk::IsLoneLeadByte(bytes_, offset)) {
            break;
        }
        ++length;
    }
    return length;
}

std::uint16_t WString::GetChar(int index) const
{
    if (index < 0) {
        return 0;
    }
    // One walk up to the index, not a second one over the whole text for its length.
    const std::size_t offset = OffsetOf(index);
    if (offset == bytes_.size()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(bytes_[offset]);
    if (WidthAt(offset) == 1) {
        // A lead byte that ends the text is no character.
        return IsLeadByte(lead) ? 0 : lead;
    }
    return static_cast<std::uint16_t>(lead << 8 | static_cast<unsigned char>(bytes_[offset + 1]));
}

bool WString::Append(const char* text)
{
    if (text == nullptr) {
        return true;
    }
    null_ = false;
    // The bytes go on as they are; a lone lead byte already at the end takes the first appended
    // byte as its trail.
    bytes_.append(text);
    return true;
}

bool WString::Append(const WString& other)
{
    if (other.IsNull()) {
        return true;
    }
    null_ = false;
    bytes_.append(other.bytes_);
    return true;
}

bool WString::AppendChar(std::uint16_t ch)
{
    if (ch == 0) {
        return true;
    }
    null_ = false;
    if (ch > 0xFF) {
        bytes_.push_back(static_cast<char>(ch >> 8));
        // A trail byte of 0 would end the text early; such a value is no character.
        if ((ch & 0xFF) != 0) {
            bytes_.push_back(static_cast<char>(ch & 0xFF));
        }
    } else {
        bytes_.push_back(static_cast<char>(ch));
    }
    return true;
}

WString WString::Left(int n) const
{
    // As in Right: no characters asked for is nothing, even beside a lone lead byte.
    if (n < 0 || (n >= GetLength() && (n > 0 || bytes_.empty()))) {
        return *this;
    }
    return FromBytes(std::string_view(bytes_).substr(0, OffsetOf(n)));
}

WString WString::Right(int n) const
{
    const int length = GetLength();
    // No characters asked for is nothing, even from a text that is a lone lead byte.
    if (n >= length && (n > 0 || bytes_.empty())) {
        return *this;
    }
    if (n <= 0) {
        return FromBytes({});
    }
    // For "aあb" (3 characters, 4 bytes), Right(2) cuts at OffsetOf(1) = 1 and keeps "あb".
    return FromBytes(std::string_view(bytes_).substr(OffsetOf(length - n)));
}

WString WString::Substring(int start, int count) const
{
    const int length = GetLength();
    if (start < 0 || start >= length) {
        // An out-of-range start gives a null text, whereas Left and Right give an empty non-null
        // one when nothing is taken.
        return WString();
    }
    if (count < 0 || count > length - start) {
        count = length - start;
    }
    const std::size_t begin = OffsetOf(start);
    // Taking up to the end uses the byte length, so a lone lead byte at the end comes along;
    // OffsetOf(length) would stop before it.
    const std::size_t end = (start + count == length) ? bytes_.size() : OffsetOf(start + count);
    return FromBytes(std::string_view(bytes_).substr(begin, end - begin));
}

int WString::Find(const char* pattern, int start, bool ignoreCase) const
{
    if (pattern == nullptr || IsNull() || start < 0 || start >= GetLength()) {
        return -1;
    }
    const std::string_view needle(pattern);
    const WString needleText = FromBytes(needle);
    std::size_t offset = OffsetOf(start);
    // The offset advances by whole characters, so in bytes 0x95 0x5C 0x5C a backslash pattern is
    // found at index 1, never at byte 1, which is the first character's trail.
    for (int index = start; bytes_.size() - offset >= needle.size(); ++index) {
        const std::string_view here = std::string_view(bytes_).substr(offset, needle.size());
        // With ignoreCase, the window of needle.size() bytes is compared character by character
        // through FoldCase, so only ASCII and full-width Latin letters match across case.
        if (ignoreCase ? FromBytes(here).Compare(needleText, false) == 0 : here == needle) {
            return index;
        }
        if (offset == bytes_.size()) {
            break;
        }
        offset += WidthAt(offset);
    }
    return -1;
}

bool WString::ToUpper()
{
    for (std::size_t offset = 0; offset < bytes_.size(); offset += WidthAt(offset)) {
        if (WidthAt(offset) == 1) {
            bytes_[offset] = static_cast<char>(UpperCase(static_cast<unsigned char>(bytes_[offset])));
            continue;
        }
        const auto ch = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes_[offset]) << 8 |
                                                   static_cast<unsigned char>(bytes_[offset + 1]));
        // Only the trail byte changes: ａ 0x8281 becomes Ａ 0x8260 and the lead 0x82 stays;
        // UpperCase leaves every other double-byte value as it is.
        bytes_[offset + 1] = static_cast<char>(UpperCase(ch) & 0xFF);
    }
    return true;
}

bool WString::Chop(int n)
{
    if (n == 0) {
        return true;
    }
    const int length = GetLength();
    if (n > 0) {
        // Removing n or more characters clears every byte, a lone lead byte at the end included.
        bytes_.erase(0, n >= length ? bytes_.size() : OffsetOf(n));
        return true;
    }
    // Asking to remove more characters than there are leaves the text unchanged.
    if (-n > length) {
        return false;
    }
    // Keeps the first length + n characters: "abc" with n = -1 keeps OffsetOf(2) = 2 bytes, "ab";
    // a lone lead byte at the end goes too.
    bytes_.resize(OffsetOf(length + n));
    return true;
}

int WString::Compare(const WString& other, bool caseSensitive, int n) const
{
    if (this == &other) {
        return 0;
    }
    if (IsEmpty() || other.IsEmpty()) {
        // Null counts as empty; an empty text is less than any non-empty one, and two empty ones
        // are equal.
        return (IsEmpty() ? 0 : 1) - (other.IsEmpty() ? 0 : 1);
    }
    std::size_t a = 0;
    std::size_t b = 0;
    for (int i = 0; n <= 0 || i < n; ++i) {
        const bool aEnd = a >= bytes_.size();
        const bool bEnd = b >= other.bytes_.size();
        if (aEnd || bEnd) {
            return (aEnd ? 0 : 1) - (bEnd ? 0 : 1);
        }
        const std::size_t aw = WidthAt(a);
        const std::size_t bw = other.WidthAt(b);
        auto value = [](const std::string& s, std::size_t at, std::size_t width) {
            const auto lead = static_cast<unsigned char>(s[at]);
            return width == 1 ? std::uint16_t{lead}
                              : static_cast<std::uint16_t>(lead << 8 | static_cast<unsigned char>(s[at + 1]));
        };
        std::uint16_t ca = value(bytes_, a, aw);
        std::uint16_t cb = value(other.bytes_, b, bw);
        if (!caseSensitive) {
            ca = FoldCase(ca);
            cb = FoldCase(cb);
        }
        if (ca != cb) {
            // Characters order by their code value, so ASCII 'z' (0x7A) is less than any
            // double-byte character.
            return ca < cb ? -1 : 1;
        }
        a += aw;
        b += bw;
    }
    return 0;
}

bool WString::EqualsIgnoreCase(const char* text) const
{
    // A null pointer makes a null string, which Compare treats as equal to an empty text.
    return Compare(WString(text), false) == 0;
}

bool WString::operator==(const char* text) const
{
    return Compare(WString(text)) == 0;
}

WString operator+(const WString& a, const WString& b)
{
    WString result = a;
    result.Append(b);
    return result;
}

WString operator+(const WString& a, const char* b)
{
    WString result = a;
    result.Append(b);
    return result;
}
