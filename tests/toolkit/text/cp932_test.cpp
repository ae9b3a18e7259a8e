// Unicode ⇄ code page 932 at the program's edges: nothing invented, variants mapped.
#include "toolkit/text/cp932.h"
#include "toolkit/text/cp932platform.h"
#include "toolkit/text/wstring.h"

#include <gtest/gtest.h>

namespace {

// A variant reads back as the character the bytes are known as: a host name spelled with
// one is not the name a reader of the bytes asks for.
TEST(Cp932Test, VariantsMapOntoTheirCodePage932BytesAndReadBackOtherwise)
{
    struct Case {
        const char* utf8;
        const char* cp932;
        char32_t readBackOtherwise;  // 0: every character comes back as itself
    } cases[] = {
        {"\u301C", "\x81\x60", U'\u301C'},  // WAVE DASH
        {"\uFF5E", "\x81\x60", 0},          // FULLWIDTH TILDE
        {"\u2212", "\x81\x7C", U'\u2212'},  // MINUS SIGN
        {"\u2016", "\x81\x61", U'\u2016'},  // DOUBLE VERTICAL LINE
        {"\u00A2", "\x81\x91", U'\u00A2'},  // CENT SIGN
        {"\u00A3", "\x81\x92", U'\u00A3'},  // POUND SIGN
        {"\u00AC", "\x81\xCA", U'\u00AC'},  // NOT SIGN
        {"\u2014", "\x81\x5C", U'\u2014'},  // EM DASH
        {"\u2460", "\x87\x40", 0},          // ① (NEC extension)
        {"\uFF71", "\xB1", 0},               // half-width ｱ
        {"a\\~", "a\\~", 0},
        {"x\uFF5Ey\u2212z", "x\x81\x60y\x81\x7Cz", U'\u2212'},  // the first that does
    };
    for (const auto& c : cases) {
        std::string out;
        ASSERT_TRUE(Cp932::FromUtf8(c.utf8, out)) << c.utf8;
        EXPECT_EQ(out, c.cp932) << c.utf8;
        char32_t found = 0;
        EXPECT_EQ(Cp932::FindReadBackOtherwise(c.utf8, found), c.readBackOtherwise != 0) << c.utf8;
        EXPECT_EQ(found, c.readBackOtherwise) << c.utf8;
    }
}

TEST(Cp932Test, DecodingGivesTheCharactersWindowsShows)
{
    EXPECT_EQ(Cp932::ToUtf8("\x81\x60"), "\uFF5E");
    EXPECT_EQ(Cp932::ToUtf8("\x87\x40\x95\x5C\x8E\xA6"), "\u2460表示");
    EXPECT_EQ(Cp932::ToUtf8("\x81\x5C"), "\u2015");
    // Round trip of every variant's bytes.
    for (const char* bytes : {"\x81\x60", "\x81\x7C", "\x81\x61", "\x81\x91", "\x81\x92", "\x81\xCA", "\x81\x5C"}) {
        std::string back;
        ASSERT_TRUE(Cp932::FromUtf8(Cp932::ToUtf8(bytes), back));
        EXPECT_EQ(back, bytes);
    }
}

// The same on every platform, whatever its converter says about the bytes that code page
// 932 leaves unassigned: the program's files must read alike.
TEST(Cp932Test, SingleBytesAboveAsciiAreHalfWidthKatakanaOnly)
{
    for (unsigned b = 0x80; b <= 0xFF; ++b) {
        if (WString::IsLeadByte(static_cast<unsigned char>(b))) {
            continue;
        }
        const std::string byte(1, static_cast<char>(b));
        const std::string text = Cp932::ToUtf8(byte);
        if (b < 0xA1 || b > 0xDF) {
            EXPECT_EQ(text, "\uFFFD") << std::hex << b;
            continue;
        }
        // U+FF61 to U+FF9F, in byte order, and back.
        const char32_t expected = 0xFF61 + (b - 0xA1);
        const std::string utf8{static_cast<char>(0xE0 | (expected >> 12)),
                               static_cast<char>(0x80 | ((expected >> 6) & 0x3F)),
                               static_cast<char>(0x80 | (expected & 0x3F))};
        EXPECT_EQ(text, utf8) << std::hex << b;
        std::string back;
        ASSERT_TRUE(Cp932::FromUtf8(text, back)) << std::hex << b;
        EXPECT_EQ(back, byte);
    }
    for (const char* utf8 : {"\u0080", "\uF8F0", "\uF8F3"}) {
        std::string out;
        EXPECT_FALSE(Cp932::FromUtf8(utf8, out)) << "gave " << out.size() << " bytes";
    }
}

TEST(Cp932Test, UnmappableCharactersAreReportedNotInvented)
{
    struct Case {
        const char* utf8;
        char32_t codePoint;
        int index;
    } cases[] = {
        {"ab\U0001F600c", 0x1F600, 2},
        {"caf\u00E9", 0xE9, 3},
        {"\u8868\U0001F600\u00E9", 0x1F600, 1},
    };
    for (const auto& c : cases) {
        std::string out = "kept";
        UnmappableCharacter bad;
        EXPECT_FALSE(Cp932::FromUtf8(c.utf8, out, &bad)) << c.utf8;
        EXPECT_EQ(out, "kept");
        EXPECT_EQ(bad.codePoint, c.codePoint) << c.utf8;
        EXPECT_EQ(bad.index, c.index) << c.utf8;
    }
    EXPECT_EQ(Cp932::FromUtf8LeavingOut("a\u00E9b\U0001F600"), "ab");
}

std::string DisplayRoundTrip(std::string_view bytes)
{
    std::u16string text(bytes.size(), u'\0');
    text.resize(Cp932::ToDisplayText(bytes, text.data()));
    std::string back;
    EXPECT_TRUE(Cp932::FromDisplayText(text, back)) << bytes;
    return back;
}

// Widget text without the widget: every single byte and every pair comes back, except a
// pair of the duplicate rows, which comes back as its twin with the same character.
TEST(Cp932Test, DisplayTextKeepsEveryByteButDuplicatePairs)
{
    int duplicates = 0;
    for (unsigned b = 1; b < 0x100; ++b) {
        const std::string single(1, static_cast<char>(b));
        EXPECT_EQ(DisplayRoundTrip(single), single) << b;
        if (!WString::IsLeadByte(static_cast<unsigned char>(b))) {
            continue;
        }
        for (unsigned trail = 1; trail < 0x100; ++trail) {
            const std::string pair{static_cast<char>(b), static_cast<char>(trail)};
            const std::string back = DisplayRoundTrip(pair);
            if (back != pair) {
                ++duplicates;
                EXPECT_EQ(back.size(), 2u) << b << " " << trail;
                EXPECT_EQ(Cp932::ToUtf8(back), Cp932::ToUtf8(pair)) << b << " " << trail;
                EXPECT_EQ(Cp932::ToUtf8(pair).find("\uFFFD"), std::string::npos) << b << " " << trail;
            }
        }
    }
    EXPECT_GT(duplicates, 0) << "the NEC and IBM rows have duplicates";
    // A byte that is no character is a placeholder, wherever it stands.
    EXPECT_EQ(DisplayRoundTrip("a\x80\x85\x40\xFF\x82"), "a\x80\x85\x40\xFF\x82");
}

// Only the bytes 0x80-0xFF have placeholders. A placeholder of an ASCII byte typed or
// pasted would make a byte the user never saw, and a NUL would cut the text.
TEST(Cp932Test, TypedPlaceholdersOfAsciiBytesAndNulHaveNoBytes)
{
    struct Case {
        std::u16string text;
        char32_t bad;  // 0: converts
        std::string bytes;
        int index;
    } cases[] = {
        {u"\uF780\uF7FF", 0, "\x80\xFF", -1},
        {u"a\uF741", 0xF741, "", 1},
        {u"\uF700", 0xF700, "", 0},
        {u"\uF77F", 0xF77F, "", 0},
        {u"\uF70A", 0xF70A, "", 0},  // a line feed in disguise
        {std::u16string(u"ab\0c", 4), 0, "", 2},
    };
    for (const Case& c : cases) {
        std::string out;
        UnmappableCharacter bad;
        EXPECT_EQ(Cp932::FromDisplayText(c.text, out, &bad), c.bad == 0 && c.index < 0) << c.index;
        if (c.index < 0) {
            EXPECT_EQ(out, c.bytes);
        } else {
            EXPECT_EQ(bad.codePoint, c.bad);
            EXPECT_EQ(bad.index, c.index);
        }
    }
    EXPECT_EQ(Cp932::FromDisplayTextLeavingOut(std::u16string(u"a\uF741\0b", 4)), "ab");
    // The ASCII trail byte of a pair without character shows as itself.
    std::u16string shown(2, u'\0');
    shown.resize(Cp932::ToDisplayText("\x85\x40", shown.data()));
    EXPECT_EQ(shown, u"\uF785@");
}

TEST(Cp932Test, BrokenInputGivesNoCrash)
{
    std::string out;
    EXPECT_FALSE(Cp932::FromUtf8("\xFF\xFE", out));
    // Overlong forms (a CR and a '/' in disguise), a surrogate, a code point past U+10FFFF.
    for (const char* utf8 : {"a\xC0\x8D", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_FALSE(Cp932::FromUtf8(utf8, out)) << utf8;
        EXPECT_EQ(Cp932::FromUtf8Replacing(utf8, "?").find_first_of("\r/"), std::string::npos) << utf8;
    }
    // Invalid code page 932: a lead byte at the end, an unassigned pair, a stray trail byte.
    for (const char* bytes : {"a\x82", "\x85\x40", "\xFD\x80", "\xA0"}) {
        const std::string text = Cp932::ToUtf8(bytes);
        // Something stands in for the bad bytes, so the user sees that they are there.
        EXPECT_NE(text.find_first_of("\x1A\xEF"), std::string::npos) << bytes;
    }
    EXPECT_EQ(Cp932::ToUtf8("a\x82").front(), 'a');
}

// The platform's converter asked for a long text gives what it gives for each character on
// its own: defined characters, undefined pairs and single bytes, a lead byte at the end. The
// tables are filled from one such call over every code.
TEST(Cp932Test, PlatformDecodesALongTextAsEachCharacterAlone)
{
    std::string text;
    std::u16string alone;
    const auto add = [&](std::string character) {
        text += character;
        alone += Cp932Platform::Decode(character);
    };
    for (unsigned b = 0x20; b < 0x100; ++b) {
        if (!WString::IsLeadByte(static_cast<unsigned char>(b))) {
            add(std::string(1, static_cast<char>(b)));
        }
    }
    for (unsigned lead : {0x81u, 0x85u, 0x87u, 0x88u, 0xEBu, 0xEDu, 0xF0u, 0xFCu}) {
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
            add({static_cast<char>(lead), static_cast<char>(trail)});
        }
    }
    add("\x93");
    EXPECT_EQ(Cp932Platform::Decode(text), alone);
}

}  // namespace
