// Code page 932 conversion through two tables that the platform's codec fills once: every
// character is a look-up, and what the tables say is the same on every call.
#include "toolkit/text/cp932.h"

#include "toolkit/text/cp932platform.h"
#include "toolkit/text/cp932walk.h"

#include <array>
#include <memory>
#include <vector>

namespace {

constexpr char16_t kNoCharacter = 0xFFFF;  // a noncharacter: no decoder ever gives it
constexpr char16_t kPlaceholderBase = 0xF700;
constexpr std::uint16_t kNoBytes = 0xFFFF;  // lead byte 0xFF does not exist

// Unicode characters that Japanese systems treat as the code page 932 character the codec
// knows under another code point; without this an input method's 〜 (WAVE DASH) could not
// be saved.
constexpr struct {
    char16_t variant;
    char16_t known;
} kVariants[] = {
    {u'\u301C', u'\uFF5E'},  // WAVE DASH → FULLWIDTH TILDE (0x8160)
    {u'\u2212', u'\uFF0D'},  // MINUS SIGN → FULLWIDTH HYPHEN-MINUS (0x817C)
    {u'\u2016', u'\u2225'},  // DOUBLE VERTICAL LINE → PARALLEL TO (0x8161)
    {u'\u00A2', u'\uFFE0'},  // CENT SIGN → FULLWIDTH CENT SIGN (0x8191)
    {u'\u00A3', u'\uFFE1'},  // POUND SIGN → FULLWIDTH POUND SIGN (0x8192)
    {u'\u00AC', u'\uFFE2'},  // NOT SIGN → FULLWIDTH NOT SIGN (0x81CA)
    {u'\u2014', u'\u2015'},  // EM DASH → HORIZONTAL BAR (0x815C)
};

// toUnicode: each code (a single byte, or lead * 256 + trail) to its character, or
// kNoCharacter. A duplicate of the NEC and IBM extension rows decodes to the character of
// its twin. fromUnicode: each character to the one code the platform writes for it.
struct Tables {
    std::array<char16_t, 0x10000> toUnicode;
    std::array<std::uint16_t, 0x10000> fromUnicode;

    Tables();
};

Tables::Tables()
{
    toUnicode.fill(kNoCharacter);
    fromUnicode.fill(kNoBytes);

    // Every single byte and every pair, one per line, decoded in one call; a code that
    // decodes to anything but one character is no character.
    std::vector<std::uint16_t> codes;
    std::string all;
    for (unsigned b = 0; b < 0x100; ++b) {
        if (!Cp932Walk::IsLeadByte(static_cast<unsigned char>(b)) && b != '\n') {
            codes.push_back(static_cast<std::uint16_t>(b));
            all += static_cast<char>(b);
            all += '\n';
        }
    }
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        if (!Cp932Walk::IsLeadByte(static_cast<unsigned char>(lead))) {
            continue;
        }
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail != 0x7F) {
                codes.push_back(static_cast<std::uint16_t>(lead << 8 | trail));
                all += static_cast<char>(lead);
                all += static_cast<char>(trail);
                all += '\n';
            }
        }
    }
    const std::u16string decoded = Cp932Platform::Decode(all);
    std::vector<char16_t> candidate(codes.size(), kNoCharacter);
    std::size_t start = 0;
    for (std::size_t i = 0; i < codes.size() && start <= decoded.size(); ++i) {
        std::size_t end = decoded.find(u'\n', start);
        if (end == std::u16string::npos) {
            end = decoded.size();
        }
        if (end - start == 1 && decoded[start] != u'\uFFFD') {
            candidate[i] = decoded[start];
        }
        start = end + 1;
    }
    // ASCII is itself on every platform; some codecs swap a few control characters.
    for (std::size_t i = 0; i < codes.size() && codes[i] < 0x80; ++i) {
        candidate[i] = static_cast<char16_t>(codes[i]);
    }

    // What the platform writes for each of those characters, again in one call.
    std::u16string characters;
    for (char16_t ch : candidate) {
        if (ch != kNoCharacter && ch >= 0x80) {
            characters += ch;
            characters += u'\n';
        }
    }
    const std::string encoded = Cp932Platform::Encode(characters);
    start = 0;
    for (std::size_t k = 0; k < characters.size(); k += 2) {
        std::size_t end = encoded.find('\n', start);
        if (end == std::string::npos) {
            end = encoded.size();
        }
        const std::string_view bytes = std::string_view(encoded).substr(start, end - start);
        if (bytes.size() == 1) {
            fromUnicode[characters[k]] = static_cast<unsigned char>(bytes[0]);
        } else if (bytes.size() == 2) {
            fromUnicode[characters[k]] = Cp932Walk::CharAt(bytes, 0);
        }
        start = end + 1;
    }
    for (char16_t ascii = 0; ascii < 0x80; ++ascii) {
        fromUnicode[ascii] = ascii;
    }
    toUnicode['\n'] = u'\n';

    // A code is a character when the platform writes that character back as this code,
    // or, for a pair, as another pair (the duplicate rows). A single byte that decodes to a
    // substitute (0x80 as U+001A) is none, and so is one that decodes to a C1 control or a
    // private-use character (0x80 as U+0080 on Windows): no Japanese text holds them, and
    // the program's files must read the same on every platform.
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const char16_t ch = candidate[i];
        if (ch == kNoCharacter) {
            continue;
        }
        const bool controlOrPrivate = (ch >= 0x80 && ch <= 0x9F) || (ch >= 0xE000 && ch <= 0xF8FF);
        if (codes[i] > 0x7F && codes[i] <= 0xFF && controlOrPrivate) {
            continue;
        }
        const std::uint16_t canonical = fromUnicode[ch];
        if (canonical == codes[i] || (codes[i] > 0xFF && canonical != kNoBytes && canonical > 0xFF)) {
            toUnicode[codes[i]] = ch;
        }
    }
    // Keep only what decodes back: a character the platform writes as substitute bytes
    // has no code page 932 form. Only the characters asked about above have bytes so far.
    for (std::size_t k = 0; k < characters.size(); k += 2) {
        const char16_t ch = characters[k];
        if (fromUnicode[ch] != kNoBytes && toUnicode[fromUnicode[ch]] != ch) {
            fromUnicode[ch] = kNoBytes;
        }
    }
    for (const auto& v : kVariants) {
        fromUnicode[v.variant] = fromUnicode[v.known];
    }
}

