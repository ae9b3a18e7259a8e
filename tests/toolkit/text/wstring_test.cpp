// Character walking, clamping and comparison of code page 932 text.
#include "toolkit/text/wstring.h"

#include <gtest/gtest.h>

namespace {

const char* const kHyouji = "\x95\x5C\x8E\xA6";  // 表示: the trail byte of 表 is 0x5C

TEST(WStringTest, NullEmptyAndNonEmptyStates)
{
    const WString null;
    const WString fromNullPointer(static_cast<const char*>(nullptr));
    const WString empty("");
    const WString text("a");
    EXPECT_TRUE(null.IsNull());
    EXPECT_TRUE(fromNullPointer.IsNull());
    EXPECT_STREQ(null.GetText(), "");
    EXPECT_FALSE(empty.IsNull());
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_TRUE(null.IsEmpty());
    EXPECT_FALSE(text.IsEmpty());
    EXPECT_TRUE(null == empty);
    EXPECT_TRUE(null == static_cast<const char*>(nullptr));
    EXPECT_TRUE(empty == "");
    EXPECT_TRUE(null.EqualsIgnoreCase(""));
    EXPECT_FALSE(text.EqualsIgnoreCase(""));
}

TEST(WStringTest, DoubleByteCharactersAreWalkedWhole)
{
    const WString s(kHyouji);
    EXPECT_EQ(s.GetLength(), 2);
    EXPECT_EQ(s.GetByteLength(), 4);
    EXPECT_EQ(s.GetChar(0), 0x955C);
    EXPECT_EQ(s.GetChar(1), 0x8EA6);
    EXPECT_EQ(s.GetChar(2), 0);
    EXPECT_EQ(s.GetChar(-1), 0);
    EXPECT_EQ(s.Find("\\"), -1);
    EXPECT_EQ(s.Find("\x8E\xA6"), 1);
    // A match must start on a character boundary: 0x5C 0x8E straddles two characters.
    EXPECT_EQ(s.Find("\x5C\x8E"), -1);
    EXPECT_EQ(s.Left(1), WString("\x95\x5C"));
    EXPECT_EQ(s.Right(1), WString("\x8E\xA6"));
    EXPECT_EQ(s.Substring(1, 5), WString("\x8E\xA6"));
}

TEST(WStringTest, LeadByteAtTheEndIsNoCharacter)
{
    const WString s("a\x82");
    EXPECT_EQ(s.GetLength(), 1);
    EXPECT_EQ(s.GetChar(1), 0);
    // A lead byte followed by an ASCII byte still forms one character with it.
    EXPECT_EQ(WString("\x82" "a").GetLength(), 1);
}

TEST(WStringTest, LeftRightSubstringClamp)
{
    const WString abc("abc");
    struct Case {
        WString result;
        const char* expected;  // nullptr: a null string
    } cases[] = {
        {abc.Left(0), ""},        {abc.Left(2), "ab"},     {abc.Left(3), "abc"},
        {abc.Left(9), "abc"},     {abc.Left(-1), "abc"},   {abc.Right(0), ""},
        {abc.Right(2), "bc"},     {abc.Right(9), "abc"},   {abc.Substring(1, 1), "b"},
        {abc.Substring(1, 9), "bc"}, {abc.Substring(0, 0), ""}, {abc.Substring(3, 1), nullptr},
        {abc.Substring(9, 1), nullptr},
        // A lone lead byte is no character: asking for none of them gives nothing.
        {WString("\xFA").Right(0), ""}, {WString("\xFA").Left(0), ""},
        {WString("a\xFA").Right(0), ""}, {WString("a\xFA").Right(1), "a\xFA"},
    };
    for (const auto& c : cases) {
        if (c.expected == nullptr) {
            EXPECT_TRUE(c.result.IsNull()) << c.result.GetText();
        } else {
            EXPECT_FALSE(c.result.IsNull()) << c.expected;
            EXPECT_STREQ(c.result.GetText(), c.expected);
        }
    }
    // A failed Find followed by Left(position + 1) gives an empty string.
    EXPECT_STREQ(abc.Left(abc.Find("x") + 1).GetText(), "");
}

TEST(WStringTest, FindRules)
{
    const WString s("SUBJECT:subject:");
    EXPECT_EQ(s.Find("subject"), 8);
    EXPECT_EQ(s.Find("subject", 0, true), 0);
    EXPECT_EQ(s.Find("SUBJECT", 1), -1);
    EXPECT_EQ(s.Find(""), 0);
    EXPECT_EQ(s.Find("", 3), 3);
    EXPECT_EQ(s.Find(nullptr), -1);
    EXPECT_EQ(s.Find(":", 16), -1);
    EXPECT_EQ(WString().Find(""), -1);
    // Full-width letters fold too when case is ignored: ａ (0x8281) against Ａ (0x8260).
    EXPECT_EQ(WString("x\x82\x81").Find("\x82\x60", 0, true), 1);
}

TEST(WStringTest, ChopCases)
{
    struct Case {
        int n;
        const char* expected;
        bool result;
    } cases[] = {{0, "abc", true}, {1, "bc", true}, {-1, "ab", true}, {5, "", true}, {-5, "abc", false}};
    for (const auto& c : cases) {
        WString s("abc");
        EXPECT_EQ(s.Chop(c.n), c.result) << c.n;
        EXPECT_STREQ(s.GetText(), c.expected) << c.n;
    }
    WString wide(kHyouji);
    wide.Chop(-1);
    EXPECT_EQ(wide, WString("\x95\x5C"));
}

TEST(WStringTest, AppendAndConcatenation)
{
    WString s;
    s.Append(static_cast<const char*>(nullptr));
    EXPECT_TRUE(s.IsNull());
    s.AppendChar(0x8260);  // Ａ
    s.AppendChar(0x5C);
    s.AppendChar(0);
    EXPECT_EQ(s, WString("\x82\x60\x5C"));
    EXPECT_EQ(s.GetLength(), 2);

    const WString a("ab");
    const WString joined = a + WString("cd") + "ef";
    EXPECT_STREQ(joined.GetText(), "abcdef");
    EXPECT_STREQ(a.GetText(), "ab");
}

TEST(WStringTest, ToUpperChangesOnlyLatinLetters)
{
    WString s("subject:");
    s.ToUpper();
    EXPECT_STREQ(s.GetText(), "SUBJECT:");
    // ａｂｃ あ 表 → ＡＢＣ あ 表; the trail byte 0x5C of 表 and kana stay.
    WString wide("\x82\x81\x82\x82\x82\x83\x82\xA0\x95\x5C");
    wide.ToUpper();
    EXPECT_EQ(wide, WString("\x82\x60\x82\x61\x82\x62\x82\xA0\x95\x5C"));
    // A trail byte in a–z range is part of a character, not a letter: ｱ is single-byte,
    // but 0x8361 (ャ) has the trail byte 'a'.
    WString kana("\x83\x61");
    kana.ToUpper();
    EXPECT_EQ(kana, WString("\x83\x61"));
}

TEST(WStringTest, CompareCases)
{
    EXPECT_NE(WString("abc").Compare(WString("ABC")), 0);
    EXPECT_EQ(WString("abc").Compare(WString("ABC"), false), 0);
    EXPECT_EQ(WString("abcd").Compare(WString("abxx"), true, 2), 0);
    EXPECT_LT(WString("ab").Compare(WString("abc")), 0);
    EXPECT_GT(WString("abc").Compare(WString("")), 0);
    EXPECT_LT(WString().Compare(WString("a")), 0);
    EXPECT_TRUE(WString("abc") != "ABC");
    const WString same("x");
    EXPECT_EQ(same.Compare(same), 0);
}

TEST(WStringTest, CopiesAreIndependent)
{
    WString a("abc");
    WString b = a;
    b.Append("d");
    b.ToUpper();
    EXPECT_STREQ(a.GetText(), "abc");
    EXPECT_STREQ(b.GetText(), "ABCD");
}

TEST(WStringTest, Utf8LiteralsBecomeCodePage932)
{
    EXPECT_EQ(WString(u8"表示"), WString(kHyouji));
    EXPECT_EQ(WString(u8"決定"), WString("\x8C\x88\x92\xE8"));
    EXPECT_EQ(WString(u8"ｱ①"), WString("\xB1\x87\x40"));
    EXPECT_FALSE(WString(u8"").IsNull());
    // A character without a code page 932 form is left out, never replaced by bytes.
    EXPECT_EQ(WString(u8"a😀b"), WString("ab"));
}

TEST(WStringTest, FromBytesStopsAtNul)
{
    const WString s = WString::FromBytes(std::string_view("ab\0cd", 5));
    EXPECT_STREQ(s.GetText(), "ab");
    EXPECT_FALSE(WString::FromBytes({}).IsNull());
}

}  // namespace
