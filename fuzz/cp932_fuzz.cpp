// Code page 932 character walking and conversion on arbitrary bytes.
#include "fuzzcheck.h"

#include "toolkit/text/cp932.h"
#include "toolkit/text/wstring.h"

#include <cstdint>
#include <vector>

namespace {

// Bytes of the UTF-8 sequence a lead byte starts; 0 for a byte that starts none.
std::size_t Utf8Width(unsigned char lead)
{
    if (lead < 0x80) {
        return 1;
    }
    if ((lead >> 5) == 0x6) {
        return 2;
    }
    if ((lead >> 4) == 0xE) {
        return 3;
    }
    return (lead >> 3) == 0x1E ? 4 : 0;
}

bool IsUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t width = Utf8Width(static_cast<unsigned char>(text[i]));
        if (width == 0 || i + width > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < width; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += width;
    }
    return true;
}

// Code page 932 as the codec writes it is canonical: decoding and encoding again gives the
// same bytes, so nothing a user saved changes when it passes through a widget.
void CheckCanonical(const std::string& cp932)
{
    std::string again;
    FUZZ_CHECK(Cp932::FromUtf8(Cp932::ToUtf8(cp932), again));
    FUZZ_CHECK(again == cp932);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzzcheck::Bytes(data, size);
    const WString text = WString::FromBytes(bytes);
    const std::string_view held = text.Bytes();
    FUZZ_CHECK(held == bytes.substr(0, bytes.find('\0')));

    // The walk: a lead byte and the byte after it make one character; a lead byte at the
    // very end makes none. GetChar walks from the start each time, so a sample of indexes
    // keeps a long input from costing the square of its length.
    for (const char ch : held) {
        const auto byte = static_cast<unsigned char>(ch);
        FUZZ_CHECK(WString::IsLeadByte(byte) == ((byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC)));
    }
    const std::vector<std::uint16_t> chars = fuzzcheck::Characters(held);
    const int count = static_cast<int>(chars.size());
    FUZZ_CHECK(text.GetLength() == count);
    const int step = count / 64 + 1;
    for (int i = 0; i < count; i += step) {
        FUZZ_CHECK(text.GetChar(i) == chars[static_cast<std::size_t>(i)]);
    }
    FUZZ_CHECK(count == 0 || text.GetChar(count - 1) == chars.back());
    FUZZ_CHECK(text.GetChar(count) == 0 && text.GetChar(-1) == 0);

    // One direction per input: the first byte chooses, and the bytes after it are the text.
    if (bytes.empty()) {
        return 0;
    }
    const std::string_view rest = bytes.substr(1);
    std::string encoded;
    if ((bytes[0] & 1) == 0) {
        // Decoding anything gives UTF-8, and what decodes to mappable text encodes back to
        // it; so the encoded bytes are canonical too: they decode to the same UTF-8.
        const std::string utf8 = Cp932::ToUtf8(rest);
        FUZZ_CHECK(IsUtf8(utf8));
        if (Cp932::FromUtf8(utf8, encoded)) {
            FUZZ_CHECK(Cp932::ToUtf8(encoded) == utf8);
        }
        // Widget text: any bytes come back, a duplicate pair at most as its twin, which
        // shows the same. A NUL ends a text, so a widget's NUL has no byte.
        std::u16string shown(rest.size(), u'\0');
        shown.resize(Cp932::ToDisplayText(rest, shown.data()));
        std::string back;
        if (rest.find('\0') != std::string_view::npos) {
            FUZZ_CHECK(!Cp932::FromDisplayText(shown, back));
            return 0;
        }
        FUZZ_CHECK(Cp932::FromDisplayText(shown, back));
        FUZZ_CHECK(back.size() == rest.size());
        std::u16string again(back.size(), u'\0');
        again.resize(Cp932::ToDisplayText(back, again.data()));
        FUZZ_CHECK(again == shown);
        return 0;
    }

    // The bytes taken as UTF-8, as a file name or a literal would be. Finding the character
    // that cannot be held, and leaving such characters out, convert one character at a
    // time: only short texts go through those.
    const bool shortText = rest.size() <= 16;
    UnmappableCharacter bad;
    if (Cp932::FromUtf8(rest, encoded, shortText ? &bad : nullptr)) {
        CheckCanonical(encoded);
        // A literal: the same conversion (one that fails would report on stderr).
        if (shortText && rest.find('\0') == std::string_view::npos) {
            const std::string literal(rest);
            FUZZ_CHECK(WString(reinterpret_cast<const char8_t*>(literal.c_str())).Bytes() == encoded);
        }
    } else if (shortText) {
        FUZZ_CHECK(bad.index >= 0 && static_cast<std::size_t>(bad.index) < rest.size());
        CheckCanonical(Cp932::FromUtf8LeavingOut(rest));
    }
    return 0;
}