const Tables& TheTables()
{
    static const std::unique_ptr<const Tables> tables = std::make_unique<const Tables>();
    return *tables;
}

// Only the bytes 0x80-0xFF have placeholders: an ASCII byte is always a character, so a
// typed or pasted U+F700-U+F77F is a character like any other that has no bytes.
bool IsPlaceholder(char32_t ch)
{
    return ch >= kPlaceholderBase + 0x80 && ch <= kPlaceholderBase + 0xFF;
}

// Next code point of UTF-8 at i, advancing i; U+FFFD for a broken sequence (one byte).
char32_t NextUtf8(std::string_view utf8, std::size_t& i)
{
    const auto lead = static_cast<unsigned char>(utf8[i++]);
    if (lead < 0x80) {
        return lead;
    }
    int more = 0;
    char32_t ch = 0;
    if ((lead & 0xE0) == 0xC0) {
        more = 1;
        ch = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        more = 2;
        ch = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        more = 3;
        ch = lead & 0x07;
    } else {
        return U'\uFFFD';
    }
    if (i + more > utf8.size()) {
        i = utf8.size();
        return U'\uFFFD';
    }
    for (int k = 0; k < more; ++k) {
        const auto next = static_cast<unsigned char>(utf8[i]);
        if ((next & 0xC0) != 0x80) {
            return U'\uFFFD';
        }
        ch = ch << 6 | (next & 0x3F);
        ++i;
    }
    // An overlong form would let C0 8D pass as a CR; surrogates and code points past
    // U+10FFFF are no characters either.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (ch < kSmallest[more] || (ch >= 0xD800 && ch <= 0xDFFF) || ch > 0x10FFFF) {
        return U'\uFFFD';
    }
    return ch;
}

// Next code point of UTF-16 at i, advancing i; a lone surrogate stands for itself.
char32_t NextUtf16(std::u16string_view text, std::size_t& i)
{
    const char16_t first = text[i++];
    if (first >= 0xD800 && first <= 0xDBFF && i < text.size() && text[i] >= 0xDC00 && text[i] <= 0xDFFF) {
        return 0x10000 + ((static_cast<char32_t>(first) - 0xD800) << 10) + (text[i++] - 0xDC00);
    }
    return first;
}

void AppendUtf8(std::string& out, char32_t ch)
{
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | ch >> 6);
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | ch >> 12);
        out += static_cast<char>(0x80 | (ch >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

// Appends the code page 932 bytes of ch; false when it has none. Placeholders count only
// where the text came from a widget.
bool AppendCharacter(std::string& out, char32_t ch, bool placeholders)
{
    if (placeholders && IsPlaceholder(ch)) {
        out += static_cast<char>(ch - kPlaceholderBase);
        return true;
    }
    // A NUL would end the text where it stands.
    if (ch == 0 || ch > 0xFFFF) {
        return false;
    }
    const std::uint16_t code = TheTables().fromUnicode[ch];
    if (code == kNoBytes) {
        return false;
    }
    if (code > 0xFF) {
        out += static_cast<char>(code >> 8);
    }
    out += static_cast<char>(code & 0xFF);
    return true;
}

// Converts a text, one code point at a time from next, stopping at the first character
// without bytes unless leaveOut.
template <typename Text, typename Next>
bool Encode(Text text, Next next, bool placeholders, bool leaveOut, std::string& out, UnmappableCharacter* bad)
{
    std::string bytes;
    bytes.reserve(text.size());
    int index = 0;
    for (std::size_t i = 0; i < text.size(); ++index) {
        const char32_t ch = next(text, i);
        if (!AppendCharacter(bytes, ch, placeholders) && !leaveOut) {
            if (bad) {
                *bad = {ch, index};
            }
            return false;
        }
    }
    out = std::move(bytes);
    return true;
}

}  // namespace

bool Cp932::FromUtf8(std::string_view utf8, std::string& out, UnmappableCharacter* bad)
{
    return Encode(utf8, NextUtf8, false, false, out, bad);
}

std::string Cp932::FromUtf8LeavingOut(std::string_view utf8)
{
    std::string out;
    Encode(utf8, NextUtf8, false, true, out, nullptr);
    return out;
}

std::string Cp932::FromUtf8Replacing(std::string_view utf8, std::string_view replacement)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        if (!AppendCharacter(out, NextUtf8(utf8, i), false)) {
            out += replacement;
        }
    }
    return out;
}

std::string Cp932::ToUtf8(std::string_view cp932)
{
    const Tables& tables = TheTables();
    std::string out;
    out.reserve(cp932.size() * 3 / 2);
    for (std::size_t i = 0; i < cp932.size();) {
        const std::size_t width = Cp932Walk::Width(cp932, i);
        const char16_t ch = Cp932Walk::IsLoneLeadByte(cp932, i) ? kNoCharacter
                                                                : tables.toUnicode[Cp932Walk::CharAt(cp932, i)];
        AppendUtf8(out, ch == kNoCharacter ? U'\uFFFD' : ch);
        i += width;
    }
    return out;
}

std::size_t Cp932::ToDisplayText(std::string_view cp932, char16_t* out)
{
    const Tables& tables = TheTables();
    std::size_t n = 0;
    for (std::size_t i = 0; i < cp932.size();) {
        // ASCII is itself; most texts are nothing else.
        if (static_cast<unsigned char>(cp932[i]) < 0x80) {
            out[n++] = static_cast<char16_t>(cp932[i++]);
            continue;
        }
        const std::size_t width = Cp932Walk::Width(cp932, i);
        const char16_t ch = Cp932Walk::IsLoneLeadByte(cp932, i) ? kNoCharacter
                                                                : tables.toUnicode[Cp932Walk::CharAt(cp932, i)];
        if (ch != kNoCharacter) {
            out[n++] = ch;
        } else {
            for (std::size_t k = 0; k < width; ++k) {
                // The trail byte of a pair without character may be ASCII: it shows as itself.
                const auto byte = static_cast<unsigned char>(cp932[i + k]);
                out[n++] = static_cast<char16_t>(byte < 0x80 ? byte : kPlaceholderBase + byte);
            }
        }
        i += width;
    }
    return n;
}

bool Cp932::FromDisplayText(std::u16string_view text, std::string& out, UnmappableCharacter* bad)
{
    return Encode(text, NextUtf16, true, false, out, bad);
}

std::string Cp932::FromDisplayTextLeavingOut(std::u16string_view text)
{
    std::string out;
    Encode(text, NextUtf16, true, true, out, nullptr);
    return out;
}

bool Cp932::FindReadBackOtherwise(std::string_view utf8, char32_t& character)
{
    const Tables& tables = TheTables();
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t ch = NextUtf8(utf8, i);
        if (ch <= 0xFFFF && tables.fromUnicode[ch] != kNoBytes && tables.toUnicode[tables.fromUnicode[ch]] != ch) {
            character = ch;
            return true;
        }
    }
    return false;
}
